/*
 * Holds a selection over many sections against the check of a single one, and pins its results and
 * refusals on known input. A page input and a solved beam go into RunSelection, which gives back a
 * failure or rows of sections with four verdicts each, so the tests look at the failure before
 * they read the rows. RunCheck then judges the same beam with one width and height typed into a
 * copy of the page, and the two sets of verdicts must match.
 */
#include "beams.h"
#include "sectioncheck.h"
#include "selection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace plankora;
using plankora::testing::typicalBeam;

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
            // The cast drops the decimals std::to_string writes for a floating-point value: 21,
            // not 21.000000, so the text needs no decimal separator.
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
    // The first index picks the width and the second the height: [11][7] and [11][0] are both 100
    // wide and differ only in height, 300 against 120.
    EXPECT_EQ(ClassOf(sel.assortment[0][0]), SectionClass::failsStrength); // 21 x 120
    EXPECT_EQ(ClassOf(sel.assortment[11][7]), SectionClass::passes);       // 100 x 300
    EXPECT_EQ(ClassOf(sel.assortment[11][0]), SectionClass::failsDeflectionOrStability); // 100x120
}

TEST(Selection, StopsOnTheTestsThatApplyAndOnAZeroStep) {
    DesignPageInput in = DefaultDesignPageInput(',');
    in.width = "";
    in.height = "";
    EXPECT_FALSE(RunSelection(in, typicalBeam(), false).failure); // width, height not read

    // The width and height stay empty for this run and the next, so each must fail for its own
    // reason: no spans here, the zero step below.
    SelectionOutcome sel = RunSelection(in, {}, false);
    ASSERT_TRUE(sel.failure);
    EXPECT_EQ(sel.failure->message, "Задайте расчетную схему.");

    in.restraintStep = "0";
    sel = RunSelection(in, typicalBeam(), false);
    ASSERT_TRUE(sel.failure);
    EXPECT_EQ(sel.failure->message, "Шаг раскрепления из плоскости должен быть больше нуля.");
    EXPECT_EQ(sel.failure->field, InputField::restraintStep);
}
