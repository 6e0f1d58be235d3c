#include "bendingline.h"
#include "generalscheme.h"
#include "generalsolve.h"
#include "randombeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace plankora;
using namespace plankora::testing;

namespace {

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

// The solve places every row once, in table order, for the picture as for the spans; a
// configuration that is never solved still places its rows, and there a row that is not
// read as numbers lies nowhere instead of failing the scheme.
TEST(GeneralScheme, EveryRowIsPlacedInTableOrder) {
    struct Placed {
        bool isLoad, point;
        int span;
        bool placed;
        float q, x, s;
    };
    struct Case {
        const char* name;
        std::vector<std::string> spans;
        int left, right;
        std::vector<LoadRow> rows;
        std::vector<Placed> placements;
    } cases[] = {
        {"solved",
         {"3", "4"},
         supHinge,
         supHinge,
         {force(1, "10", "1,5"),
          {"0", "M", "1", "1", "", "прежняя"},
          partial(0, "20", "1", "2"),
          force(0, "30", "0"),
          force(7, "40", "1")},
         {{true, true, 1, true, 10, 1.5f, 0},
          {false, false, -1, false, 0, 0, 0},
          {true, false, 0, true, 20, 1, 2},
          {true, true, 0, false, 30, 0, 0},
          {true, true, -1, false, 0, 0, 0}}},
        {"refused",
         {"3"},
         supHinge,
         supConsole,
         {force(0, "50", "1,5"), partial(0, "1x0", "0", "1"), partial(0, "20", "0,5", "9")},
         {{true, true, 0, true, 50, 1.5f, 0},
          {false, false, -1, false, 0, 0, 0},
          {true, false, 0, false, 20, 0.5f, 9}}},
        {"no spans",
         {},
         supHinge,
         supHinge,
         {force(0, "10", "1")},
         {{true, true, -1, false, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Solved s = solve(c.spans, c.left, c.right, c.rows);
        ASSERT_EQ(s.placements.size(), c.rows.size());
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            SCOPED_TRACE(k);
            const LoadPlacement& got = s.placements[k];
            const Placed& want = c.placements[k];
            EXPECT_EQ(got.isLoad, want.isLoad);
            EXPECT_EQ(got.point, want.point);
            EXPECT_EQ(got.span, want.span);
            EXPECT_EQ(got.placed, want.placed);
            if (want.span >= 0) {
                EXPECT_EQ(got.load.q, want.q);
                EXPECT_EQ(got.load.x, want.x);
                EXPECT_EQ(got.load.s, want.s);
            }
        }
    }
    // where the scheme is solved, a row that is not a number is the scheme's error
    EXPECT_FALSE(
        SolveGeneralScheme({{"3"}, supFixed, supConsole, {partial(0, "1x0", "0", "1")}, ','}));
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

TEST(GeneralScheme, PointDecimalSeparator) {
    auto s = solve({"2.5"}, supHinge, supHinge, {full(0, "80", "2.5")}, '.');
    EXPECT_NEAR(s.MaxM, 80 * 2.5 * 2.5 / 8, 1e-3);
}
