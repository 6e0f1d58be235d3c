#include "assortment.h"
#include "beams.h"
#include "sectioncheck.h"
#include "selection.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace plankora;
using plankora::testing::typicalBeam;

// The 168 sections made, written out: each width with its heights, ascending; the five
// widest are made in all nineteen.
TEST(Assortment, TwelveWidthsOfAscendingHeights) {
    struct Row {
        float width;
        std::vector<float> heights;
    };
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
    for (std::size_t i = 0; i < 12; ++i) {
        const Row& row = made[i];
        ASSERT_EQ(a[i].size(), row.heights.size()) << row.width;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            EXPECT_FLOAT_EQ(a[i][j].width, row.width) << row.width << "x" << row.heights[j];
            EXPECT_FLOAT_EQ(a[i][j].height, row.heights[j]) << row.width << "x" << row.heights[j];
        }
        total += a[i].size();
    }
    EXPECT_EQ(total, 168u);
    EXPECT_FLOAT_EQ(a[0].back().height, 260);
    EXPECT_FLOAT_EQ(a[6].back().height, 600);
    EXPECT_FLOAT_EQ(a[7].back().height, 1250);
}

TEST(Assortment, HeightListsOfTheWidthList) {
    using V = std::vector<std::string>;
    const V base = {"120", "150", "160", "200", "220", "240", "260"};
    auto plus = [](V v, std::initializer_list<const char*> more) {
        for (const char* m : more)
            v.push_back(m);
        return v;
    };
    const V upTo600 = plus(base, {"300", "360", "400", "420", "450", "500", "600"});
    struct Case {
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
    EXPECT_EQ(HeightItems(9).size(), 15u);
    EXPECT_EQ(InitialHeightItems(), (V{"200", "225", "260", "300"}));
    EXPECT_EQ(WidthItems(),
              (V{"21", "27", "30", "33", "36", "39", "45", "51", "63", "75", "90", "100"}));
}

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
        TSech s{100, 300, c.bending, c.shear, c.stability, c.deflection};
        EXPECT_EQ(ClassOf(s), c.expected) << c.bending << c.shear << c.stability << c.deflection;
    }
    EXPECT_STREQ(LegendText(SectionClass::notMade), "такого сечения в сортаменте нет");
}

// Every section of a selection gets the verdicts a check run of that width and height gives.
TEST(Selection, AgreesWithACheckRunOfEverySection) {
    auto spans = plankora::testing::solveGeneral({"2", "5", "1,5"},
                                                 {{"0", "q", "150", "0", "2", ""},
                                                  {"1", "F", "700", "2,5", "", ""},
                                                  {"1", "q", "250", "1", "3", ""},
                                                  {"2", "F", "300", "1,5", "", ""}},
                                                 supHinge, supConsole);
    DesignPageInput in = DefaultDesignPageInput(',');
    in.restraintStep = "2";
    SelectionOutcome sel = RunSelection(in, spans, false);
    ASSERT_FALSE(sel.failure) << sel.failure->message;
    std::set<SectionClass> classes;
    for (const auto& row : sel.assortment) {
        for (const TSech& s : row) {
            DesignPageInput one = in;
            one.width = std::to_string(static_cast<int>(s.width));
            one.height = std::to_string(static_cast<int>(s.height));
            CheckOutcome c = RunCheck(one, spans, false);
            ASSERT_FALSE(c.failure) << c.failure->message;
            EXPECT_EQ(s.bendingOk, c.check.bendingOk) << s.width << "x" << s.height;
            EXPECT_EQ(s.shearOk, c.check.shearOk) << s.width << "x" << s.height;
            EXPECT_EQ(s.stabilityOk, c.check.stabilityOk) << s.width << "x" << s.height;
            EXPECT_EQ(s.deflectionOk, c.check.deflectionOk) << s.width << "x" << s.height;
            classes.insert(ClassOf(s));
        }
    }
    // the beam is chosen so that the chart shows all three outcome colours
    EXPECT_EQ(classes.size(), 3u);
}

TEST(Selection, TypicalUseOutcomes) {
    SelectionOutcome sel = RunSelection(DefaultDesignPageInput(','), typicalBeam(), false);
    ASSERT_FALSE(sel.failure);
    EXPECT_FLOAT_EQ(sel.read.MaxM, 450);
    EXPECT_EQ(ClassOf(sel.assortment[0][0]), SectionClass::failsStrength); // 21 x 120
    EXPECT_EQ(ClassOf(sel.assortment[11][7]), SectionClass::passes);       // 100 x 300
    EXPECT_EQ(ClassOf(sel.assortment[11][0]), SectionClass::failsDeflectionOrStability); // 100x120
}

TEST(Selection, StopsOnTheTestsThatApplyAndOnAZeroStep) {
    DesignPageInput in = DefaultDesignPageInput(',');
    in.width = "";
    in.height = "";
    EXPECT_FALSE(RunSelection(in, typicalBeam(), false).failure); // width, height not read

    SelectionOutcome sel = RunSelection(in, {}, false);
    ASSERT_TRUE(sel.failure);
    EXPECT_EQ(sel.failure->message, "Задайте расчетную схему.");

    in.restraintStep = "0";
    sel = RunSelection(in, typicalBeam(), false);
    ASSERT_TRUE(sel.failure);
    EXPECT_EQ(sel.failure->message, "Шаг раскрепления из плоскости должен быть больше нуля.");
    EXPECT_EQ(sel.failure->field, InputField::restraintStep);
}
