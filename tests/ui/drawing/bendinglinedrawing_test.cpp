#include "bendinglinedrawing.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace plankora;
using namespace plankora::ui;
using namespace plankora::ui::test;

namespace {

const QColor kGreen(0, 128, 0);

// A band over a 400 x 120 picture: the beam from column 20 to 380, axis at row 60, the largest
// value 40 rows off it, over a beam of `length` m.
BendingLineBand band(double length) {
    BendingLineBand b;
    b.left = 20;
    b.right = 380;
    b.axis = 60;
    b.ordinate = 40;
    b.captionRow = 0;
    b.length = length;
    return b;
}

// A line of points (x m, f mm) whose largest value is point `top`.
DeflectionLine lineOf(std::initializer_list<std::pair<float, float>> points, std::size_t top) {
    DeflectionLine line;
    for (const auto& [x, f] : points)
        line.points.push_back({0, x, f});
    line.largestPoint = top;
    line.largest.f = std::fabs(line.points[top].f);
    line.largest.x = line.points[top].x;
    line.largestX = line.points[top].x;
    return line;
}

} // namespace

// The line's points at their columns and rows, downward positive, the largest one's dot and
// its ordinate; an upward largest value is marked above the axis.
TEST(BendingLineBand, LineAndMarkedLargestValue) {
    struct Case {
        const char* what;
        DeflectionLine line;
        int dotColumn, dotRow;
    } cases[] = {
        {"sagging in the middle", lineOf({{0, 0}, {2, 8}, {3, 10}, {4, 8}, {6, 0}}, 2), 200, 100},
        {"a tip going up", lineOf({{0, 0}, {3, -1}, {6, -5}}, 2), 380, 20},
    };
    for (const Case& c : cases) {
        QImage image = blankImage(400, 120, kFaceColour);
        Canvas canvas(image);
        DrawBendingLine(canvas, c.line, band(6), ',');
        EXPECT_EQ(at(image, c.dotColumn, c.dotRow), kGreen) << c.what;
        const int between = (60 + c.dotRow) / 2; // the ordinate from the axis to the dot
        EXPECT_EQ(at(image, c.dotColumn, between), kGreen) << c.what;
        EXPECT_EQ(at(image, 100, 60), kGreen) << c.what;                  // the axis
        EXPECT_TRUE(hasColourIn(image, kGreen, 0, 0, 120, 16)) << c.what; // the caption
    }
}

// Nothing to scale by draws the caption and the axis only: no points, a beam of no length or
// of a length that is no number; a line lying on its axis stays on it, its label under it.
TEST(BendingLineBand, DegenerateLinesDrawTheAxisAlone) {
    const DeflectionLine flat = lineOf({{0, 0}, {3, 0}, {6, 0}}, 0);
    const struct {
        const char* what;
        DeflectionLine line;
        double length;
        bool labelled;
    } cases[] = {
        {"no points", DeflectionLine{}, 6, false},
        {"no length", flat, 0, false},
        {"length not a number", flat, std::numeric_limits<double>::quiet_NaN(), false},
        {"flat line", flat, 6, true},
    };
    for (const auto& c : cases) {
        QImage image = blankImage(400, 120, kFaceColour);
        Canvas canvas(image);
        DrawBendingLine(canvas, c.line, band(c.length), ',');
        EXPECT_EQ(at(image, 200, 60), kGreen) << c.what;
        EXPECT_EQ(hasColourIn(image, kGreen, 0, 66, 400, 120), c.labelled) << c.what;
        EXPECT_FALSE(hasColourIn(image, kGreen, 130, 16, 400, 55)) << c.what;
    }
}

TEST(BendingLineBand, LabelHasTheResultsTextDigits) {
    DeflectionLine line = lineOf({{0, 0}, {2.5f, 12.4f}, {6, 0}}, 1);
    line.largest.span = 1;
    line.largest.x = 0.5f;
    EXPECT_EQ(LargestDeflectionLabel(line, ',').toStdString(),
              "fmax = 12 мм (участок № 2, х = 0,500 м)");
    EXPECT_EQ(LargestDeflectionLabel(line, '.').toStdString(),
              "fmax = 12 мм (участок № 2, х = 0.500 м)");
}
