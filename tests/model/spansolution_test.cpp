// The span solution under both schemes, driven through the general scheme: end moments of
// textbook beams, samples against the statics of each span, sample points and long beams.

#include "generalsolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace plankora;
using namespace plankora::testing;

// End and interior moments of textbook beams under load (kg, m).
TEST(SolveSpans, MatchesTextbookBeams) {
    const double q = 100, L = 4;
    { // two equal spans: support moment -qL^2/8, 5/8 qL beside the support
        auto s = solve({"4", "4"}, supHinge, supHinge, {full(0, "100", "4"), full(1, "100", "4")});
        EXPECT_NEAR(s.prolets[0].MRight, -q * L * L / 8, 1e-3);
        EXPECT_NEAR(s.prolets[1].MLeft, -q * L * L / 8, 1e-3);
        EXPECT_NEAR(s.MaxQ, 5.0 / 8 * q * L, 1e-3);
        EXPECT_NEAR(s.MaxMNeg, q * L * L / 8, 1e-3);
        EXPECT_NEAR(s.MaxMPos, 9.0 / 128 * q * L * L, 1e-2);
    }
    { // three equal spans: support moments -0.1 qL^2, end-span maximum 0.08 qL^2
        auto s = solve({"4", "4", "4"}, supHinge, supHinge,
                       {full(0, "100", "4"), full(1, "100", "4"), full(2, "100", "4")});
        EXPECT_NEAR(s.prolets[0].MRight, -0.1 * q * L * L, 1e-2);
        EXPECT_NEAR(s.prolets[2].MLeft, -0.1 * q * L * L, 1e-2);
        EXPECT_NEAR(s.prolets[0].MExtr, 0.08 * q * L * L, 1e-2);
        EXPECT_NEAR(s.prolets[1].MExtr, 0.025 * q * L * L, 1e-2);
        EXPECT_NEAR(s.prolets[1].MPosAbs, 0.08 * q * L * L, 1e-2); // running maximum
    }
    { // fixed both ends, point load at mid-span
        const double F = 1000;
        auto s = solve({"4"}, supFixed, supFixed, {force(0, "1000", "2")});
        const TProlet& p = s.prolets[0];
        EXPECT_NEAR(p.MLeft, -F * L / 8, 1e-2);
        EXPECT_NEAR(p.MRight, -F * L / 8, 1e-2);
        EXPECT_NEAR(p.xExtr, 2, 1e-4);
        EXPECT_NEAR(p.MExtr, F * L / 8, 1e-2);
    }
    { // propped cantilever, fixed left: -qL^2/8 at the wall, 9/128 qL^2 in the span
        auto s = solve({"4"}, supFixed, supHinge, {full(0, "100", "4")});
        EXPECT_EQ(s.prolets[0].kind, skFixedHinged);
        EXPECT_NEAR(s.prolets[0].MLeft, -q * L * L / 8, 1e-3);
        EXPECT_NEAR(s.prolets[0].MExtr, 9.0 / 128 * q * L * L, 1e-2);
        EXPECT_NEAR(s.prolets[0].xExtr, 5.0 / 8 * L, 1e-3);
    }
    { // mirrored
        auto s = solve({"4"}, supHinge, supFixed, {full(0, "100", "4")});
        EXPECT_NEAR(s.prolets[0].MRight, -q * L * L / 8, 1e-3);
        EXPECT_NEAR(s.prolets[0].xExtr, 3.0 / 8 * L, 1e-3);
    }
    { // fixed ends, partial block: exact fixed-end moments of a block load
        auto s = solve({"6"}, supFixed, supFixed, {partial(0, "200", "1", "2")});
        // by integration of q (L-t)^2 t / L^2 over [1, 3] and q t^2 (L-t) / L^2
        const double ML = 200.0 / 36 * (36 * (9 - 1) / 2.0 - 12 * (27 - 1) / 3.0 + (81 - 1) / 4.0);
        const double MR = 200.0 / 36 * (6 * (27 - 1) / 3.0 - (81 - 1) / 4.0);
        EXPECT_NEAR(s.prolets[0].MLeft, -ML, 1e-2);
        EXPECT_NEAR(s.prolets[0].MRight, -MR, 1e-2);
    }
}

// Every sample of a span against its statics computed load by load: with the span's own end
// moments, M(X) = MLeft + (MRight - MLeft) X / L + RA X - (moments of the loads left of X), and
// the shear on each side of X from the loads strictly left of it or reaching past it. The
// layouts put load starts, ends and point loads on one another, on the grid and on the ends.
TEST(SolveSpans, SamplesFollowTheStaticsOfTheirSpan) {
    struct Case {
        const char* what;
        std::vector<std::string> spans;
        int left, right;
        std::vector<LoadRow> loads;
    } cases[] = {
        {"a block ending where another starts and a force stands",
         {"4"},
         supHinge,
         supHinge,
         {partial(0, "100", "1", "1"), partial(0, "50", "2", "1,5"), force(0, "300", "2")}},
        {"overlapping blocks, a zero-length block, a force on a block's start",
         {"5"},
         supFixed,
         supHinge,
         {partial(0, "80", "0,5", "3"), partial(0, "120", "1,5", "1"), partial(0, "500", "2", "0"),
          force(0, "200", "1,5"), full(0, "40", "5")}},
        {"loads on grid points of a continuous beam with a free left tip",
         {"1,5", "4,2", "3"},
         supConsole,
         supFixed,
         {force(0, "150", "0"), partial(0, "60", "0", "0,7"), partial(1, "90", "0,3", "3,9"),
          force(1, "400", "2,1"), force(1, "100", "2,1"), partial(2, "200", "2,9", "0,1")}},
        {"a free right tip with a force at its end",
         {"3", "2"},
         supHinge,
         supConsole,
         {full(0, "100", "3"), partial(1, "70", "0,5", "1,5"), force(1, "250", "2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Solved s = solve(c.spans, c.left, c.right, c.loads);
        ASSERT_FALSE(s.refused);
        for (const TProlet& p : s.prolets) {
            const double L = p.L;
            double RA = 0, total = 0;
            for (const TLL& w : p.loadsQ) {
                RA += double(w.q) * w.s * (L - w.x - w.s / 2.0) / L;
                total += double(w.q) * w.s;
            }
            for (const TDF& f : p.loadsF) {
                RA += double(f.F) * (L - f.x) / L;
                total += f.F;
            }
            const double V = (double(p.MRight) - p.MLeft) / L;
            // shear and moment at X from the loads that start left of `edge` (X moved a tenth
            // of a millimetre to one side): a block reaching past the edge acts up to X
            auto statics = [&](double X, double edge) {
                double Q = RA + V, M = p.MLeft + V * X + RA * X;
                for (const TLL& w : p.loadsQ) {
                    if (!(w.x < edge))
                        continue;
                    const double len = edge > double(w.x) + w.s ? double(w.s) : X - w.x;
                    Q -= w.q * len;
                    M -= w.q * len * (X - w.x - len / 2);
                }
                for (const TDF& f : p.loadsF)
                    if (f.x < edge) {
                        Q -= f.F;
                        M -= f.F * (X - f.x);
                    }
                return std::pair{Q, M};
            };
            const double scale = 1 + total + std::fabs(p.MLeft) + std::fabs(p.MRight) + total * L;
            const std::size_t n = p.sampleX.size();
            for (std::size_t i = 1; i + 1 < n; ++i) {
                const double X = p.sampleX[i];
                const auto [QLeft, M] = statics(X, X - 0.0001);
                EXPECT_NEAR(p.sampleM[i], M, 1e-6 * scale) << "X = " << X;
                EXPECT_NEAR(p.sampleQLeft[i], QLeft, 1e-6 * scale) << "X = " << X;
                EXPECT_NEAR(p.sampleQRight[i], statics(X, X + 0.0001).first, 1e-6 * scale)
                    << "X = " << X;
            }
            // the ends: the end moments; right of the left end only a force at a free tip acts,
            // at the right end the whole load has
            EXPECT_EQ(p.sampleM.front(), p.MLeft);
            EXPECT_EQ(p.sampleM.back(), p.MRight);
            EXPECT_NEAR(p.sampleQRight.front(), statics(0, 0.0001).first, 1e-6 * scale);
            EXPECT_NEAR(p.sampleQLeft.back(), RA + V - total, 1e-6 * scale);
            EXPECT_EQ(p.sampleQRight.back(), p.sampleQLeft.back());
        }
    }
}

TEST(SolveSpans, ManySpansStayStable) {
    // 200 equal spans under a uniform load: inner supports tend to -qL^2/12
    std::vector<std::string> spans(200, "3");
    std::vector<LoadRow> loads;
    for (int i = 0; i < 200; ++i)
        loads.push_back(full(i, "100", "3"));
    auto s = solve(spans, supHinge, supHinge, loads);
    EXPECT_NEAR(s.prolets[100].MLeft, -100.0 * 9 / 12, 0.01);
    EXPECT_NEAR(s.prolets[0].MRight, -100.0 * 9 * 0.1057, 0.5); // end support of a long beam
    for (const auto& p : s.prolets)
        ASSERT_TRUE(std::isfinite(p.MLeft) && std::isfinite(p.MRight));
}

TEST(SolveSpans, SamplePointsIncludeLoadEdgesAndMergeCloseOnes) {
    auto s = solve({"0,05"}, supHinge, supHinge, {});
    EXPECT_EQ(s.prolets[0].sampleX, (std::vector<float>{0.0f, 0.05f}));
    auto t = solve({"1"}, supHinge, supHinge,
                   {force(0, "10", "0,35"), partial(0, "5", "0,20005", "0,33")});
    const auto& xs = t.prolets[0].sampleX;
    EXPECT_NE(std::find(xs.begin(), xs.end(), 0.35f), xs.end());
    EXPECT_TRUE(
        std::any_of(xs.begin(), xs.end(), [](float x) { return std::fabs(x - 0.53005) < 1e-6; }));
    EXPECT_EQ(std::find(xs.begin(), xs.end(), 0.20005f), xs.end()); // merged into the grid 0.2
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i] - xs[i - 1], 0.0001f);
}
