#include "pixels.h"
#include "selectionchart.h"

#include <gtest/gtest.h>

namespace plankora::ui {
namespace {

using namespace test;

const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kMagenta(255, 0, 255);

// On the chart as laid out (609 x 361): rows 24 px from y = 10, columns 29.947 px from
// x = 35; the height labels under the grid, the legend from row 323.
constexpr float kColumn = 569.0f / 19;

int cellX(int column) {
    return static_cast<int>(35 + kColumn / 2 + static_cast<float>(column) * kColumn);
}
int cellY(int row) {
    return 10 + 12 + 24 * row;
}

TSech section(bool bending, bool shear, bool stability, bool deflection) {
    return {0, 0, bending, shear, stability, deflection};
}

QImage draw(const Assortment& assortment, QSize size = {609, 361}) {
    // the chart covers the whole picture: nothing of this colour is left
    QImage image = blankImage(size.width(), size.height(), kMagenta);
    Canvas canvas(image);
    DrawSelectionChart(canvas, SelectionChartInput{assortment});
    return image;
}

struct CellCase {
    const char* name;
    TSech section;
    QColor colour;
};
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartCell : public testing::TestWithParam<CellCase> {};

// A section's outcome colours its cell up to the grid lines, and only its cell: the
// sections past the end of its row and the empty rows stay white.
TEST_P(ChartCell, ColourOfTheOutcome) {
    Assortment assortment;
    assortment[5] = {GetParam().section}; // 39 x 120
    const QImage image = draw(assortment);
    EXPECT_EQ(at(image, cellX(0), cellY(5)), GetParam().colour);
    const int right = static_cast<int>(35 + kColumn);
    EXPECT_EQ(at(image, 36, 10 + 24 * 5 + 1), GetParam().colour);
    EXPECT_EQ(at(image, right - 1, 10 + 24 * 6 - 1), GetParam().colour);
    EXPECT_EQ(at(image, right, cellY(5)), kBlack);
    EXPECT_EQ(at(image, cellX(1), cellY(5)), kWhite);
    EXPECT_EQ(at(image, cellX(0), cellY(4)), kWhite);
    EXPECT_EQ(at(image, cellX(0), cellY(6)), kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    SelectionChart, ChartCell,
    testing::Values(CellCase{"passes", section(true, true, true, true), kGreen},
                    CellCase{"deflection", section(true, true, true, false), kYellow},
                    CellCase{"stability", section(true, true, false, true), kYellow},
                    CellCase{"bending", section(false, true, true, true), kRed},
                    CellCase{"shear", section(true, false, true, true), kRed},
                    CellCase{"everything", section(false, false, false, false), kRed}),
    [](const auto& info) { return std::string(info.param.name); });

// Without sections: the grid, the labels and the legend, every cell white.
TEST(SelectionChart, EmptyAssortmentLeavesTheGridWhite) {
    const QImage image = draw(Assortment{});
    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(at(image, 20, 10 + 24 * k), kBlack) << k;
    for (int k : {0, 1, 19})
        EXPECT_EQ(at(image, static_cast<int>(35 + static_cast<float>(k) * kColumn), 200), kBlack)
            << k;
    EXPECT_EQ(at(image, 35, 315), kBlack); // the column lines frame the height labels
    EXPECT_EQ(at(image, 35, 316), kWhite);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 19; ++column)
            ASSERT_EQ(at(image, cellX(column), cellY(row)), kWhite) << row << "," << column;
    EXPECT_FALSE(hasColourIn(image, kMagenta, 0, 0, 609, 361));
}

// Heights under their columns, widths left of their rows, the four legend entries.
TEST(SelectionChart, LabelsAndLegend) {
    const QImage image = draw(Assortment{});
    for (int column : {0, 9, 18}) {
        const int left = static_cast<int>(35 + static_cast<float>(column) * kColumn) + 1;
        EXPECT_TRUE(hasColourIn(image, kBlack, left, 304, left + 28, 315)) << column;
    }
    for (int row : {0, 11})
        EXPECT_TRUE(hasColourIn(image, kBlack, 11, 11 + 24 * row, 34, 33 + 24 * row)) << row;
    EXPECT_FALSE(hasColourIn(image, kBlack, 0, 0, 10, 300)); // nothing left of the labels

    QImage passing = draw([] {
        Assortment a;
        a[0] = {section(true, true, true, true)};
        return a;
    }());
    EXPECT_EQ(at(passing, 45, 331), kGreen);
    EXPECT_EQ(at(image, 45, 331), kGreen); // the legend does not depend on the sections
    EXPECT_EQ(at(image, 45, 349), kYellow);
    EXPECT_EQ(at(image, 390, 331), kRed);
    EXPECT_EQ(at(image, 390, 349), kWhite);
    EXPECT_EQ(at(image, 380, 349), kBlack); // the white box has its outline
    for (int top : {323, 341})
        for (int left : {60, 405})
            EXPECT_TRUE(hasColourIn(image, kBlack, left, top, left + 150, top + 14))
                << left << "," << top;
}

// On a narrower picture the grid follows, and the face steps down until the widest height
// label keeps inside its column: no text background covers a column line.
TEST(SelectionChart, GridAndFaceFollowTheSize) {
    const QImage image = draw(Assortment{}, {480, 300});
    const float column = 440.0f / 19, row = 227.0f / 12;
    EXPECT_EQ(at(image, static_cast<int>(35 + 19 * column), 150), kBlack);
    EXPECT_EQ(at(image, 20, static_cast<int>(10 + 12 * row)), kBlack);
    for (int y = static_cast<int>(10 + 12 * row); y < 300 - 45; ++y) {
        EXPECT_EQ(at(image, static_cast<int>(35 + 18 * column), y), kBlack) << y;
        EXPECT_EQ(at(image, static_cast<int>(35 + 19 * column), y), kBlack) << y;
    }
    EXPECT_TRUE(hasColourIn(image, kBlack, static_cast<int>(35 + 18 * column) + 1,
                            static_cast<int>(10 + 12 * row) + 1, static_cast<int>(35 + 19 * column),
                            300 - 45));
}

} // namespace
} // namespace plankora::ui
