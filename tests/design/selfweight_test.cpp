/*
 * Shows that a beam's own weight acts like the same load typed by hand. SelfWeightLoad turns a
 * section into kg/m, and AddSelfWeight puts such a load on spans that are already solved. RunCheck
 * and RunSelection take a beam solved without the weight and account for it themselves when the
 * page has selfWeight set. Where two calculations are compared the match is exact, with no
 * tolerance, so the order in which loads are added counts.
 */
#include "beams.h"
#include "sectioncheck.h"
#include "selection.h"
#include "selfweight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace plankora;
using namespace plankora::testing;

// 1.1 * 420 kg/m3 * 0.1 m * 0.3 m = 13.86 kg/m
TEST(SelfWeight, LoadOfTheSection) {
    // The section is given in centimetres here but in millimetres on the page: 10 x 30 is the
    // "100" x "300" of the check test below, and both give 13.86 kg/m.
    EXPECT_NEAR(SelfWeightLoad(10, 30), 13.86, 1e-9);
    // 462 * 0.021 * 0.12 = 1.16424. The tolerance is wider than above because 2.1f is not exactly
    // 2.1.
    EXPECT_NEAR(SelfWeightLoad(2.1f, 12), 1.16424, 1e-5);
}

// Adding the weight gives, to the bit, what the same load typed as the last row of every span
// gives, cantilevers and fixed ends included.
TEST(SelfWeight, SameAsTheLoadTypedByHand) {
    struct Case {
        std::vector<std::string> spans;
        int left, right;
        std::vector<LoadRow> loads;
    } cases[] = {
        {{"6"}, supHinge, supHinge, {{"0", "q", "100", "0", "6", ""}}},
        {{"1,5", "4", "3"},
         supConsole,
         supFixed,
         {{"0", "F", "200", "1,5", "", ""},
          {"1", "q", "150", "1", "2", ""},
          {"2", "F", "-80", "1,2", "", ""}}},
    };
    for (const Case& c : cases) {
        // Solved with the case's own loads only; AddSelfWeight then changes these spans in place.
        std::vector<TProlet> added = solveGeneral(c.spans, c.loads, c.left, c.right);
        ASSERT_TRUE(AddSelfWeight(added, 13.86f, false).ok());
        std::vector<LoadRow> rows = c.loads;
        // Floating-point sums depend on their order, so the weight rows go behind the case's own
        // loads; put first, they could differ in the last bits. Each runs from 0 to the full span
        // length, for the second case 1,5, 4 and 3.
        for (std::size_t i = 0; i < c.spans.size(); ++i)
            rows.push_back({std::to_string(i), "q", "13,86", "0", c.spans[i], ""});
        const std::vector<TProlet> typed = solveGeneral(c.spans, rows, c.left, c.right);
        ASSERT_EQ(added.size(), typed.size());
        for (std::size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(added[i].MLeft, typed[i].MLeft);
            EXPECT_EQ(added[i].MRight, typed[i].MRight);
            EXPECT_EQ(added[i].sampleX, typed[i].sampleX);
            EXPECT_EQ(added[i].sampleM, typed[i].sampleM);
            EXPECT_EQ(added[i].sampleQLeft, typed[i].sampleQLeft);
            EXPECT_EQ(added[i].sampleQRight, typed[i].sampleQRight);
            EXPECT_EQ(added[i].MPosAbs, typed[i].MPosAbs);
            EXPECT_EQ(added[i].MNegAbs, typed[i].MNegAbs);
        }
    }
}

namespace {

DesignPageInput sectionPage(const char* width, const char* height, bool selfWeight) {
    DesignPageInput in = DefaultDesignPageInput(',');
    in.width = width;
    in.height = height;
    in.selfWeight = selfWeight;
    return in;
}

// Leaves out the styling, so reports are compared by the words of their lines and the order of
// those lines.
std::vector<std::string> texts(const StyledText& text) {
    std::vector<std::string> out;
    for (const StyledLine& l : text)
        out.push_back(l.text);
    return out;
}

} // namespace

// The check with its own weight equals the check of the same beam with the weight typed as a
// row of every span (across the axis, times cos alpha, for a rafter), apart from the line
// that says so.
TEST(SelfWeight, CheckEqualsTheLoadTypedAsARow) {
    // The weight of a 100 x 300 section is 13.86 kg/m; at cos alpha 0.5 the part across the axis
    // is 13.86 * 0.5 = 6.93, which is both the row to type and the figure the report line must
    // show.
    const struct {
        double cosAlpha;
        const char* typed; // kg/m
    } cases[] = {{1.0, "13,86"}, {0.5, "6,93"}};
    const std::vector<LoadRow> loads = {{"0", "q", "100", "0", "4", ""},
                                        {"1", "F", "300", "1", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Two spans rest on three supports, one inner between two hinges, which is why three
        // bearing results are expected below.
        const SchemeSupports supports{{nkHinge, nkInner, nkHinge}, c.cosAlpha};
        // The beam passed in carries only the typed loads. The weight has to come from the page's
        // selfWeight flag; adding it to the spans as well would count it twice.
        const CheckOutcome on = RunCheck(sectionPage("100", "300", true),
                                         solveGeneral({"4", "3"}, loads), false, supports);
        std::vector<LoadRow> rows = loads;
        rows.push_back({"0", "q", c.typed, "0", "4", ""});
        rows.push_back({"1", "q", c.typed, "0", "3", ""});
        const CheckOutcome typed = RunCheck(sectionPage("100", "300", false),
                                            solveGeneral({"4", "3"}, rows), false, supports);
        ASSERT_FALSE(on.failure);
        ASSERT_FALSE(typed.failure);
        EXPECT_EQ(on.check.MaxM, typed.check.MaxM);
        EXPECT_EQ(on.check.MaxQ, typed.check.MaxQ);
        EXPECT_EQ(on.check.f, typed.check.f);
        EXPECT_EQ(on.check.sigma, typed.check.sigma);
        ASSERT_TRUE(on.bearing && typed.bearing);
        ASSERT_EQ(on.bearing->supports.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(on.bearing->supports[i].R, typed.bearing->supports[i].R) << i;
        const std::string line =
            std::string("Собственный вес балки: q = ") + c.typed + " кг/мп, учтен в расчете.";
        std::vector<std::string> shortOn = texts(on.shortText);
        std::vector<std::string> longOn = texts(on.longText);
        // The loop goes over pointers so that erase changes shortOn and longOn themselves, not
        // copies.
        for (std::vector<std::string>* t : {&shortOn, &longOn}) {
            auto at = std::find(t->begin(), t->end(), line);
            // This has to stop the test before the erase, since erasing at end() is undefined.
            ASSERT_NE(at, t->end());
            t->erase(at);
        }
        EXPECT_EQ(shortOn, texts(typed.shortText));
        EXPECT_EQ(longOn, texts(typed.longText));
    }
}

// Every section of a selection carries its own weight: its verdicts are those of a check of
// that section with the weight on, and a light beam that every section carries without the
// weight loses the smallest ones with it.
TEST(SelfWeight, SelectionChecksEachSectionWithItsOwnWeight) {
    // The applied load is kept small so that the weight matters: a 100 x 300 section adds 13.86
    // kg/m to the 30, nearly half as much again.
    const std::vector<TProlet> beam = solveGeneral({"6"}, {{"0", "q", "30", "0", "6", ""}});
    const SelectionOutcome on = RunSelection(sectionPage("", "", true), beam, false);
    ASSERT_FALSE(on.failure);
    int checked = 0;
    for (const auto& row : on.assortment)
        for (const TSech& s : row) {
            if (int(s.height) % 100 != 0) // a few sections of every width
                continue;
            // The strings behind both c_str() calls are temporaries that live until the end of
            // this whole statement, so the pointers hold through the RunCheck call.
            const CheckOutcome c =
                RunCheck(sectionPage(std::to_string(int(s.width)).c_str(),
                                     std::to_string(int(s.height)).c_str(), true),
                         beam, false);
            ASSERT_FALSE(c.failure) << s.width << "x" << s.height;
            EXPECT_EQ(s.bendingOk, c.check.bendingOk) << s.width << "x" << s.height;
            EXPECT_EQ(s.shearOk, c.check.shearOk) << s.width << "x" << s.height;
            EXPECT_EQ(s.stabilityOk, c.check.stabilityOk) << s.width << "x" << s.height;
            EXPECT_EQ(s.deflectionOk, c.check.deflectionOk) << s.width << "x" << s.height;
            ++checked;
        }
    // Guards the filter above: if no height were a multiple of 100, the loop would compare nothing
    // and still pass.
    EXPECT_GT(checked, 3);
    const SelectionOutcome off = RunSelection(sectionPage("", "", false), beam, false);
    ASSERT_FALSE(off.failure);
    bool someDiffer = false;
    // Both runs use the same page apart from the weight, so a cell [r][i] is taken to be the same
    // section in each. One deflection verdict that differs, in either direction, is enough.
    for (std::size_t r = 0; r < on.assortment.size(); ++r)
        for (std::size_t i = 0; i < on.assortment[r].size(); ++i)
            someDiffer |= on.assortment[r][i].deflectionOk != off.assortment[r][i].deflectionOk;
    EXPECT_TRUE(someDiffer);
}
