#include "generalsolve.h"
#include "randombeam.h"
#include "reactions.h"
#include "simplescheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace plankora;
using namespace plankora::testing;

namespace {

// Resultant (kg, downward positive) and its moment about the left end (kg*m) of the loads the
// solve counted, with the sum of their magnitudes as the scale of rounding.
struct LoadTotals {
    double F = 0, M = 0, scale = 0;
};

LoadTotals countedLoads(const std::vector<TProlet>& prolets) {
    LoadTotals t;
    double start = 0;
    for (const TProlet& p : prolets) {
        for (const TDF& c : p.loadsF) {
            t.F += c.F;
            t.M += double(c.F) * (start + c.x);
            t.scale += std::fabs(c.F);
        }
        for (const TLL& w : p.loadsQ) {
            const double resultant = double(w.q) * w.s;
            t.F += resultant;
            t.M += resultant * (start + w.x + w.s / 2.0);
            t.scale += std::fabs(resultant);
        }
        start += p.L;
    }
    return t;
}

} // namespace

// Thousands of random beams: the reactions carry every counted load and balance its moment,
// and each equals the jump of the sampled shear at its node.
TEST(SupportReactions, BalanceTheLoadsOfRandomBeams) {
    std::mt19937 gen(20261217);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    for (int trial = 0; trial < 3000; ++trial) {
        const Solved s = solve(SchemeInput(DrawRandomBeam(pick, {})));
        SCOPED_TRACE(trial);
        ASSERT_FALSE(s.refused);
        const LoadTotals loads = countedLoads(s.prolets);
        double length = 0;
        for (const TProlet& p : s.prolets)
            length += p.L;
        double R = 0, M = 0;
        for (const SupportReaction& r : s.reactions) {
            ASSERT_NE(s.nodeKinds[std::size_t(r.node)], nkFree);
            R += r.R;
            M += double(r.R) * r.x;
            if (r.fixed) // the support's moment on the beam, counterclockwise
                M += r.node == 0 ? -double(r.M) : double(r.M);
            const std::size_t n = std::size_t(r.node);
            const double right = n < s.prolets.size() ? s.prolets[n].sampleQRight[0] : 0.0;
            const double left = n > 0 ? double(s.prolets[n - 1].sampleQLeft.back()) : 0.0;
            EXPECT_NEAR(r.R, right - left, 1e-5 * loads.scale + 1e-3);
        }
        std::size_t supported = 0;
        for (std::int32_t k : s.nodeKinds)
            supported += k != nkFree;
        EXPECT_EQ(s.reactions.size(), supported);
        EXPECT_NEAR(R, loads.F, 1e-5 * loads.scale + 1e-3);
        EXPECT_NEAR(M, loads.M, 1e-5 * loads.scale * length + 1e-3);
    }
}

TEST(SupportReactions, TextbookBeams) {
    struct Expected {
        std::int32_t node;
        float x, R;
        bool fixed;
        float M;
    };
    struct Case {
        const char* name;
        std::vector<std::string> spans;
        int left, right;
        std::vector<LoadRow> loads;
        std::vector<Expected> reactions;
    } cases[] = {
        // two equal spans under full q = 100 kg/m, L = 6 m: 3/8 qL, 10/8 qL, 3/8 qL
        {"two-span continuous",
         {"6", "6"},
         supHinge,
         supHinge,
         {full(0, "100", "6"), full(1, "100", "6")},
         {{0, 0, 225, false, 0}, {1, 6, 750, false, 0}, {2, 12, 225, false, 0}}},
        // propped cantilever: 5/8 qL at the fixed end with -qL^2/8, 3/8 qL at the hinge
        {"fixed-hinged",
         {"6"},
         supFixed,
         supHinge,
         {full(0, "100", "6")},
         {{0, 0, 375, true, -450}, {1, 6, 225, false, 0}}},
        {"hinged-fixed",
         {"6"},
         supHinge,
         supFixed,
         {full(0, "100", "6")},
         {{0, 0, 225, false, 0}, {1, 6, 375, true, -450}}},
        // a point load right beside a support goes almost wholly into it
        {"point load at the support",
         {"2"},
         supHinge,
         supHinge,
         {force(0, "1000", "0,001")},
         {{0, 0, 999.5f, false, 0}, {1, 2, 0.5f, false, 0}}},
        // a cantilever with a point load at its free tip: no reaction at the tip
        {"cantilever tip load",
         {"2"},
         supFixed,
         supConsole,
         {force(0, "100", "2")},
         {{0, 0, 100, true, -200}}},
        // left cantilever 2 m and span 6 m under q = 100: the inner support takes the
        // cantilever's 200 kg and half the span less the cantilever moment's share
        {"cantilever and span",
         {"2", "6"},
         supConsole,
         supHinge,
         {full(0, "100", "2"), full(1, "100", "6")},
         {{1, 2, 200 + 300 + 200.0f / 6, false, 0}, {2, 8, 300 - 200.0f / 6, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Solved s = solve(c.spans, c.left, c.right, c.loads);
        ASSERT_EQ(s.reactions.size(), c.reactions.size());
        for (std::size_t i = 0; i < c.reactions.size(); ++i) {
            const SupportReaction& r = s.reactions[i];
            const Expected& e = c.reactions[i];
            EXPECT_EQ(r.node, e.node) << i;
            EXPECT_FLOAT_EQ(r.x, e.x) << i;
            EXPECT_NEAR(r.R, e.R, 0.01) << i;
            EXPECT_EQ(r.fixed, e.fixed) << i;
            EXPECT_NEAR(r.M, e.M, 0.01) << i;
        }
    }
}

TEST(SupportReactions, RefusedSchemeHasNone) {
    EXPECT_TRUE(solve({"6"}, supHinge, supConsole, {full(0, "100", "6")}).reactions.empty());
}

// A rafter at 30 degrees, 6 m projection, 100 kg/m2 on a 1 m step: 75 kg/m across the axis
// on 6.9282 m gives 259.81 kg across the axis at each support, 300 kg vertical; the two-span
// scheme puts 10/8 of a span's load on the middle support.
TEST(SupportReactions, RafterAcrossTheAxisAndVertical) {
    struct Case {
        int scheme;
        std::array<std::string, 5> lengths;
        std::vector<float> across, vertical;
    } cases[] = {
        {1, {"", "6", "", "", ""}, {259.81f, 259.81f}, {300, 300}},
        {4, {"", "6", "6", "", ""}, {194.86f, 649.52f, 194.86f}, {225, 750, 225}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        SimplePageTexts page;
        page.scheme = c.scheme;
        page.enabled = SimpleEnabledFields(c.scheme);
        page.lengths = c.lengths;
        page.angle = "30";
        page.load = "100";
        page.beamStep = "1";
        const SimpleSolution s = SolveSimpleScheme(page);
        ASSERT_EQ(s.outcome, SimpleOutcome::Solved);
        ASSERT_EQ(s.reactions.size(), c.across.size());
        ASSERT_EQ(s.verticalReactions.size(), c.vertical.size());
        for (std::size_t i = 0; i < c.across.size(); ++i) {
            EXPECT_NEAR(s.reactions[i].R, c.across[i], 0.01) << i;
            EXPECT_NEAR(s.verticalReactions[i], c.vertical[i], 0.01) << i;
        }
    }
}
