#include "beams.h"
#include "selfweight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plankora;
using namespace plankora::testing;

// 1.1 * 420 kg/m3 * 0.1 m * 0.3 m = 13.86 kg/m
TEST(SelfWeight, LoadOfTheSection) {
    EXPECT_NEAR(SelfWeightLoad(10, 30), 13.86, 1e-9);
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
        std::vector<TProlet> added = solveGeneral(c.spans, c.loads, c.left, c.right);
        ASSERT_TRUE(AddSelfWeight(added, 13.86f, false).ok());
        std::vector<LoadRow> rows = c.loads;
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
