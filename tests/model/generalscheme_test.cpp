#include "bendingline.h"
#include "generalscheme.h"
#include "randombeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace plankora;

namespace {

LoadRow full(int span, const std::string& q, const std::string& L) {
    return {std::to_string(span), "q", q, "0", L, ""};
}
LoadRow partial(int span, const std::string& q, const std::string& x, const std::string& s) {
    return {std::to_string(span), "q", q, x, s, ""};
}
LoadRow force(int span, const std::string& F, const std::string& x) {
    return {std::to_string(span), "F", F, x, "", ""};
}

// A solution with the texts its notes stand for.
struct Solved : GeneralSolution {
    std::vector<std::string> noteTexts;
};

Solved solve(const GeneralSchemeInput& in) {
    auto r = SolveGeneralScheme(in);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    Solved out;
    if (r.ok())
        static_cast<GeneralSolution&>(out) = *r;
    out.noteTexts = NoteTexts(out, in.loads);
    return out;
}

Solved solve(std::vector<std::string> spans, int left, int right, std::vector<LoadRow> loads,
             char sep = ',') {
    return solve(GeneralSchemeInput{std::move(spans), left, right, std::move(loads), sep});
}

// Moment at x in a solved span, by linear interpolation between sample points.
double momentAt(const TProlet& p, double x) {
    for (std::size_t i = 1; i < p.sampleX.size(); ++i)
        if (x <= p.sampleX[i] + 1e-6) {
            double t = (x - p.sampleX[i - 1]) / (p.sampleX[i] - p.sampleX[i - 1]);
            return p.sampleM[i - 1] + t * (p.sampleM[i] - p.sampleM[i - 1]);
        }
    return p.sampleM.back();
}

} // namespace

TEST(GeneralScheme, SimplySupportedSpanUnderFullLoad) {
    auto s = solve({"6"}, supHinge, supHinge, {full(0, "100", "6")});
    ASSERT_EQ(s.prolets.size(), 1u);
    const TProlet& p = s.prolets[0];
    EXPECT_EQ(p.kind, skHingedHinged);
    EXPECT_FLOAT_EQ(p.MLeft, 0);
    EXPECT_FLOAT_EQ(p.MRight, 0);
    EXPECT_NEAR(p.sampleQLeft.front(), 300, 1e-3);
    EXPECT_NEAR(p.sampleQLeft.back(), -300, 1e-3);
    EXPECT_NEAR(p.xExtr, 3, 1e-4);
    EXPECT_NEAR(p.MExtr, 450, 1e-2);
    EXPECT_NEAR(s.MaxM, 450, 1e-2);
    EXPECT_NEAR(s.MaxQ, 300, 1e-3);
    EXPECT_EQ(s.noteTexts[0], "Участок 1");
    EXPECT_FALSE(s.someLoadsIgnored);
    // sample points: 0, 0.1, ... , 6 with the ends exact
    EXPECT_EQ(p.sampleX.front(), 0.0f);
    EXPECT_NEAR(p.sampleX.back(), 6.0f, 1e-4);
    EXPECT_EQ(p.sampleX.size(), 61u);
    EXPECT_EQ(p.sampleQRight.size(), p.sampleX.size() + 1);
    EXPECT_EQ(p.sampleM.size(), p.sampleX.size());
}

// End and interior moments of textbook beams under load (kg, m).
TEST(GeneralScheme, MatchesTextbookBeams) {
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
TEST(GeneralScheme, SamplesFollowTheStaticsOfTheirSpan) {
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

TEST(GeneralScheme, CantileversAndTheirTipLoads) {
    { // fixed-free span with F inside: moment -F x at the wall, zero beyond the load
        auto s = solve({"3"}, supFixed, supConsole, {force(0, "100", "2")});
        const TProlet& p = s.prolets[0];
        EXPECT_EQ(p.kind, skFixedFree);
        EXPECT_NEAR(p.MLeft, -200, 1e-3);
        EXPECT_NEAR(p.sampleQLeft.front(), 100, 1e-3);
        EXPECT_NEAR(p.sampleQLeft.back(), 0, 1e-3);
        EXPECT_NEAR(momentAt(p, 2.5), 0, 1e-3);
    }
    { // a balcony's edge load at the free tip counts, the shear steps there
        auto s = solve({"1,5"}, supFixed, supConsole, {force(0, "100", "1,5")});
        const TProlet& p = s.prolets[0];
        EXPECT_EQ(s.noteTexts[0], "Участок 1");
        EXPECT_NEAR(p.MLeft, -150, 1e-3);
        EXPECT_NEAR(s.MaxM, 150, 1e-3);
        EXPECT_NEAR(s.MaxQ, 100, 1e-3);
        EXPECT_NEAR(p.sampleQLeft.back(), 0, 1e-3);
        EXPECT_NEAR(p.sampleQRight[p.sampleX.size() - 1], 0, 1e-3);
    }
    { // left cantilever with its tip load at x = 0, over a hinged span
        auto s = solve({"2", "5"}, supConsole, supHinge, {force(0, "100", "0")});
        EXPECT_EQ(s.noteTexts[0], "Участок 1");
        EXPECT_EQ(s.prolets[0].kind, skFreeFixed);
        EXPECT_EQ(s.prolets[1].kind, skFixedHinged);
        EXPECT_NEAR(s.prolets[0].MRight, -200, 1e-3);
        EXPECT_NEAR(s.prolets[1].MLeft, -200, 1e-3);
        EXPECT_NEAR(s.prolets[0].sampleQRight.front(), -100, 1e-3); // the step at the tip
        EXPECT_NEAR(s.MaxQ, 100, 1e-3);
    }
    { // cantilever moment carried over the interior support
        auto s =
            solve({"2", "5"}, supConsole, supHinge, {full(0, "100", "2"), full(1, "100", "5")});
        EXPECT_NEAR(s.prolets[0].MRight, -200, 1e-3);
        EXPECT_NEAR(s.prolets[1].MLeft, -200, 1e-3);
    }
}

TEST(GeneralScheme, LoadDistributionAndNotes) {
    auto s = solve({"3"}, supHinge, supHinge,
                   {force(0, "10", "0"),
                    force(0, "10", "3"),
                    force(0, "10", "0,0001"),
                    partial(0, "10", "1", "2"),
                    partial(0, "10", "2", "1,5"),
                    {"0", "M", "1", "1", "", "прежняя"},
                    force(0, "10", "1,5")});
    const std::vector<std::string> notes = {"не учтена", "не учтена", "не учтена", "Участок 1",
                                            "не учтена", "прежняя",   "Участок 1"};
    EXPECT_EQ(s.noteTexts, notes);
    EXPECT_TRUE(s.someLoadsIgnored);
    EXPECT_EQ(s.prolets[0].loadsF.size(), 1u);
    EXPECT_EQ(s.prolets[0].loadsQ.size(), 1u);

    // typed "2,2" + "1,1" on a span typed "3,3" fits whatever the float sum does
    auto fit = solve({"3,3"}, supHinge, supHinge, {partial(0, "100", "2,2", "1,1")});
    EXPECT_EQ(fit.noteTexts[0], "Участок 1");
    EXPECT_FALSE(fit.someLoadsIgnored);
}

TEST(GeneralScheme, LoadOfAMissingSpanCountsOnceTheSpanExists) {
    auto s = solve({"3", "3", "3"}, supHinge, supHinge, {force(5, "10", "1")});
    EXPECT_EQ(s.noteTexts[0], "не учтена");
    EXPECT_TRUE(s.someLoadsIgnored);
    s = solve({"3", "3", "3", "3", "3", "3"}, supHinge, supHinge, {force(5, "10", "1")});
    EXPECT_EQ(s.noteTexts[0], "Участок 6");
    EXPECT_FALSE(s.someLoadsIgnored);
}

TEST(GeneralScheme, RefusedConfigurationsKeepTheNotes) {
    struct Case {
        int spans, left, right;
    } cases[] = {{0, supHinge, supHinge},
                 {1, supHinge, supConsole},
                 {1, supConsole, supHinge},
                 {1, supConsole, supConsole},
                 {2, supConsole, supConsole}};
    for (const auto& c : cases) {
        std::vector<std::string> spans(static_cast<std::size_t>(c.spans), "3");
        auto s = solve(spans, c.left, c.right, {{"0", "F", "10", "1", "", "старая"}});
        EXPECT_TRUE(s.refused) << c.spans << c.left << c.right;
        EXPECT_EQ(s.noteTexts[0], "старая");
        EXPECT_EQ(s.prolets.size(), static_cast<std::size_t>(c.spans));
        for (const auto& p : s.prolets)
            EXPECT_TRUE(p.sampleM.empty() && p.loadsF.empty());
    }
    EXPECT_FALSE(solve({"3"}, supFixed, supConsole, {}).refused);
    EXPECT_FALSE(solve({"3", "3", "3"}, supConsole, supConsole, {}).refused);
}

// Every configuration that is never solved and has a span is a mechanism, and no other
// one is: the design check tells it from the spans alone.
TEST(GeneralScheme, MechanismsAreToldFromTheSpansOfASolve) {
    for (int spans = 1; spans <= 3; ++spans)
        for (int left : {supHinge, supFixed, supConsole})
            for (int right : {supHinge, supFixed, supConsole}) {
                SCOPED_TRACE(::testing::Message() << spans << " spans " << left << right);
                std::vector<std::string> texts(static_cast<std::size_t>(spans), "3");
                auto s = solve(texts, left, right, {{"0", "q", "100", "0", "3", ""}});
                EXPECT_EQ(IsGeometricallyChangeable(s.prolets),
                          IsRefusedConfiguration(spans, left, right));
            }
    EXPECT_FALSE(IsGeometricallyChangeable({}));
}

TEST(GeneralScheme, ErrorsNameTheCauseAndNeverDivideByZero) {
    struct Case {
        std::vector<std::string> spans;
        std::vector<LoadRow> loads;
        std::string message;
    } cases[] = {
        {{"6", "x"}, {}, "\"x\" не является правильным числом."},
        {{"0"}, {}, "Длина участка 1 должна быть больше нуля."},
        {{"3", "-2"}, {}, "Длина участка 2 должна быть больше нуля."},
        {{"3"}, {force(0, "1O0", "1")}, "\"1O0\" не является правильным числом."},
        {{"3"}, {partial(0, "100", "1", "")}, "\"\" не является правильным числом."},
        {{"3"}, {{"a", "F", "1", "1", "", ""}}, "\"a\" не является правильным числом."},
        {{"1001"}, {}, "Длина участка 1 больше 1000 м: такая схема не рассчитывается."},
        {{"900"},
         {full(0, "3e38", "900")},
         "Расчет невозможен: при вычислении усилий получено нечисловое значение."},
        // a lifting block between two others: the end values and the moment at the last zero
        // of the shear stay finite, the hogging moment over the lifting block does not
        {{"10"},
         {partial(0, "5e37", "3", "1"), partial(0, "-1,5e38", "4", "2"),
          partial(0, "5e37", "6", "4")},
         "Расчет невозможен: при вычислении усилий получено нечисловое значение."},
    };
    for (const auto& c : cases) {
        auto r = SolveGeneralScheme({c.spans, supHinge, supHinge, c.loads, ','});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().message, c.message);
    }
    // a load of zero length at the restrained end of a propped span adds nothing
    auto s = solve({"4"}, supFixed, supHinge, {partial(0, "100", "0", "0")});
    EXPECT_EQ(s.prolets[0].MLeft, 0.0f);
    EXPECT_EQ(s.MaxM, 0.0f);
    auto m = solve({"4"}, supHinge, supFixed, {partial(0, "100", "4", "0")});
    EXPECT_EQ(m.prolets[0].MRight, 0.0f);
}

// With upward loads a span can have several points of zero shear, each a peak of the moment
// that may lie between sample points: all of them count, not only the last.
TEST(GeneralScheme, EveryZeroShearPointCountsForTheMaxima) {
    // 0,6 m span, 69 kg/m down over [0,11; 0,48], 91 kg/m up over [0,21; 0,48]: the moment
    // peaks at +0,3255 kg*m (x = 0,1467) and -0,2455 kg*m (x = 0,4084), the same either way round
    const std::vector<LoadRow> loads = {partial(0, "-91", "0,21", "0,27"),
                                        partial(0, "69", "0,11", "0,37")};
    const std::vector<LoadRow> mirrored = {partial(0, "-91", "0,12", "0,27"),
                                           partial(0, "69", "0,12", "0,37")};
    for (const auto& rows : {loads, mirrored}) {
        const Solved s = solve({"0,6"}, supHinge, supHinge, rows);
        EXPECT_NEAR(s.MaxM, 0.32549, 1e-4);
        EXPECT_NEAR(s.MaxMPos, 0.32549, 1e-4);
        EXPECT_NEAR(s.MaxMNeg, 0.24547, 1e-4);
        EXPECT_EQ(s.prolets[0].MPosAbs, s.MaxMPos);
    }

    // random beams with loads of both signs against their statics at a fine step
    std::mt19937 gen(33);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    for (int beamNo = 0; beamNo < 400; ++beamNo) {
        const Solved s =
            solve(plankora::testing::SchemeInput(plankora::testing::DrawRandomBeam(pick, {})));
        double scale = 0;
        for (const TProlet& p : s.prolets) {
            double span = std::fabs(p.MLeft) + std::fabs(p.MRight);
            for (const TDF& f : p.loadsF)
                span += std::fabs(f.F) * p.L;
            for (const TLL& q : p.loadsQ)
                span += std::fabs(q.q) * q.s * p.L;
            scale = std::max(scale, span);
        }
        const auto range = plankora::testing::StaticMomentRange(s.prolets);
        const double tol = 2e-6 * scale + 1e-6;
        EXPECT_NEAR(s.MaxMPos, range.positive, tol) << "beam " << beamNo;
        EXPECT_NEAR(s.MaxMNeg, -range.negative, tol) << "beam " << beamNo;
        EXPECT_EQ(s.MaxM, std::max(s.MaxMPos, s.MaxMNeg));
    }
}

// An upward point load lifts the shear in one step: the value right of it is the largest the
// beam carries, and the maximum must not miss it because the next sample already lies on a
// downward block.
TEST(GeneralScheme, ShearRightOfAnUpwardPointLoadCountsForTheMaximum) {
    // 2 m span, 1000 kg up at 1 m, 10000 kg/m down over [1; 1,1]: the shear is -25 kg left of
    // 1 m, 975 kg right of it and -25 kg again from 1,1 m on
    const Solved s =
        solve({"2"}, supHinge, supHinge, {force(0, "-1000", "1"), partial(0, "10000", "1", "0,1")});
    const TProlet& p = s.prolets[0];
    const auto at = std::find_if(p.sampleX.begin(), p.sampleX.end(),
                                 [](float x) { return std::fabs(x - 1) < 1e-4; });
    ASSERT_NE(at, p.sampleX.end());
    const auto i = std::size_t(at - p.sampleX.begin());
    EXPECT_NEAR(p.sampleQLeft[i], -25, 1e-3);
    EXPECT_NEAR(p.sampleQRight[i], 975, 1e-3);
    EXPECT_NEAR(s.MaxQ, 975, 1e-3);
}

TEST(GeneralScheme, ManySpansStayStable) {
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

TEST(GeneralScheme, SamplePointsIncludeLoadEdgesAndMergeCloseOnes) {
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

TEST(GeneralScheme, PointDecimalSeparator) {
    auto s = solve({"2.5"}, supHinge, supHinge, {full(0, "80", "2.5")}, '.');
    EXPECT_NEAR(s.MaxM, 80 * 2.5 * 2.5 / 8, 1e-3);
}
