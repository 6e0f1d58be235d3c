#include "sectionsketch.h"

namespace plankora::ui {

namespace {

const QColor kWood(222, 184, 135);

} // namespace

void DrawSectionSketch(Canvas& canvas) {
    canvas.setBrush(kFaceColour);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    canvas.setPen(Qt::black);
    canvas.setBrush(kWood);
    canvas.rectangle(14, 4, 38, 68);
    // the letters on the face colour, b centred under the section, h right of it
    canvas.setBrush(kFaceColour);
    const QString b = QStringLiteral("b");
    const QString h = QStringLiteral("h");
    canvas.textOut(26 - canvas.textWidth(b) / 2, 70, b);
    canvas.textOut(42, 36 - canvas.textHeight(h) / 2, h);
}

QImage SectionSketchPicture() {
    QImage image(kSectionSketchWidth, kSectionSketchHeight, QImage::Format_RGB32);
    Canvas canvas(image);
    DrawSectionSketch(canvas);
    return image;
}

} // namespace plankora::ui
