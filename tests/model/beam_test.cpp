#include "beam.h"

#include <gtest/gtest.h>

using namespace plankora;

TEST(NodeAndSpanKinds, FollowTheEndSupports) {
    struct Case {
        int spans, left, right;
        std::vector<std::int32_t> nodes;
        std::vector<std::int32_t> kinds;
    } cases[] = {
        {0, supHinge, supHinge, {nkHinge}, {}},
        {0, supConsole, supFixed, {nkFree}, {}}, // left rules first
        {1, supFixed, supConsole, {nkFixed, nkFree}, {skFixedFree}},
        {1, supConsole, supFixed, {nkFree, nkFixed}, {skFreeFixed}},
        {1, supHinge, supHinge, {nkHinge, nkHinge}, {skHingedHinged}},
        {1, supHinge, supConsole, {nkHinge, nkFree}, {skNone}},
        {2, supHinge, supHinge, {nkHinge, nkInner, nkHinge}, {skHingedFixed, skFixedHinged}},
        {3,
         supConsole,
         supConsole,
         {nkFree, nkInner, nkInner, nkFree},
         {skFreeFixed, skFixedFixed, skFixedFree}},
    };
    for (const auto& c : cases) {
        auto nodes = NodeKinds(c.spans, c.left, c.right);
        EXPECT_EQ(nodes, c.nodes) << c.spans << " " << c.left << " " << c.right;
        std::vector<std::int32_t> kinds;
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
            kinds.push_back(SpanKindOf(nodes[i], nodes[i + 1]));
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST(LoadFit, PartialLoadsWithinATenthOfAMillimetreFit) {
    EXPECT_TRUE(DistributedLoadFits(1, 2, 3));
    // typed "2,2" + "1,1" on "3,3": the float sum lands just above 3.3
    EXPECT_TRUE(DistributedLoadFits(2.2f, 1.1f, 3.3f));
    EXPECT_TRUE(DistributedLoadFits(0, 3.3f, 3.3f));
    EXPECT_FALSE(DistributedLoadFits(2.3, 1.1, 3.3));
    EXPECT_FALSE(DistributedLoadFits(0, 3.3002, 3.3));
}

TEST(LoadFit, PointLoadsInsideOrAtAFreeTip) {
    struct Case {
        double x, L;
        std::int32_t kind;
        bool fits;
    } cases[] = {
        {3, 6, skHingedHinged, true},      {0, 6, skHingedHinged, false},
        {6, 6, skHingedHinged, false},     {0.0001, 6, skHingedHinged, false},
        {0.0002, 6, skHingedHinged, true}, {6, 6, skFixedFree, true},
        {0, 6, skFixedFree, false},        {0, 2, skFreeFixed, true},
        {0.0001, 2, skFreeFixed, true},    {2, 2, skFreeFixed, false},
        {6.1, 6, skFixedFree, false},      {-0.00005, 2, skFreeFixed, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointLoadFits(c.x, c.L, c.kind), c.fits) << c.x << " " << c.L << " " << c.kind;
}

TEST(SpanNote, CountsFromOne) {
    EXPECT_EQ(SpanNote(0), "Участок 1");
    EXPECT_EQ(SpanNote(11), "Участок 12");
}
