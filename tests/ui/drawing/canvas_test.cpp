#include "canvas.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace plankora::ui {
namespace {

using test::at;
using test::blankImage;
using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;

// Counts pixels of `colour` in the rectangle [left, right) x [top, bottom).
int countColour(const QImage& image, const QColor& colour, int left, int top, int right,
                int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += at(image, x, y) == colour ? 1 : 0;
    return n;
}

struct LineCase {
    const char* name;
    QPoint from, to;
};
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ThinLine : public testing::TestWithParam<LineCase> {};

// A thin line covers its start, leaves out its end and is one pixel wide.
TEST_P(ThinLine, StartDrawnEndLeftOut) {
    const LineCase c = GetParam();
    QImage image = blankImage(40, 40);
    Canvas canvas(image);
    canvas.setPen(kBlack);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());
    EXPECT_EQ(at(image, c.from.x(), c.from.y()), kBlack);
    EXPECT_EQ(at(image, c.to.x(), c.to.y()), kWhite);
    const int steps = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
    EXPECT_EQ(countColour(image, kBlack, 0, 0, 40, 40), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ThinLine,
    testing::Values(LineCase{"right", {5, 10}, {25, 10}}, LineCase{"left", {25, 10}, {5, 10}},
                    LineCase{"down", {7, 3}, {7, 30}}, LineCase{"up", {7, 30}, {7, 3}},
                    LineCase{"diagonal", {2, 2}, {20, 20}}, LineCase{"steep", {30, 35}, {26, 5}},
                    LineCase{"shallow", {1, 20}, {33, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, LinesChainFromTheCurrentPosition) {
    QImage image = blankImage(20, 20);
    Canvas canvas(image);
    canvas.moveTo(2, 2);
    canvas.lineTo(10, 2);
    canvas.lineTo(10, 10); // the corner left out by the first line is drawn by the second
    EXPECT_EQ(at(image, 10, 2), kBlack);
    EXPECT_EQ(at(image, 10, 9), kBlack);
    EXPECT_EQ(at(image, 10, 10), kWhite);
}

// A pen of width 3 is centred on the line and covers the end point with its round end.
TEST(Canvas, WidePenIsCentredAndCoversTheEnd) {
    QImage image = blankImage(60, 30);
    Canvas canvas(image);
    canvas.setPen(kBlue, 3);
    canvas.moveTo(10, 15);
    canvas.lineTo(50, 15);
    for (int y : {14, 15, 16}) {
        EXPECT_EQ(at(image, 10, y), kBlue) << y;
        EXPECT_EQ(at(image, 50, y), kBlue) << y;
        EXPECT_EQ(at(image, 9, y), kBlue) << y;
        EXPECT_EQ(at(image, 51, y), kBlue) << y;
    }
    EXPECT_EQ(at(image, 30, 13), kWhite);
    EXPECT_EQ(at(image, 30, 17), kWhite);
    EXPECT_EQ(at(image, 8, 15), kWhite);
    EXPECT_EQ(at(image, 52, 15), kWhite);
}

TEST(Canvas, FarAwayEndsAreClippedCheaply) {
    QImage image = blankImage(30, 30);
    Canvas canvas(image);
    canvas.moveTo(-2000000000, 5);
    canvas.lineTo(2000000000, 5);
    EXPECT_EQ(countColour(image, kBlack, 0, 0, 30, 30), 30);
    canvas.setPen(kRed, 3);
    canvas.moveTo(-2000000000, -2000000000);
    canvas.lineTo(2000000000, 2000000000); // the diagonal under a 3 x 3 nib
    EXPECT_EQ(at(image, 0, 0), kRed);
    EXPECT_EQ(at(image, 29, 29), kRed);
    EXPECT_EQ(at(image, 15, 16), kRed);
    EXPECT_EQ(at(image, 15, 18), kWhite);
    canvas.moveTo(-2000000000, 100);
    canvas.lineTo(-1999999000, 2000000000); // never near the picture
    EXPECT_EQ(countColour(image, kRed, 0, 0, 30, 30), 30 + 2 * 29 + 2 * 28);
}

TEST(Canvas, HugeFiguresAreClippedCheaply) {
    QImage image = blankImage(30, 30);
    Canvas canvas(image);
    canvas.setBrush(kRed);
    canvas.ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
    EXPECT_EQ(countColour(image, kRed, 0, 0, 30, 30), 900);
    canvas.setBrush(kBlue);
    canvas.rectangle(-1000000000, 10, 1000000000, 1000000000);
    EXPECT_EQ(countColour(image, kBlack, 0, 0, 30, 30), 30); // the top edge
    EXPECT_EQ(countColour(image, kBlue, 0, 11, 30, 30), 30 * 19);
}

TEST(Canvas, RectangleLeavesOutRightAndBottomEdges) {
    QImage image = blankImage(20, 20);
    Canvas canvas(image);
    canvas.setPen(kBlack);
    canvas.setBrush(kRed);
    canvas.rectangle(2, 3, 8, 10);
    EXPECT_EQ(at(image, 2, 3), kBlack);
    EXPECT_EQ(at(image, 7, 9), kBlack);
    EXPECT_EQ(at(image, 8, 5), kWhite);
    EXPECT_EQ(at(image, 5, 10), kWhite);
    EXPECT_EQ(at(image, 4, 5), kRed);
    EXPECT_EQ(countColour(image, kRed, 0, 0, 20, 20), 4 * 5);
}

TEST(Canvas, FillRectUsesTheBrushOnlyAndClips) {
    QImage image = blankImage(20, 20);
    Canvas canvas(image);
    canvas.setBrush(kBlue);
    canvas.fillRect(-5, 15, 40, 40);
    EXPECT_EQ(countColour(image, kBlue, 0, 0, 20, 20), 20 * 5);
    EXPECT_EQ(at(image, 0, 14), kWhite);
}

TEST(Canvas, EllipseStaysInsideItsBox) {
    QImage image = blankImage(30, 30);
    Canvas canvas(image);
    canvas.setPen(kBlack);
    canvas.setBrush(kRed);
    canvas.ellipse(5, 5, 14, 16);
    EXPECT_EQ(countColour(image, kBlack, 0, 0, 30, 30) + countColour(image, kRed, 0, 0, 30, 30),
              countColour(image, kBlack, 5, 5, 14, 16) + countColour(image, kRed, 5, 5, 14, 16));
    EXPECT_EQ(at(image, 9, 10), kRed);   // the middle takes the brush
    EXPECT_EQ(at(image, 5, 10), kBlack); // the left and top edges are on the outline
    EXPECT_EQ(at(image, 9, 5), kBlack);
    EXPECT_EQ(at(image, 13, 10), kBlack); // last column inside the box
    EXPECT_EQ(at(image, 5, 5), kWhite);   // corners stay outside the curve
}

TEST(Canvas, TextOutFillsItsBackgroundWithTheBrush) {
    QImage image = blankImage(120, 40);
    Canvas canvas(image);
    canvas.setBrush(kBlue);
    canvas.setFontColour(kRed);
    const QString text = QStringLiteral("Эпюра 12");
    canvas.textOut(10, 5, text);
    const int w = canvas.textWidth(text);
    const int h = canvas.textHeight(text);
    ASSERT_GT(w, 20);
    ASSERT_GE(h, 10);
    EXPECT_EQ(countColour(image, kBlue, 0, 0, 120, 40) + countColour(image, kRed, 0, 0, 120, 40),
              w * h);
    EXPECT_GT(countColour(image, kRed, 10, 5, 10 + w, 5 + h), 20);
    EXPECT_EQ(at(image, 10 + w, 5), kWhite);
    EXPECT_EQ(at(image, 10, 5 + h), kWhite);
}

TEST(Canvas, FloodFillStopsAtTheBorderColour) {
    QImage image = blankImage(30, 30);
    Canvas canvas(image);
    canvas.setPen(kBlack);
    canvas.moveTo(5, 5);
    canvas.lineTo(20, 5);
    canvas.lineTo(20, 20);
    canvas.lineTo(5, 20);
    canvas.lineTo(5, 5);
    // a blue stroke inside is not a border: the fill runs over it
    canvas.setPen(kBlue);
    canvas.moveTo(8, 8);
    canvas.lineTo(12, 8);
    canvas.setBrush(kRed);
    canvas.floodFill(10, 12, kBlack);
    EXPECT_EQ(countColour(image, kRed, 0, 0, 30, 30), 14 * 14);
    EXPECT_EQ(at(image, 9, 8), kRed);
    EXPECT_EQ(at(image, 2, 2), kWhite);

    // starting on the border fills nothing
    canvas.setBrush(kBlue);
    canvas.floodFill(5, 10, kBlack);
    EXPECT_EQ(countColour(image, kBlue, 0, 0, 30, 30), 0);
}

TEST(Canvas, FloodFillWithTheBorderColourStillEnds) {
    QImage image = blankImage(10, 10);
    Canvas canvas(image);
    canvas.setBrush(kBlack);
    canvas.floodFill(3, 3, kBlack);
    EXPECT_EQ(countColour(image, kBlack, 0, 0, 10, 10), 100);
}

// The painter's lines: both ends drawn, a wide pen reaching past them with square ends; the
// current position of moveTo/lineTo is left alone.
TEST(Canvas, StrokeLineDrawsBothEnds) {
    QImage image = blankImage(40, 40);
    Canvas canvas(image);
    canvas.moveTo(0, 30);
    canvas.strokeLine(5, 10, 25, 10);
    EXPECT_EQ(countColour(image, kBlack, 0, 10, 40, 11), 21);
    EXPECT_EQ(at(image, 5, 10), kBlack);
    EXPECT_EQ(at(image, 25, 10), kBlack);
    canvas.strokeLine(30, 5, 33, 2); // a hatch: four pixels on the diagonal
    EXPECT_EQ(countColour(image, kBlack, 29, 0, 35, 7), 4);
    EXPECT_EQ(at(image, 33, 2), kBlack);
    canvas.lineTo(4, 30);
    EXPECT_EQ(countColour(image, kBlack, 0, 30, 40, 31), 4); // from (0, 30), not from a stroke

    canvas.setPen(kRed, 4);
    canvas.strokeLine(10, 25, 20, 25);
    EXPECT_EQ(countColour(image, kRed, 0, 20, 40, 29), 14 * 4); // 2 px past each end
    EXPECT_EQ(at(image, 8, 25), kRed);
    EXPECT_EQ(at(image, 21, 24), kRed);
    EXPECT_EQ(at(image, 7, 25), kWhite);
}

TEST(Canvas, PolygonOutlinesWithThePenAndFillsWithTheBrush) {
    QImage image = blankImage(30, 30);
    Canvas canvas(image);
    canvas.setPen(kBlack);
    canvas.setBrush(kRed);
    canvas.polygon(QPolygon({QPoint(10, 2), QPoint(2, 18), QPoint(18, 18)}));
    EXPECT_EQ(at(image, 10, 2), kBlack); // the apex
    EXPECT_EQ(at(image, 2, 18), kBlack);
    EXPECT_EQ(at(image, 10, 18), kBlack); // the closing edge
    EXPECT_EQ(at(image, 6, 10), kBlack);  // a sloping edge
    EXPECT_EQ(at(image, 10, 12), kRed);
    EXPECT_GT(countColour(image, kRed, 0, 0, 30, 30), 80);
    // nothing outside the corners' box
    EXPECT_EQ(countColour(image, kWhite, 0, 0, 30, 30) - countColour(image, kWhite, 2, 2, 19, 19),
              30 * 30 - 17 * 17);
    EXPECT_EQ(at(image, 3, 3), kWhite);
}

// Centred in its box over what is there; what does not fit is cut at the box's edges.
TEST(Canvas, TextCentredSitsInTheMiddleOfItsBox) {
    QImage image = blankImage(100, 40, kBlue);
    Canvas canvas(image);
    canvas.setBrush(kWhite);
    canvas.setFontColour(kBlack);
    canvas.textCentred(QRect(0, 0, 60, 30), QStringLiteral("H"));
    int left = 100, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (at(image, x, y) == kBlack) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, 30, 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, 15, 2.5);
    EXPECT_EQ(countColour(image, kWhite, 0, 0, 100, 40), 0); // no background of its own

    canvas.textCentred(QRect(70, 10, 4, 4), QStringLiteral("WWW"));
    EXPECT_GT(countColour(image, kBlack, 70, 10, 74, 14), 0);
    EXPECT_EQ(countColour(image, kBlack, 62, 0, 100, 40),
              countColour(image, kBlack, 70, 10, 74, 14));
}

// ---------------------------------------------------------------------------------------
// Pictures for a high-density screen: an image of device pixel ratio 2.

// A blank picture of `width` x `height` logical pixels at the device pixel ratio `ratio`.
QImage blankAtRatio(int width, int height, qreal ratio) {
    QImage image = PictureImage(QSize(width, height), ratio);
    image.fill(kWhite);
    return image;
}

// The colours of the 2 x 2 device pixels of logical pixel (x, y) at ratio 2.
std::vector<QColor> squareOf(const QImage& fine, int x, int y) {
    return {at(fine, 2 * x, 2 * y), at(fine, 2 * x + 1, 2 * y), at(fine, 2 * x, 2 * y + 1),
            at(fine, 2 * x + 1, 2 * y + 1)};
}

struct RatioCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    bool thin; ///< drawn with a pen of 1 only, on white
};
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.name;
}

class AtRatioTwo : public testing::TestWithParam<RatioCase> {};

// The figure covers the same logical pixels as at ratio 1: each logical pixel's 2 x 2 device
// pixels show its colour at ratio 1. A thin figure is one device pixel wide: it never fills
// a logical pixel's square (a picture scaled up from ratio 1 always does), the rest of the
// square stays white; a fill covers the whole square.
TEST_P(AtRatioTwo, SameLogicalPixelsInFinerDevicePixels) {
    const RatioCase& c = GetParam();
    QImage coarse = blankAtRatio(40, 30, 1);
    QImage fine = blankAtRatio(40, 30, 2);
    ASSERT_EQ(fine.size(), QSize(80, 60));
    Canvas coarseCanvas(coarse);
    c.draw(coarseCanvas);
    Canvas fineCanvas(fine);
    EXPECT_EQ(fineCanvas.width(), 40);
    EXPECT_EQ(fineCanvas.height(), 30);
    c.draw(fineCanvas);
    int drawn = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor logical = at(coarse, x, y);
            const std::vector<QColor> square = squareOf(fine, x, y);
            const auto shows = std::count(square.begin(), square.end(), logical);
            drawn += logical != kWhite;
            ASSERT_GE(shows, 1) << x << "," << y;
            if (logical == kWhite)
                continue;
            if (c.thin) {
                EXPECT_LT(shows, 4) << x << "," << y;
                EXPECT_EQ(shows + std::count(square.begin(), square.end(), kWhite), 4)
                    << x << "," << y;
            } else {
                EXPECT_EQ(shows, 4) << x << "," << y;
            }
        }
    EXPECT_GT(drawn, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, AtRatioTwo,
    testing::Values(
        RatioCase{"horizontal",
                  [](Canvas& c) {
                      c.moveTo(3, 5);
                      c.lineTo(30, 5);
                  },
                  true},
        RatioCase{"vertical",
                  [](Canvas& c) {
                      c.moveTo(7, 27);
                      c.lineTo(7, 2);
                  },
                  true},
        RatioCase{"diagonal",
                  [](Canvas& c) {
                      c.moveTo(2, 2);
                      c.lineTo(22, 22);
                  },
                  true},
        RatioCase{"rectangle",
                  [](Canvas& c) {
                      c.setBrush(kWhite);
                      c.rectangle(4, 4, 20, 15);
                  },
                  true},
        RatioCase{"painterLine", [](Canvas& c) { c.strokeLine(5, 10, 25, 10); }, true},
        RatioCase{
            "painterOutline",
            [](Canvas& c) {
                c.setBrush(kWhite);
                c.polygon(QPolygon({QPoint(4, 4), QPoint(30, 4), QPoint(30, 20), QPoint(4, 20)}));
            },
            true},
        RatioCase{"fill",
                  [](Canvas& c) {
                      c.setBrush(kBlue);
                      c.fillRect(3, 4, 17, 12);
                      c.setBrush(kRed);
                      c.fillRect(-5, 25, 100, 100);
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A wide pen keeps its width and its ends in logical pixels: a pen of 3 centred on row 20
// covers rows 19 to 21, six device rows; a line from 12 to 30 covers columns 11 to 31.
TEST(Canvas, WidePenAtRatioTwoKeepsItsLogicalWidth) {
    QImage image = blankAtRatio(40, 30, 2);
    Canvas canvas(image);
    canvas.setPen(kRed, 3);
    canvas.moveTo(12, 20);
    canvas.lineTo(30, 20);
    EXPECT_EQ(countColour(image, kRed, 40, 0, 41, 60), 6);
    EXPECT_EQ(countColour(image, kRed, 40, 38, 41, 44), 6);
    EXPECT_EQ(countColour(image, kRed, 0, 41, 80, 42), 2 * (31 - 11 + 1));
    EXPECT_EQ(countColour(image, kRed, 22, 41, 64, 42), 2 * (31 - 11 + 1));
}

// Filling starts in the device pixels of the logical start and stops at a border one device
// pixel wide.
TEST(Canvas, FloodFillAtRatioTwoFillsInsideTheBorder) {
    QImage image = blankAtRatio(30, 30, 2);
    Canvas canvas(image);
    canvas.setBrush(kWhite);
    canvas.rectangle(5, 5, 20, 20);
    canvas.setBrush(kRed);
    canvas.floodFill(12, 12, kBlack);
    // the outline runs along device pixels 10 and 39 of each side
    EXPECT_EQ(countColour(image, kRed, 0, 0, 60, 60), 28 * 28);
    EXPECT_EQ(countColour(image, kRed, 11, 11, 39, 39), 28 * 28);
}

// Text is laid out in logical pixels and drawn in device pixels: its ink takes the same
// logical box, finer.
TEST(Canvas, TextAtRatioTwoTakesItsLogicalBox) {
    const QString text = QStringLiteral("Эпюра 12");
    QImage coarse = blankAtRatio(120, 40, 1);
    QImage fine = blankAtRatio(120, 40, 2);
    for (QImage* image : {&coarse, &fine}) {
        Canvas canvas(*image);
        canvas.setBrush(kBlue);
        canvas.setFontColour(kRed);
        canvas.textOut(10, 5, text);
    }
    Canvas measuring(coarse);
    const int w = measuring.textWidth(text);
    const int h = measuring.textHeight(text);
    EXPECT_EQ(countColour(fine, kBlue, 0, 0, 240, 80) + countColour(fine, kRed, 0, 0, 240, 80),
              4 * w * h);
    EXPECT_EQ(countColour(fine, kRed, 20, 10, 20 + 2 * w, 10 + 2 * h),
              countColour(fine, kRed, 0, 0, 240, 80));
    // the glyphs are drawn in device pixels, not scaled up from ratio 1: some logical pixel
    // is part ink, part background
    bool mixed = false;
    for (int y = 5; y < 5 + h && !mixed; ++y)
        for (int x = 10; x < 10 + w && !mixed; ++x) {
            const std::vector<QColor> square = squareOf(fine, x, y);
            const auto ink = std::count(square.begin(), square.end(), kRed);
            mixed = ink > 0 && ink < 4;
        }
    EXPECT_TRUE(mixed);
}

} // namespace
} // namespace plankora::ui
