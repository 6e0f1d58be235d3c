/*
 * Draws three small pictures of a loaded beam with pixel-exact Canvas calls. Each public function
 * takes a freshly filled image, puts a Canvas on it and draws the beam with its supports first,
 * then the load, then any dimensions. Pen, brush and font colour stay set on the canvas between
 * calls, so the helpers set what they need before drawing; drawArrow alone relies on its caller's
 * pen.
 */
#include "loadpictures.h"

#include "canvas.h"

#include <algorithm>

namespace plankora::ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kLoadColour = kLoadPictureLoadColour;

constexpr int kBeam = kLoadPictureBeamRow;
constexpr int kLeft = kLoadPictureBeamLeft;
constexpr int kRight = kLoadPictureBeamRight;
constexpr int kDim = kLoadPictureDimensionRow;
constexpr int kArrowTop = 20; // top of the distributed load's arrows

// A QImage made from a size starts with undefined pixels, so the fill must come before any
// drawing.
QImage blankPicture() {
    QImage image(kLoadPictureWidth, kLoadPictureHeight, QImage::Format_RGB32);
    image.fill(kFaceColour);
    return image;
}

// The beam on a pinned support at the left and a roller at the right.
void drawBeam(Canvas& canvas) {
    canvas.setPen(kBlack, 3);
    canvas.moveTo(kLeft, kBeam);
    canvas.lineTo(kRight, kBeam);

    canvas.setPen(kBlack, 1);
    // pinned: a triangle on the ground
    canvas.moveTo(kLeft, kBeam + 2);
    canvas.lineTo(kLeft - 6, kBeam + 13);
    canvas.lineTo(kLeft + 6, kBeam + 13);
    // Each side leaves out its end point and the next side draws it as its start; this one closes
    // on the apex the first side drew.
    canvas.lineTo(kLeft, kBeam + 2);
    // roller: a wheel on the ground
    canvas.setBrush(kFaceColour);
    canvas.ellipse(kRight - 5, kBeam + 3, kRight + 5, kBeam + 13);
    for (int x : {kLeft, kRight}) {
        canvas.moveTo(x - 9, kBeam + 14);
        canvas.lineTo(x + 10, kBeam + 14);
        for (int hatch = x - 8; hatch <= x + 8; hatch += 4) {
            canvas.moveTo(hatch, kBeam + 18);
            canvas.lineTo(hatch + 4, kBeam + 14);
        }
    }
}

// The shaft stops one row above tipRow. The barbs aim one row below it, so that with the end point
// left out they finish on tipRow.
void drawArrow(Canvas& canvas, int x, int top, int tipRow, int head) {
    canvas.moveTo(x, top);
    canvas.lineTo(x, tipRow);
    canvas.moveTo(x - head, tipRow - 2 * head);
    canvas.lineTo(x, tipRow + 1);
    canvas.moveTo(x + head, tipRow - 2 * head);
    canvas.lineTo(x, tipRow + 1);
}

// Arrows every few pixels from `from` to `to` under a line, with the label above.
void drawDistributed(Canvas& canvas, int from, int to, const QString& label) {
    canvas.setPen(kLoadColour, 1);
    // Gaps of about ten pixels, rounded to the nearest: 130 gives 13 gaps and 14 arrows, 60 gives
    // 6 and 7. The minimum of 1 prevents a division by zero on a short load.
    const int count = std::max(1, (to - from + 5) / 10);
    for (int i = 0; i <= count; ++i)
        drawArrow(canvas, from + (to - from) * i / count, kArrowTop, kBeam - 3, 2);
    canvas.moveTo(from, kArrowTop);
    canvas.lineTo(to + 1, kArrowTop);
    canvas.setFontColour(kLoadColour);
    canvas.setBrush(kFaceColour);
    canvas.textOut((from + to - canvas.textWidth(label)) / 2,
                   kArrowTop - 2 - canvas.textHeight(label), label);
}

// A dimension from column x1 to x2 on the dimension row, with its letter above the line.
void drawDimension(Canvas& canvas, int x1, int x2, const QString& label) {
    canvas.setPen(kBlack, 1);
    for (int x : {x1, x2}) {
        canvas.moveTo(x, kDim - 8);
        canvas.lineTo(x, kDim + 5);
        // The slash covers x - 3 to x + 3 and crosses the dimension line exactly at x.
        canvas.moveTo(x - 3, kDim + 3);
        canvas.lineTo(x + 4, kDim - 4);
    }
    canvas.moveTo(x1, kDim);
    canvas.lineTo(x2 + 1, kDim);
    canvas.setFontColour(kBlack);
    canvas.setBrush(kFaceColour);
    const int w = canvas.textWidth(label);
    canvas.textOut((x1 + x2 - w) / 2, kDim - 1 - canvas.textHeight(label), label);
}

} // namespace

QImage FullSpanLoadPicture() {
    QImage image = blankPicture();
    Canvas canvas(image);
    drawBeam(canvas);
    drawDistributed(canvas, kLeft, kRight, QStringLiteral("q"));
    return image;
}

QImage PartialLoadPicture() {
    QImage image = blankPicture();
    Canvas canvas(image);
    drawBeam(canvas);
    drawDistributed(canvas, kLoadPictureLoadStart, kLoadPictureLoadEnd, QStringLiteral("q"));
    drawDimension(canvas, kLeft, kLoadPictureLoadStart, QStringLiteral("x"));
    drawDimension(canvas, kLoadPictureLoadStart, kLoadPictureLoadEnd, QStringLiteral("s"));
    return image;
}

QImage PointLoadPicture() {
    QImage image = blankPicture();
    Canvas canvas(image);
    drawBeam(canvas);
    canvas.setPen(kLoadColour, 1);
    // Three adjacent columns, 59 to 61, form a thick shaft down to row 31; drawArrow continues it
    // from row 32 as a single column.
    for (int shaft = kLoadPictureLoadStart - 1; shaft <= kLoadPictureLoadStart + 1; ++shaft) {
        canvas.moveTo(shaft, 6);
        canvas.lineTo(shaft, kBeam - 8);
    }
    drawArrow(canvas, kLoadPictureLoadStart, kBeam - 8, kBeam - 3, 3);
    canvas.setFontColour(kLoadColour);
    canvas.setBrush(kFaceColour);
    canvas.textOut(kLoadPictureLoadStart + 6, 4, QStringLiteral("F"));
    drawDimension(canvas, kLeft, kLoadPictureLoadStart, QStringLiteral("x"));
    return image;
}

} // namespace plankora::ui
