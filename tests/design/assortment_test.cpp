/*
 * Checks the table of made sections, the text lists offered for choosing a width and a height, and
 * the class a checked section falls into. Expected values are written out in full instead of being
 * computed, so a change in the tables shows up as a difference here. The made sections and the
 * offered heights are separate lists and do not agree for the wide sections.
 */
#include "assortment.h"

#include <gtest/gtest.h>

#include <vector>

using namespace plankora;

// The 168 sections made, written out: each width with its heights, ascending; the five
// widest are made in all nineteen.
TEST(Assortment, TwelveWidthsOfAscendingHeights) {
    struct Row {
        float width;
        std::vector<float> heights;
    };
    // Shared by the five widest rows; its length of 19 enters the total below five times.
    const std::vector<float> allHeights = {120, 150, 160, 200, 220, 240, 260, 300, 360, 400,
                                           420, 450, 500, 600, 700, 800, 850, 900, 1250};
    const Row made[] = {
        {21, {120, 150, 160, 200, 220, 240, 260}},
        {27, {120, 150, 160, 200, 220, 240, 260, 300}},
        {30, {120, 150, 160, 200, 220, 240, 260, 300, 360}},
        {33, {120, 150, 160, 200, 220, 240, 260, 300, 360, 400}},
        {36, {120, 150, 160, 200, 220, 240, 260, 300, 360, 400, 420, 450}},
        {39, {120, 150, 160, 200, 220, 240, 260, 300, 360, 400, 420, 450, 500}},
        {45, {120, 150, 160, 200, 220, 240, 260, 300, 360, 400, 420, 450, 500, 600}},
        {51, allHeights},
        {63, allHeights},
        {75, allHeights},
        {90, allHeights},
        {100, allHeights},
    };
    Assortment a = BuildAssortment();
    std::size_t total = 0;
    // The position in the result is the position of the width, so the rows above must stay in
    // ascending order of width.
    for (std::size_t i = 0; i < 12; ++i) {
        const Row& row = made[i];
        // Stops the test when the lengths differ, because the inner loop reads both lists with one
        // index.
        ASSERT_EQ(a[i].size(), row.heights.size()) << row.width;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            EXPECT_FLOAT_EQ(a[i][j].width, row.width) << row.width << "x" << row.heights[j];
            EXPECT_FLOAT_EQ(a[i][j].height, row.heights[j]) << row.width << "x" << row.heights[j];
        }
        total += a[i].size();
    }
    // 7 + 8 + 9 + 10 + 12 + 13 + 14 = 73 for the seven narrow widths and 5 * 19 = 95 for the rest.
    EXPECT_EQ(total, 168u);
    EXPECT_FLOAT_EQ(a[0].back().height, 260);
    EXPECT_FLOAT_EQ(a[6].back().height, 600);
    EXPECT_FLOAT_EQ(a[7].back().height, 1250);
}

TEST(Assortment, HeightListsOfTheWidthList) {
    using V = std::vector<std::string>;
    const V base = {"120", "150", "160", "200", "220", "240", "260"};
    // Takes the list by value, so each call extends a copy and base stays as it is for the next
    // case.
    auto plus = [](V v, std::initializer_list<const char*> more) {
        for (const char* m : more)
            v.push_back(m);
        return v;
    };
    const V upTo600 = plus(base, {"300", "360", "400", "420", "450", "500", "600"});
    struct Case {
        // An index into the width list: 0 is 21 and 11 is 100. Values outside, such as -1 and 12,
        // give an empty list.
        int position;
        V items;
    } cases[] = {
        {-1, {}},
        {0, base},
        {1, plus(base, {"300"})},
        {2, plus(base, {"300", "360"})},
        {3, plus(base, {"300", "360", "400"})},
        {4, plus(base, {"300", "360", "400", "420", "450"})},
        {5, plus(base, {"300", "360", "400", "420", "450", "500"})},
        {6, upTo600},
        {7, plus(upTo600, {"1250"})},
        {11, plus(upTo600, {"1250"})},
        {12, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeightItems(c.position), c.items) << c.position;
    // Seven common heights, seven more up to 600, and 1250. The heights 700 to 900 are made at
    // this width but not offered.
    EXPECT_EQ(HeightItems(9).size(), 15u);
    // This list is not tied to any width: its 225 occurs in no row of made sections.
    EXPECT_EQ(InitialHeightItems(), (V{"200", "225", "260", "300"}));
    EXPECT_EQ(WidthItems(),
              (V{"21", "27", "30", "33", "36", "39", "45", "51", "63", "75", "90", "100"}));
}

// Strength comes first: a failed bending or shear check decides the class whatever the other two
// say. Stability and deflection share one class and matter only when both strength checks pass.
TEST(Assortment, OutcomeClasses) {
    struct Case {
        bool bending, shear, stability, deflection;
        SectionClass expected;
    } cases[] = {
        {true, true, true, true, SectionClass::passes},
        {true, true, true, false, SectionClass::failsDeflectionOrStability},
        {true, true, false, true, SectionClass::failsDeflectionOrStability},
        {true, true, false, false, SectionClass::failsDeflectionOrStability},
        {false, true, true, true, SectionClass::failsStrength},
        {true, false, true, true, SectionClass::failsStrength},
        {false, false, false, false, SectionClass::failsStrength},
        {true, false, false, false, SectionClass::failsStrength},
    };
    for (const auto& c : cases) {
        // The flags are set by position after width and height, in the order bending, shear,
        // stability, deflection.
        TSech s{100, 300, c.bending, c.shear, c.stability, c.deflection};
        EXPECT_EQ(ClassOf(s), c.expected) << c.bending << c.shear << c.stability << c.deflection;
    }
    EXPECT_STREQ(LegendText(SectionClass::notMade), "такого сечения в сортаменте нет");
}
