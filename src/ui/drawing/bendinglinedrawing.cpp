#include "bendinglinedrawing.h"

#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plankora::ui {

namespace {

// Pixel of a position: pinned far outside any picture when it is out of range, so nothing
// that is not finite reaches a pixel.
int pixel(double position) {
    constexpr double kFar = 1.0e6;
    if (!std::isfinite(position))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(position, -kFar, kFar)));
}

struct LineScale {
    double perMetre = 0; // px per m along the beam
    double perMm = 0;    // px per mm of deflection
    const BendingLineBand* band = nullptr;
    int col(double x) const { return pixel(band->left + x * perMetre); }
    int row(double f) const { return pixel(band->axis + f * perMm); }
};

// The largest value: its ordinate from the axis, a dot on the line and the label beside it,
// on the side away from the axis and inside the picture.
void markLargest(Canvas& canvas, const DeflectionLine& line, const LineScale& s, char sep) {
    const DeflectionPoint& top = line.points[line.largestPoint];
    const int c = s.col(top.x);
    const int r = s.row(top.f);
    canvas.setPen(s.band->colour, 1);
    canvas.moveTo(c, s.band->axis);
    canvas.lineTo(c, r);
    canvas.setBrush(s.band->colour);
    canvas.ellipse(c - 3, r - 3, c + 4, r + 4);

    const QString label = LargestDeflectionLabel(line, sep);
    const int w = canvas.textWidth(label), h = canvas.textHeight(label);
    int x = c + 6;
    if (x + w > canvas.width())
        x = std::max(0, c - 6 - w);
    const int y = top.f < 0 ? r - 4 - h : r + 4;
    canvas.setFontColour(s.band->colour);
    canvas.setBrush(kFaceColour);
    canvas.textOut(x, std::clamp(y, 0, std::max(0, canvas.height() - h)), label);
}

} // namespace

double BeamLength(const std::vector<TProlet>& prolets) {
    double length = 0;
    for (const TProlet& p : prolets)
        length += p.L;
    return length;
}

QString LargestDeflectionLabel(const DeflectionLine& line, char sep) {
    const std::string text = "fmax = " + formatFixed(line.largest.f, 0, sep) + " мм (участок № " +
                             std::to_string(line.largest.span + 1) +
                             ", х = " + formatFixed(line.largest.x, 3, sep) + " м)";
    return QString::fromStdString(text);
}

void DrawBendingLine(Canvas& canvas, const DeflectionLine& line, const BendingLineBand& band,
                     char sep) {
    canvas.setBrush(kFaceColour);
    canvas.setFontColour(band.colour);
    canvas.textOut(band.left, band.captionRow, QString::fromUtf8(kBendingLineCaption));
    canvas.setFontColour(Qt::black);
    canvas.setPen(band.colour, 3);
    canvas.moveTo(band.left, band.axis);
    canvas.lineTo(band.right, band.axis);

    const double f = line.largest.f;
    if (line.points.empty() || line.largestPoint >= line.points.size() ||
        !(band.length > 0 && std::isfinite(band.length)) || !std::isfinite(f))
        return;
    LineScale s;
    s.band = &band;
    s.perMetre = (band.right - band.left) / band.length;
    s.perMm = f > 0 ? band.ordinate / f : 0; // a line on its axis stays on it
    canvas.setPen(band.colour, 2);
    canvas.moveTo(s.col(line.points.front().x), s.row(line.points.front().f));
    for (const DeflectionPoint& p : line.points)
        canvas.lineTo(s.col(p.x), s.row(p.f));
    const DeflectionPoint& last = line.points.back();
    canvas.strokeLine(s.col(last.x), s.row(last.f), s.col(last.x), s.row(last.f));
    markLargest(canvas, line, s, sep);
}

} // namespace plankora::ui
