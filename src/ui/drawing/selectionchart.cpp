#include "selectionchart.h"

#include "numtext.h"

#include <QString>

namespace plankora::ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The grid: 12 rows of widths from y = 10 and 19 columns of heights from x = 35, sized so
// that 73 px stay below it for the height labels and the legend, 40 px beside it.
struct Grid {
    float rowHeight;
    float columnWidth;
};

Grid gridOf(const Canvas& c) {
    return {static_cast<float>(c.height() - 73) / 12, static_cast<float>(c.width() - 40) / 19};
}

int px(double v) {
    return static_cast<int>(v); // truncated toward zero
}

QString whole(float value) {
    return QString::fromStdString(formatFixed(value, 0, '.'));
}

QColor classColour(SectionClass c) {
    switch (c) {
    case SectionClass::passes:
        return QColor(0, 128, 0);
    case SectionClass::failsDeflectionOrStability:
        return QColor(255, 255, 0);
    case SectionClass::failsStrength:
        return QColor(255, 0, 0);
    case SectionClass::notMade:
        break;
    }
    return kWhite;
}

// The longest legend text has to end before the right-hand legend boxes (x = 380) and
// "1250" has to fit its column: the face steps down from the canvas's size until both do.
// A narrowed face is no way out: small unsmoothed glyphs squeezed sideways turn "0" into
// "D".
void fitFont(Canvas& c, const Grid& g) {
    QFont font = c.font();
    const QString longest = QString::fromUtf8(LegendText(SectionClass::failsDeflectionOrStability));
    for (int size = font.pixelSize(); size >= 8; --size) {
        font.setPixelSize(size);
        c.setFont(font);
        if (60 + c.textWidth(longest) <= 375 &&
            c.textWidth(QStringLiteral("1250")) < g.columnWidth - 2)
            break;
    }
}

// 13 row lines, and 20 column lines reaching down to frame the column labels.
void drawGrid(Canvas& c, const Grid& g) {
    c.setPen(kBlack, 1);
    for (int k = 0; k <= 12; ++k) {
        c.moveTo(10, px(10 + k * g.rowHeight));
        c.lineTo(px(35 + 19 * g.columnWidth), px(10 + k * g.rowHeight));
    }
    for (int k = 0; k <= 19; ++k) {
        c.moveTo(px(35 + k * g.columnWidth), 10);
        c.lineTo(px(35 + k * g.columnWidth), c.height() - 45);
    }
}

// Heights in the strip under the grid, centred in their columns; widths left of the rows.
void drawAxisLabels(Canvas& c, const Grid& g) {
    c.setFontColour(kBlack);
    for (std::size_t k = 0; k < AssortmentHeights.size(); ++k) {
        const QString text = whole(AssortmentHeights[k]);
        const float left = 35 + static_cast<float>(k) * g.columnWidth;
        c.textOut(px(left + g.columnWidth / 2 - c.textWidth(text) / 2.0f), c.height() - 58, text);
    }
    for (std::size_t i = 0; i < AssortmentWidths.size(); ++i) {
        const QString text = whole(AssortmentWidths[i]);
        const float top = 10 + static_cast<float>(i) * g.rowHeight;
        c.textOut(11, px(top + g.rowHeight / 2 - c.textHeight(text) / 2.0f), text);
    }
}

// Each section's cell in the colour of its outcome; sections not made stay white.
void fillCells(Canvas& c, const Grid& g, const Assortment& assortment) {
    for (std::size_t i = 0; i < assortment.size(); ++i) {
        for (std::size_t j = 0; j < assortment[i].size(); ++j) {
            c.setBrush(classColour(ClassOf(assortment[i][j])));
            c.floodFill(px(30 + g.columnWidth / 2 + static_cast<float>(j) * g.columnWidth),
                        px(10 + g.rowHeight / 2 + static_cast<float>(i) * g.rowHeight), kBlack);
        }
    }
}

// Two columns of boxes in the class colours under the height labels, each with its text.
void drawLegend(Canvas& c) {
    const int H = c.height();
    struct Legend {
        int x1, y1, x2, y2;
        SectionClass cls;
        int tx, ty;
    } legend[] = {
        {35, H - 35, 55, H - 25, SectionClass::passes, 60, H - 38},
        {35, H - 17, 55, H - 7, SectionClass::failsDeflectionOrStability, 60, H - 20},
        {380, H - 35, 400, H - 25, SectionClass::failsStrength, 405, H - 38},
        {380, H - 17, 400, H - 7, SectionClass::notMade, 405, H - 20},
    };
    for (const Legend& l : legend) {
        c.setPen(kBlack, 1);
        c.setBrush(classColour(l.cls));
        c.rectangle(l.x1, l.y1, l.x2, l.y2);
        c.setBrush(kWhite);
        c.textOut(l.tx, l.ty, QString::fromUtf8(LegendText(l.cls)));
    }
}

// The largest face whose line fits the margin above the grid (10 px).
void fitMarginFont(Canvas& c, const QString& text) {
    QFont font = c.font();
    for (int size = 10; size >= 6; --size) {
        font.setPixelSize(size);
        c.setFont(font);
        if (c.textHeight(text) <= 10)
            break;
    }
}

} // namespace

void DrawSelectionChart(Canvas& canvas, const SelectionChartInput& input) {
    canvas.setBrush(kWhite);
    canvas.fillRect(0, 0, canvas.width(), canvas.height());
    const Grid grid = gridOf(canvas);
    fitFont(canvas, grid);
    drawGrid(canvas, grid);
    drawAxisLabels(canvas, grid);
    fillCells(canvas, grid, input.assortment);
    drawLegend(canvas);
}

void MarkSelectionChartOutdated(Canvas& canvas) {
    const QColor red(255, 0, 0);
    const int W = canvas.width();
    const int H = canvas.height();
    // The frame keeps to the margins: the grid starts 10 px in, the legend ends 7 px above
    // the bottom, the last column line lies left of W - 2.
    canvas.setBrush(red);
    canvas.fillRect(0, 0, W, 2);
    canvas.fillRect(0, H - 2, W, H);
    canvas.fillRect(0, 0, 2, H);
    canvas.fillRect(W - 2, 0, W, H);
    // The line over the grid's left edge, on white: it interrupts the frame like a caption.
    const QString text = QString::fromUtf8(kOutdatedChartText);
    fitMarginFont(canvas, text);
    canvas.setBrush(kWhite);
    canvas.setFontColour(red);
    canvas.textOut(35, 0, text);
}

} // namespace plankora::ui
