/*
 * Checks the deflection search, the sampled deflection line and the cubic solver against closed
 * formulas and against an independently computed bending line. Beams reach the checks in three
 * ways: written by hand with their end moments, solved from lengths and supports by SolveSpans, or
 * solved from text rows by SolveGeneralScheme. They then pass through deflectionOf,
 * expectMatchesOracle or expectLineMatches, which report failures through the test framework. A
 * deflection is only meaningful once a span's end moments fit its loads, so loads must be in place
 * before solving. Random tests use fixed seeds, so adding or reordering a draw changes the beams
 * that follow.
 */
#include "bendingline.h"
#include "deflection.h"
#include "generalscheme.h"
#include "randombeam.h"
#include "spansolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace plankora;
namespace support = plankora::testing;

namespace {

// With E = 1000 MPa and I = 1000 cm^4 the deflection in mm equals EJ*y in kg*m^3.
constexpr double kE = 1000.0;
// kE * kI is 1e6, which cancels the 1e6 in f = EJy * 1e6 / (E * I), the conversion worked through
// in the units test below. That conversion takes a kilogram of load as 10 N.
constexpr double kI = 1000.0;

// Nothing is solved here: the caller supplies end moments that belong to the loads, with hogging
// negative. For 100 kg/m on 6 m fixed at both ends that is -qL^2/12 = -300. A TDF holds force and
// position, a TLL intensity, start and length, with positions counted from the span's own left
// end.
TProlet span(std::int32_t kind, float L, float MLeft = 0, float MRight = 0,
             std::vector<TDF> forces = {}, std::vector<TLL> distributed = {}) {
    TProlet p;
    p.kind = kind;
    p.L = L;
    p.MLeft = MLeft;
    p.MRight = MRight;
    p.loadsF = std::move(forces);
    p.loadsQ = std::move(distributed);
    return p;
}

// A failed computation is recorded as a non-fatal failure and a default Deflection is returned, so
// the calling test goes on and may report follow-up mismatches.
Deflection deflectionOf(const std::vector<TProlet>& spans) {
    auto r = ComputeMaxDeflection(spans, kE, kI);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? *r : Deflection{};
}

// The result equals the largest deflection of an independent bending line, and that line really
// deflects that much where the result says.
void expectMatchesOracle(const std::vector<TProlet>& spans, const std::string& what) {
    const std::vector<support::BendingLine> lines = support::BeamLines(spans);
    const double expected = support::LargestDeflection(lines);
    const Deflection d = deflectionOf(spans);
    // The relative part covers single-precision rounding; the absolute 1e-6 keeps the check usable
    // when the beam hardly bends and the relative part shrinks to nothing.
    const double tol = 2e-5 * expected + 1e-6;
    EXPECT_NEAR(d.f, expected, tol) << what;
    // The span index must be proven in range before it is used on spans and lines below, hence
    // ASSERT instead of EXPECT. ASSERT needs a void function, so this helper cannot return the
    // deflection.
    ASSERT_GE(d.span, 0) << what;
    ASSERT_LT(d.span, int(spans.size())) << what;
    EXPECT_GE(d.x, 0.0f) << what;
    EXPECT_LE(d.x, spans[std::size_t(d.span)].L) << what;
    // The position is judged by the deflection found there, not by comparing coordinates, because
    // a symmetric beam has two equally good maxima. The absolute value is needed since the line is
    // signed while d.f is a magnitude.
    EXPECT_NEAR(std::fabs(support::DeflectionAt(lines[std::size_t(d.span)], d.x)), expected, tol)
        << what;
}

// A beam solved by the span solution from its lengths, supports and loads.
std::vector<TProlet> solvedBeam(const std::vector<float>& lengths, int left, int right,
                                const std::vector<std::vector<TDF>>& forces = {},
                                const std::vector<std::vector<TLL>>& distributed = {}) {
    // Span i lies between nodes i and i + 1, and its kind follows from the two node kinds. The
    // load lists may be shorter than the list of lengths; spans beyond their end simply stay
    // unloaded.
    const int n = int(lengths.size());
    const std::vector<std::int32_t> nodes = NodeKinds(n, left, right);
    std::vector<TProlet> spans;
    for (int i = 0; i < n; ++i) {
        TProlet p = span(SpanKindOf(nodes[std::size_t(i)], nodes[std::size_t(i) + 1]),
                         lengths[std::size_t(i)]);
        if (std::size_t(i) < forces.size())
            p.loadsF = forces[std::size_t(i)];
        if (std::size_t(i) < distributed.size())
            p.loadsQ = distributed[std::size_t(i)];
        spans.push_back(p);
    }
    // Works in place and supplies the end moments that span() left at zero, so it has to come
    // after the loads are attached. On failure the spans are still returned, with the failure
    // recorded.
    const Status s = SolveSpans(spans);
    EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().message);
    return spans;
}

TLL fullLoad(float q, float L) {
    return TLL{q, 0.0f, L};
}

} // namespace

// ---------------------------------------------------------------------------------------------

TEST(MaxDeflection, SingleSpanTextbookCases) {
    const float L = 6.0f;
    // These repeat the literals used in the spans of the table; changing a load there means
    // changing it here too. For the force at 4 of 6, b = 2 gives 1000 * 2 * 32^1.5 / (9 sqrt3 *
    // 6), about 3871, at sqrt(32 / 3) = 3.266 m.
    const double q = 100, F = 1000;
    struct Case {
        const char* what;
        TProlet p;
        double EJy;
        double x;
    } cases[] = {
        {"uniform load: 5qL^4/384 at mid-span, a root of the cubic slope",
         span(skHingedHinged, L, 0, 0, {}, {fullLoad(100, L)}), 5 * q * std::pow(L, 4) / 384,
         L / 2},
        {"force at mid-span: FL^3/48 there, a piece end",
         span(skHingedHinged, L, 0, 0, {{1000, 3}}), F * std::pow(L, 3) / 48, L / 2},
        {"equal forces at the thirds: 23FL^3/648 at mid-span, a root of a linear slope",
         span(skHingedHinged, L, 0, 0, {{1000, 2}, {1000, 4}}), 23 * F * std::pow(L, 3) / 648,
         L / 2},
        {"force at 4 of 6: Fb(L^2-b^2)^1.5/(9 sqrt3 L) at sqrt((L^2-b^2)/3)",
         span(skHingedHinged, L, 0, 0, {{1000, 4}}),
         F * 2 * std::pow(36.0 - 4, 1.5) / (9 * std::sqrt(3.0) * 6), std::sqrt((36.0 - 4) / 3)},
        {"fixed both ends, uniform load: qL^4/384 at mid-span",
         span(skFixedFixed, L, -300, -300, {}, {fullLoad(100, L)}), q * std::pow(L, 4) / 384,
         L / 2},
    };
    for (const Case& c : cases) {
        const Deflection d = deflectionOf({c.p});
        EXPECT_NEAR(d.f, c.EJy, 1e-5 * c.EJy) << c.what;
        EXPECT_EQ(d.span, 0) << c.what;
        // The position gets a much looser tolerance than the value: the line is flat at an
        // interior maximum, so a small shift in x hardly changes the deflection.
        EXPECT_NEAR(d.x, c.x, 1e-3) << c.what;
    }
}

TEST(MaxDeflection, UnitsAreMillimetresFromMegapascalsAndCentimetres) {
    // 6 m under 100 kg/m, section 100 x 300 mm (I = 22500 cm^4), E = 11200 MPa:
    // 5qL^4/384 = 1687.5 kg*m^3, so f = 1687.5e6 / (11200 * 22500) mm.
    auto r =
        ComputeMaxDeflection({span(skHingedHinged, 6, 0, 0, {}, {fullLoad(100, 6)})}, 11200, 22500);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->f, 1687.5e6 / (11200.0 * 22500.0), 1e-4);
    // 6.6964 mm times a load factor of 0.9 is 6.0268 mm, which is 6.03 to two decimals.
    EXPECT_NEAR(r->f * 0.9, 6.03, 0.005);
}

TEST(MaxDeflection, BreakPointsCloserThanTheToleranceMakeNoPieceOfTheirOwn) {
    // two forces 0.00005 m apart at mid-span act like one force of their sum there
    const Deflection d = deflectionOf({span(skHingedHinged, 6, 0, 0, {{500, 3}, {500, 3.00005f}})});
    // One force of 1000 kg at mid-span gives FL^3/48 = 4500. The position below may be off by
    // 1e-4, twice the gap between the forces, so the place of either force is accepted.
    EXPECT_NEAR(d.f, 1000.0 * 216 / 48, 1e-4 * 4500);
    EXPECT_NEAR(d.x, 3.0, 1e-4);
}

TEST(MaxDeflection, SymmetricForcesFindTheMidSpanMaximum) {
    // The slope of the middle piece is linear, but its x^2 coefficient rounds to a tiny
    // non-zero value for many positions: the quadratic's roots must still be found exactly.
    const float L = 3.3f;
    for (int step = 1; step < 33; ++step) {
        for (float F : {1.0f, 37.5f, 150.0f, 733.0f, 1250.0f}) {
            // The position is computed from the step number and not summed up, so rounding does
            // not build up. Its partner at L - a is symmetric only up to single-precision
            // rounding, and that is what leaves the tiny x^2 coefficient.
            const float a = 0.05f * float(step);
            const float b = L - a;
            if (!(b - a > 0.01f))
                continue;
            const double A = a;
            // Each of the two forces is F, giving F a (3L^2 - 4a^2) / 24. At a = 1.1, a third of
            // the span, this is 1.2755 F, the same as the 23FL^3/648 of the textbook case.
            const double expected = F * A * (3 * double(L) * L - 4 * A * A) / 24;
            const Deflection d = deflectionOf({span(skHingedHinged, L, 0, 0, {{F, a}, {F, b}})});
            EXPECT_NEAR(d.f, expected, 1e-5 * expected) << "F=" << F << " a=" << a;
            EXPECT_NEAR(d.x, L / 2, 1e-3) << "F=" << F << " a=" << a;
        }
    }
}

TEST(MaxDeflection, SingleCantilevers) {
    const float L = 3.0f;
    // The fixed-end moments in the table are load times arm with a minus sign: 200 * 3 * 1.5 = 900
    // for the uniform load, 500 * 3 = 1500 for the tip force and 500 * 1 = 500 for the force at 1
    // m.
    const double q = 200, F = 500;
    struct Case {
        const char* what;
        TProlet p;
        double EJy;
        float x;
    } cases[] = {
        {"fixed left, uniform load: qL^4/8 at the free end",
         span(skFixedFree, L, -900, 0, {}, {fullLoad(200, L)}), q * std::pow(L, 4) / 8, L},
        {"fixed right, uniform load: qL^4/8 at the free end",
         span(skFreeFixed, L, 0, -900, {}, {fullLoad(200, L)}), q * std::pow(L, 4) / 8, 0},
        {"fixed left, force at the free tip: FL^3/3", span(skFixedFree, L, -1500, 0, {{500, L}}),
         F * std::pow(L, 3) / 3, L},
        {"fixed right, force at the free tip: FL^3/3", span(skFreeFixed, L, 0, -1500, {{500, 0}}),
         F * std::pow(L, 3) / 3, 0},
        {"fixed right, force 0.0001 from the free tip",
         span(skFreeFixed, L, 0, -500 * (L - 0.0001f), {{500, 0.0001f}}),
         F * std::pow(L - 0.0001, 2) * (3 * L - (L - 0.0001)) / 6, 0},
        {"fixed left, force at 1 of 3: the unloaded rest has a constant slope",
         span(skFixedFree, L, -500, 0, {{500, 1}}), F * 1 * (3 * 3 - 1) / 6, L},
    };
    for (const Case& c : cases) {
        const Deflection d = deflectionOf({c.p});
        EXPECT_NEAR(d.f, c.EJy, 1e-5 * c.EJy) << c.what;
        EXPECT_EQ(d.span, 0) << c.what;
        // The largest deflection sits at the member's end here, not at a computed root, so the
        // position has to be the end coordinate itself within float rounding. A force 0.0001 from
        // the tip must not pull the answer away from 0.
        EXPECT_FLOAT_EQ(d.x, c.x) << c.what;
    }
}

TEST(MaxDeflection, OverhangTipIsReportedOnItsOwnSpan) {
    // hinged span of 3 m continuing into an overhang of 2 m with 100 kg at its tip:
    // tip deflection F a^2 (L + a)/3
    const double expected = 100.0 * 4 * 5 / 3;
    // The support between the two spans is a fixed end for both of them, and both carry the same
    // moment there, -100 * 2 = -200. Without that shared moment the lines of the two spans would
    // not fit together.
    const Deflection right =
        deflectionOf({span(skHingedFixed, 3, 0, -200), span(skFixedFree, 2, -200, 0, {{100, 2}})});
    EXPECT_NEAR(right.f, expected, 1e-5 * expected);
    EXPECT_EQ(right.span, 1);
    EXPECT_FLOAT_EQ(right.x, 2.0f);

    // The mirror image gives the same deflection, but x counts from the left end of the reported
    // span: the tip is now at 0 of span 0 instead of at 2 of span 1.
    const Deflection left =
        deflectionOf({span(skFreeFixed, 2, 0, -200, {{100, 0}}), span(skFixedHinged, 3, -200, 0)});
    EXPECT_NEAR(left.f, expected, 1e-5 * expected);
    EXPECT_EQ(left.span, 0);
    EXPECT_FLOAT_EQ(left.x, 0.0f);
}

// The end moments are written into the cases, so a failure here cannot come from SolveSpans. The
// long overhang has 22 * 6^2 / 2 = 396. In the lifted span the right reaction is (200 * 1 - 100 *
// 2) / 4 = 0, which is why no moment is left beyond 2 m.
TEST(MaxDeflection, DeterminateBeamsAgainstTheOracle) {
    struct Case {
        const char* what;
        std::vector<TProlet> spans;
    } cases[] = {
        {"partial load off centre", {span(skHingedHinged, 5, 0, 0, {}, {{300, 0.7f, 1.9f}})}},
        {"forces and partial loads mixed",
         {span(skHingedHinged, 7.3f, 0, 0, {{250, 1.1f}, {80, 6.2f}},
               {{120, 0, 2.5f}, {60, 2.2f, 5.1f}})}},
        {"a force lifting the span: M = 0 beyond 2 m, a constant-slope piece",
         {span(skHingedHinged, 4, 0, 0, {{200, 1}, {-100, 2}})}},
        {"light overhang on a heavy span: rootless quadratic slope on the overhang",
         {span(skHingedFixed, 4, 0, -6, {}, {fullLoad(1000, 4)}),
          span(skFixedFree, 2, -6, 0, {{3, 2}})}},
        {"long, lightly loaded overhang bulging up 12 % more than its tip moves",
         {span(skHingedFixed, 2, 0, -396, {}, {fullLoad(3000, 2)}),
          span(skFixedFree, 6, -396, 0, {}, {fullLoad(22, 6)})}},
        {"the same overhang on the left",
         {span(skFreeFixed, 6, 0, -396, {}, {fullLoad(22, 6)}),
          span(skFixedHinged, 2, -396, 0, {}, {fullLoad(3000, 2)})}},
        {"left overhang with loads along it",
         {span(skFreeFixed, 1.5f, 0, -125, {{50, 0.5f}}, {{100, 0.2f, 1}}),
          span(skFixedHinged, 4.2f, -125, 0, {{300, 2}}, {fullLoad(80, 4.2f)})}},
        {"single cantilever under an upward and a downward force",
         {span(skFixedFree, 4, -(-300 * 1.5f + 100 * 4), 0, {{-300, 1.5f}, {100, 4}})}},
    };
    for (const Case& c : cases)
        expectMatchesOracle(c.spans, c.what);
}

TEST(MaxDeflection, RefusesNonPositiveStiffnessAndNonFiniteResults) {
    const std::vector<TProlet> beam{span(skHingedHinged, 6, 0, 0, {}, {fullLoad(100, 6)})};
    // Each stiffness has to be tested by itself: two negative values have a positive product and
    // would slip past a check of E * I. NaN fails every ordered comparison, so a plain "not
    // positive" test written as E <= 0 would let it through.
    for (auto [E, I] : {std::pair{0.0, 1000.0},
                        {1000.0, 0.0},
                        {-1000.0, 1000.0},
                        {-1000.0, -1000.0},
                        {std::nan(""), 1000.0}}) {
        auto r = ComputeMaxDeflection(beam, E, I);
        ASSERT_FALSE(r.ok()) << E << " " << I;
        EXPECT_NE(r.error().message.find("жесткость"), std::string::npos);
    }
    // Stiffness is valid in these cases, so the refusal has to come from the result. A zero
    // length, a NaN moment, and two forces that each fit a float (maximum about 3.4e38) although
    // their sum does not, all end in a value that is not finite.
    const std::vector<std::vector<TProlet>> broken{
        {span(skHingedHinged, 0, 0, 0, {}, {fullLoad(100, 0)})},
        {span(skHingedHinged, 6, 0, 0, {{3e38f, 3}, {3e38f, 3.5f}})},
        {span(skHingedHinged, 6, std::nanf(""), 0)},
    };
    for (const auto& b : broken) {
        auto r = ComputeMaxDeflection(b, kE, kI);
        ASSERT_FALSE(r.ok()) << b[0].L << " " << b[0].MLeft;
        EXPECT_NE(r.error().message.find("Прогиб не может быть вычислен"), std::string::npos);
    }
}

// An empty beam succeeds and reports span 0 even though it has no such span, so a caller has to
// check for emptiness before indexing with the result. expectMatchesOracle would reject it for the
// same reason, hence the direct checks.
TEST(MaxDeflection, NothingToBendGivesZero) {
    for (const auto& spans : {std::vector<TProlet>{}, {span(skHingedHinged, 5)}}) {
        const Deflection d = deflectionOf(spans);
        EXPECT_EQ(d.f, 0.0f);
        EXPECT_EQ(d.span, 0);
        EXPECT_EQ(d.x, 0.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Continuous beams, solved by the span solution.

TEST(MaxDeflectionContinuous, TextbookBeams) {
    const float L = 5.0f;
    const double q = 100, qL4 = q * std::pow(double(L), 4);
    {
        // two equal spans under a uniform load: 0.00542 qL^4 at 0.4215 L from an end support
        const auto beam =
            solvedBeam({L, L}, supHinge, supHinge, {}, {{fullLoad(100, L)}, {fullLoad(100, L)}});
        const Deflection d = deflectionOf(beam);
        EXPECT_NEAR(d.f, 0.0054161 * qL4, 1e-6 * qL4);
        // The beam is symmetric and either span may be reported, so the position is converted to
        // the distance from the outer support: x itself in the first span, L - x in the second.
        const double fromLeft = d.span == 0 ? d.x : L - d.x;
        EXPECT_NEAR(fromLeft, 0.4215 * L, 0.001 * L);
    }
    {
        // propped cantilever, uniform load: the same line as one half of the two-span beam
        const auto beam = solvedBeam({L}, supFixed, supHinge, {}, {{fullLoad(100, L)}});
        const Deflection d = deflectionOf(beam);
        EXPECT_NEAR(d.f, 0.0054161 * qL4, 1e-6 * qL4);
        // The propped end is on the right here, so 0.4215 L from it is 0.5785 L, or 2.8925 m, from
        // the left.
        EXPECT_NEAR(d.x, (1 - 0.4215) * L, 0.001 * L);
    }
    {
        // fixed at both ends, central force: FL^3/192
        const auto beam = solvedBeam({L}, supFixed, supFixed, {{{1000, L / 2}}});
        const Deflection d = deflectionOf(beam);
        EXPECT_NEAR(d.f, 1000.0 * std::pow(double(L), 3) / 192, 1e-5 * 1000 * 125 / 192);
        EXPECT_NEAR(d.x, L / 2, 1e-4);
    }
    {
        // three equal spans under a uniform load (support moments -qL^2/10): 0.0068842 qL^4 in
        // the end spans at 0.446 L from the outer support
        const auto beam = solvedBeam({L, L, L}, supHinge, supHinge, {},
                                     {{fullLoad(100, L)}, {fullLoad(100, L)}, {fullLoad(100, L)}});
        const Deflection d = deflectionOf(beam);
        EXPECT_NEAR(d.f, 0.0068842 * qL4, 1e-6 * qL4);
        // The middle span cannot hold the maximum: the support moments leave it about (5/384 -
        // 1/80) qL^4 = 0.0005 qL^4 at its centre. ASSERT stops the test before the mirrored
        // position below is computed for a wrong span.
        ASSERT_TRUE(d.span == 0 || d.span == 2);
        EXPECT_NEAR(d.span == 0 ? d.x : L - d.x, 0.446 * L, 0.001 * L);
    }
}

TEST(MaxDeflectionContinuous, RightOverhangTipIsTheLastSpanAtItsLength) {
    const auto beam = solvedBeam({4, 3, 2.5f}, supHinge, supConsole, {{{100, 2}}},
                                 {{}, {fullLoad(50, 3)}, {fullLoad(120, 2.5f)}});
    // Span and position are checked explicitly before the comparison with the independent line,
    // because that comparison would accept any place with the same deflection.
    const Deflection d = deflectionOf(beam);
    EXPECT_EQ(d.span, 2);
    EXPECT_FLOAT_EQ(d.x, 2.5f);
    expectMatchesOracle(beam, "three spans with a loaded right overhang");
}

TEST(MaxDeflectionContinuous, OverhangsAndTipForces) {
    // The beams are solved while this table is being built, so a failing SolveSpans is reported
    // without the name of its case. The last beam carries the same loads as the hand-written long
    // overhang of the determinate test, but its support moment now comes from the solver.
    struct Case {
        const char* what;
        std::vector<TProlet> spans;
    } cases[] = {
        {"balcony: force at the free tip of a right overhang",
         solvedBeam({4, 1.5f}, supHinge, supConsole, {{}, {{300, 1.5f}}})},
        {"force at the free tip of a left overhang",
         solvedBeam({1.2f, 3.6f}, supConsole, supFixed, {{{300, 0}}, {}},
                    {{}, {fullLoad(40, 3.6f)}})},
        {"overhangs at both ends, longer than the span",
         solvedBeam({4, 3, 4.5f}, supConsole, supConsole, {},
                    {{fullLoad(10, 4)}, {fullLoad(600, 3)}, {fullLoad(15, 4.5f)}})},
        {"overhang longer than its span, lightly loaded, bulging up more than its tip moves",
         solvedBeam({2, 6}, supHinge, supConsole, {}, {{fullLoad(3000, 2)}, {fullLoad(22, 6)}})},
    };
    for (const Case& c : cases)
        expectMatchesOracle(c.spans, c.what);
}

TEST(MaxDeflectionContinuous, RandomBeamsAgainstTheOracle) {
    // The sequence of mt19937 is fixed by the standard, and taking a remainder instead of using a
    // library distribution keeps the beams the same with any standard library.
    std::mt19937 gen(20261216);
    // Returns 0 to n - 1 and needs a positive n.
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    auto tenths = [&](int lo, int hi) { return float(lo + pick(hi - lo + 1)) / 10.0f; };
    for (int beamNo = 0; beamNo < 80; ++beamNo) {
        const int n = 1 + pick(4);
        const int left = pick(3), right = pick(3);
        // Beams that could move without bending are skipped: one span with a free end and no fixed
        // one, or two spans with both outer ends free, which rest on the middle support alone. The
        // skip still uses up a pass of the loop, so fewer than 80 beams are compared.
        if ((n == 1 && (left == supConsole || right == supConsole) &&
             !(left == supFixed || right == supFixed)) ||
            (n == 2 && left == supConsole && right == supConsole))
            continue; // configurations that are never solved
        std::vector<float> lengths;
        std::vector<std::vector<TDF>> forces(static_cast<std::size_t>(n));
        std::vector<std::vector<TLL>> distributed(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float L = tenths(5, 80);
            lengths.push_back(L);
            for (int k = pick(4); k-- > 0;) {
                const float value = float(10 + pick(990));
                if (pick(2) == 0) {
                    // Positions run from 1 % to 99 % of the span, but at least 0.01 m from either
                    // end. The limit matters for short spans: 1 % of 0.5 m is 0.005 m and becomes
                    // 0.01 m.
                    const float x = std::clamp(L * float(1 + pick(99)) / 100.0f, 0.01f, L - 0.01f);
                    forces[std::size_t(i)].push_back({value, x});
                } else {
                    const float x = L * float(pick(80)) / 100.0f;
                    // The length is a share of what remains to the right of x, so the load cannot
                    // run past the span's end. With L = 5 and x = 2 it is between 0.03 and 3 m.
                    const float s = (L - x) * float(1 + pick(100)) / 100.0f;
                    distributed[std::size_t(i)].push_back({value / 10, x, s});
                }
            }
        }
        const auto beam = solvedBeam(lengths, left, right, forces, distributed);
        expectMatchesOracle(beam, "random beam " + std::to_string(beamNo));
    }
}

// ---------------------------------------------------------------------------------------------
// The largest deflection is never lost: not to a cubic term that is tiny against the rest of a
// piece's slope, nor to the large powers of a long member.

namespace {

// A general scheme solved from the page's texts.
std::vector<TProlet> solvedScheme(const GeneralSchemeInput& in) {
    // There are two ways to fail: an error, which yields an empty beam, and a refusal, which is a
    // successful result with its flag set and still hands back its spans. Both are recorded as
    // test failures.
    auto s = SolveGeneralScheme(in);
    EXPECT_TRUE(s.ok() && !s->refused) << (s.ok() ? "refused" : s.error().message);
    return s.ok() ? s->prolets : std::vector<TProlet>{};
}

// Numbers are passed as texts with a decimal comma, such as "0,9". A load row starts with the span
// index, the kind F or q, the value and the position, followed by the length for a distributed
// load.
GeneralSchemeInput oneSpan(const char* L, std::vector<LoadRow> loads) {
    return GeneralSchemeInput{{L}, supHinge, supHinge, std::move(loads), ','};
}

// EJ*y of a simple span under a force F at a from its nearer end: F a (L^2 - a^2)^1.5 / (9 sqrt3
// L).
double offCentreForce(double F, double a, double L) {
    // The distance has to be the one to the nearer end, because the maximum lies in the longer
    // part, at sqrt((L^2 - a^2) / 3) from the farther end. For 1200 kg at 0.9 m of 6 m the result
    // is about 2410.
    return F * a * std::pow(L * L - a * a, 1.5) / (9 * std::sqrt(3.0) * L);
}

} // namespace

TEST(MaxDeflectionRobust, ATinyFullLoadKeepsTheMaximumOfAForce) {
    // A full-span load adds a cubic term to every piece's slope that is tiny against the force's
    // terms; the root inside the piece must still be found.
    struct Case {
        const char* what;
        GeneralSchemeInput in;
        double EJy; // kg*m^3
        // The expected value leaves out the small uniform load, so those rows need a wider
        // tolerance. On 6 m, 0.01 kg/m adds at most 5qL^4/384 = 0.169 to about 2410, a share of
        // 7e-5, within the 1e-4 allowed.
        double tol;
    } cases[] = {
        {"6 m, 1200 kg at 0,9 m", oneSpan("6", {{"0", "F", "1200", "0,9", "", ""}}),
         offCentreForce(1200, 0.9, 6), 1e-5},
        {"the same with 0,01 kg/m over the span",
         oneSpan("6", {{"0", "F", "1200", "0,9", "", ""}, {"0", "q", "0,01", "0", "6", ""}}),
         offCentreForce(1200, 0.9, 6), 1e-4},
        {"2 m, 16000 kg at 0,1 m", oneSpan("2", {{"0", "F", "16000", "0,1", "", ""}}),
         offCentreForce(16000, 0.1, 2), 1e-5},
        {"the same with 0,1 kg/m over the span",
         oneSpan("2", {{"0", "F", "16000", "0,1", "", ""}, {"0", "q", "0,1", "0", "2", ""}}),
         offCentreForce(16000, 0.1, 2), 1e-4},
    };
    for (const Case& c : cases) {
        const std::vector<TProlet> beam = solvedScheme(c.in);
        const Deflection d = deflectionOf(beam);
        EXPECT_NEAR(d.f, c.EJy, c.tol * c.EJy) << c.what;
        // The independent line includes the small load as well, so this comparison can be tighter
        // than the one above.
        expectMatchesOracle(beam, c.what);
    }
}

TEST(MaxDeflectionRobust, AMillionthOfTheLoadBarelyMovesTheMaximum) {
    // The lines add up, so the maximum moves by no more than the tiny load deflects the beam on
    // its own: about a millionth, more only when the other loads stand right at a support and
    // hardly bend the beam. Downward loads only: with loads of both signs the deflection can
    // cancel to nearly nothing.
    std::mt19937 gen(4242);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    support::RandomBeamLimits limits;
    limits.downwardOnly = true;
    for (int beamNo = 0; beamNo < 3000; ++beamNo) {
        const auto in = support::SchemeInput(support::DrawRandomBeam(pick, limits));
        auto solved = SolveGeneralScheme(in);
        ASSERT_TRUE(solved.ok() && !solved->refused);
        std::vector<TProlet> spans = solved->prolets;
        // The total load in kg: point forces plus intensity times length. It sets the size of the
        // added load, and a beam without loads is skipped because a millionth of nothing would
        // test nothing.
        double total = 0;
        for (const TProlet& p : spans) {
            for (const TDF& f : p.loadsF)
                total += f.F;
            for (const TLL& q : p.loadsQ)
                total += double(q.q) * q.s;
        }
        if (total == 0)
            continue;
        // Has to be taken before the extra load goes into spans, which are changed in place
        // further down.
        const float before = deflectionOf(spans).f;

        const std::size_t at = std::size_t(pick(int(spans.size())));
        // The same beam is to carry nothing but the extra load. The copied end moments still
        // belong to the old loads until SolveSpans runs again.
        std::vector<TProlet> alone = spans;
        for (TProlet& p : alone) {
            p.loadsF.clear();
            p.loadsQ.clear();
        }
        const float tiny = float(1e-6 * total);
        // Both beams get an identical load in the same span. On even passes it is spread over the
        // whole span, tiny / L per metre, so that it still weighs tiny; on odd passes it is a
        // single force.
        for (std::vector<TProlet>* beam : {&spans, &alone}) {
            TProlet& p = (*beam)[at];
            if (beamNo % 2 == 0)
                p.loadsQ.push_back({tiny / p.L, 0, p.L});
            else
                p.loadsF.push_back({tiny, p.L * float(1 + beamNo % 99) / 100});
            ASSERT_TRUE(SolveSpans(*beam).ok());
        }
        const float after = deflectionOf(spans).f;
        const double own = deflectionOf(alone).f;
        // Adding a line whose largest value is own can raise or lower the maximum by no more than
        // own, wherever the two maxima lie. The second term leaves room for rounding in the two
        // searches.
        EXPECT_NEAR(after, before, own + 1e-5 * before) << "beam " << beamNo;
    }
}

TEST(MaxDeflectionRobust, RandomBeamsAgainstAnIndependentLine) {
    std::mt19937 gen(1216);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    for (int beamNo = 0; beamNo < 300; ++beamNo) {
        // Unlike the continuous test above, the beam travels as text through SolveGeneralScheme,
        // and the default limits apply instead of downward loads only.
        const auto beam = solvedScheme(support::SchemeInput(support::DrawRandomBeam(pick, {})));
        expectMatchesOracle(beam, "random beam " + std::to_string(beamNo));
    }
}

TEST(MaxDeflectionRobust, LongCantileversWithLoadsNearTheirSupport) {
    // The tip of a long cantilever moves by F a^2 (3L - a)/6 for a force at a from the support:
    // terms of the order F L^2 a cancel down to F L a^2.
    {
        const auto beam =
            solvedScheme({{"282"},
                          supFixed,
                          supConsole,
                          {{"0", "F", "100", "0,05", "", ""}, {"0", "F", "100", "0,3", "", ""}},
                          ','});
        // The sum of F a^2 (3L - a) / 6 for a = 0.05 and 0.3, about 1304. For the second force F
        // L^2 a is about 2.4 million, where a float is already off by up to 0.125, while the
        // tolerance here is 0.013: working in single precision with those terms would not pass.
        const double expected = 100 * (0.0025 * (3 * 282 - 0.05) + 0.09 * (3 * 282 - 0.3)) / 6;
        EXPECT_NEAR(deflectionOf(beam).f, expected, 1e-5 * expected);
        expectMatchesOracle(beam, "282 m cantilever");
    }
    std::mt19937 gen(282);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    for (int beamNo = 0; beamNo < 100; ++beamNo) {
        // a single cantilever or an overhang of a short span, either side, loads within a metre
        // of the support and perhaps one anywhere
        support::RandomBeam b;
        const bool alone = pick(2) == 0;
        // Lengths and positions are whole centimetres here: the long member is 100 to 1000 m, and
        // the short span beside it, when there is one, 2 to 9.99 m.
        const int length = 10000 + pick(90001);
        b.lengths = alone ? std::vector<int>{length} : std::vector<int>{200 + pick(800), length};
        // A lone cantilever needs its fixed end to stand at all; with a second span the draw may
        // choose between the first two support kinds.
        b.left = alone ? supFixed : pick(2);
        b.right = supConsole;
        // The loads go on the last span, which is the long one in both layouts.
        const int span = int(b.lengths.size()) - 1;
        for (int k = 1 + pick(3); k-- > 0;) {
            const bool point = pick(2) == 0;
            // The braces matter: they make the draws run from left to right. In the parentheses of
            // an ordinary call their order would be unspecified and the beams could differ between
            // compilers.
            b.loads.push_back(
                {span, point, 1 + pick(500), 1 + pick(100), point ? 0 : 1 + pick(50)});
        }
        if (pick(2) == 0)
            b.loads.push_back({span, true, 1 + pick(50), 1 + pick(length - 1), 0});
        // Beams are built with the free end on the right and half of them, on average, are flipped
        // afterwards, so left-hand cantilevers are covered without drawing them separately.
        if (pick(2) == 0)
            b = support::Mirrored(b);
        expectMatchesOracle(solvedScheme(support::SchemeInput(b)),
                            "long cantilever " + std::to_string(beamNo));
    }
}

// ---------------------------------------------------------------------------------------------

TEST(SolveCubic, FindsTheRealRoots) {
    struct Case {
        const char* what;
        // Coefficients run from the constant term up to x^3, so (x-1)(x-2)(x-3) is -6, 11, -6, 1.
        // The row with A3 = -0.5 shows that the leading coefficient need not be 1 or positive.
        float A0, A1, A2, A3;
        std::vector<double> roots; // three ascending, or the single real root
        double tol = 1e-5;         // relative
    } cases[] = {
        {"three roots: (x-1)(x-2)(x-3)", -6, 11, -6, 1, {1, 2, 3}},
        {"three roots: -0.5(x+2)(x-0.5)(x-6)", -3, 5, 2.25f, -0.5f, {-2, 0.5, 6}},
        {"D = 0: (x-1)^2 (x-4)", -4, 9, -6, 1, {1, 1, 4}},
        {"one root, Q > 0: (x-4)(x^2+1)", -4, 1, -4, 1, {4}},
        {"one root, Q < 0: x^3 + x + 2", 2, 1, 0, 1, {-1}},
        // the hyperbolic functions take powers of 2.7183: about 7e-6 * t off in the exponent
        {"one root, Q < 0, z = -5e8: x^3 + 0.0003x - 1000", -1000, 0.0003f, 0, 1, {9.99999}, 1e-4},
        {"D < 0, Q = 0: (x-2)^3 + 1", -7, 12, -6, 1, {1}},
        {"D < 0, Q = 0: x^3 - 8", -8, 0, 0, 1, {2}},
    };
    for (const Case& c : cases) {
        std::array<float, 3> r = SolveCubic(c.A0, c.A1, c.A2, c.A3);
        // With three real roots the solver's order is not relied on, so they are sorted first, and
        // a double root has to appear twice. With a single root it must come first and the other
        // two places hold 0, which the array alone does not tell apart from a real root at 0.
        if (c.roots.size() == 3) {
            std::sort(r.begin(), r.end());
            // The 1 in the tolerance makes it absolute near zero and relative for large roots: for
            // the root 6 it is 7e-5.
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(r[k], c.roots[k], c.tol * (1 + std::fabs(c.roots[k]))) << c.what;
        } else {
            EXPECT_NEAR(r[0], c.roots[0], c.tol * (1 + std::fabs(c.roots[0]))) << c.what;
            EXPECT_EQ(r[1], 0.0f) << c.what;
            EXPECT_EQ(r[2], 0.0f) << c.what;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The sampled bending line

namespace {

// The line of a beam under a load factor: its largest value is the search's deflection times
// the factor, bit for bit, and lies on the line at the search's position; no point lies farther
// from the axis; the points are every span's sample points in beam order and follow an
// independent line (downward positive).
DeflectionLine expectLineMatches(const std::vector<TProlet>& spans, double loadFactor,
                                 const std::string& what) {
    // The function returns the line, so ASSERT cannot be used in it. The two early returns take
    // its place, one after a failed computation and one before largestPoint is used as an index.
    auto r = ComputeDeflectionLine(spans, kE, kI, loadFactor);
    EXPECT_TRUE(r.ok()) << what << ": " << (r.ok() ? "" : r.error().message);
    if (!r.ok())
        return {};
    const DeflectionLine& line = *r;
    const Deflection d = deflectionOf(spans);
    // The comparison is exact on purpose: the line and the search must give the same number, not
    // merely close ones, or the two could show different values after rounding.
    EXPECT_EQ(line.largest.f, DesignDeflection(d.f, loadFactor)) << what;
    EXPECT_EQ(line.largest.span, d.span) << what;
    EXPECT_EQ(line.largest.x, d.x) << what;
    EXPECT_LT(line.largestPoint, line.points.size()) << what;
    if (line.largestPoint >= line.points.size())
        return line;
    EXPECT_EQ(std::fabs(line.points[line.largestPoint].f), line.largest.f) << what;
    EXPECT_EQ(line.points[line.largestPoint].x, line.largestX) << what;
    EXPECT_EQ(line.points[line.largestPoint].span, d.span) << what;

    std::size_t samples = 0;
    // Distance from the beam's left end to each span's start, which links the two ways of
    // measuring: points and largestX count along the beam, d.x within its span. Lengths 1.5, 4, 3
    // and 2 give 0, 1.5, 5.5 and 8.5.
    std::vector<double> offset(spans.size(), 0.0);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        samples += spans[i].sampleX.size();
        if (i > 0)
            offset[i] = offset[i - 1] + spans[i - 1].L;
    }
    EXPECT_GE(line.points.size(), samples) << what;
    // One point more than the samples is allowed, for a maximum that falls between two of them.
    EXPECT_LE(line.points.size(), samples + 1) << what;
    EXPECT_NEAR(line.largestX, offset[std::size_t(d.span)] + d.x, 1e-5 * (1 + line.largestX))
        << what;

    const std::vector<support::BendingLine> oracle = support::BeamLines(spans);
    const double tol = (5e-5 * support::LargestDeflection(oracle) + 1e-6) * loadFactor;
    float farthest = 0;
    for (std::size_t k = 0; k < line.points.size(); ++k) {
        const DeflectionPoint& p = line.points[k];
        farthest = std::max(farthest, std::fabs(p.f));
        if (k > 0) {
            EXPECT_LE(line.points[k - 1].span, p.span) << what;
            // Equal positions are allowed, since the end of one span and the start of the next
            // share the same x.
            EXPECT_LE(line.points[k - 1].x, p.x) << what << ", point " << k;
        }
        const auto i = std::size_t(p.span);
        // The independent line counts upward as positive and the sampled one downward, hence the
        // minus. Its position is local to the span, so the span's offset is taken off first.
        const double expected = -loadFactor * support::DeflectionAt(oracle[i], p.x - offset[i]);
        EXPECT_NEAR(p.f, expected, tol) << what << ", point " << k << " at " << p.x;
    }
    EXPECT_EQ(farthest, line.largest.f) << what;
    return line;
}

} // namespace

TEST(DeflectionLine, RandomBeamsAgreeWithTheSearchAndAnIndependentLine) {
    std::mt19937 gen(1919);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    // The last three factors have no exact binary form, so the bit-for-bit comparison in the
    // helper also covers a product that has to be rounded.
    const double factors[] = {1.0, 0.9, 1.2, 0.7142857};
    for (int beamNo = 0; beamNo < 300; ++beamNo) {
        const auto beam = solvedScheme(support::SchemeInput(support::DrawRandomBeam(pick, {})));
        expectLineMatches(beam, factors[beamNo % 4], "random beam " + std::to_string(beamNo));
    }
}

TEST(DeflectionLine, CantileversAndOverhangs) {
    const float L = 3.0f;
    struct Case {
        const char* what;
        std::vector<TProlet> beam;
        float tipX;  ///< m from the beam's left end
        double tipF; ///< mm under the factor 1.5, downward positive
    } cases[] = {
        {"fixed left, uniform load: qL^4/8 at the free end",
         solvedBeam({L}, supFixed, supConsole, {}, {{fullLoad(200, L)}}), L,
         1.5 * 200 * std::pow(L, 4) / 8},
        {"fixed right, force lifting the free tip: -FL^3/3",
         solvedBeam({L}, supConsole, supFixed, {{{-500, 0}}}), 0, -1.5 * 500 * std::pow(L, 3) / 3},
        {"hinged span of 3 m with a right overhang of 2 m, 100 kg at its tip: F a^2 (L + a)/3",
         solvedBeam({3, 2}, supHinge, supConsole, {{}, {{100, 2}}}), 5, 1.5 * 100.0 * 4 * 5 / 3},
        {"left overhang of 2 m, 100 kg at its tip, then a hinged span of 3 m",
         solvedBeam({2, 3}, supConsole, supHinge, {{{100, 0}}}), 0, 1.5 * 100.0 * 4 * 5 / 3},
    };
    for (const Case& c : cases) {
        const DeflectionLine line = expectLineMatches(c.beam, 1.5, c.what);
        // After a failure the helper may hand back a line without points, so the index is checked
        // before it is used below.
        ASSERT_LT(line.largestPoint, line.points.size()) << c.what;
        EXPECT_FLOAT_EQ(line.largestX, c.tipX) << c.what;
        // The sign counts here, unlike in the search's result: the lifting force must give -1.5 *
        // 500 * 27 / 3 = -6750.
        EXPECT_NEAR(line.points[line.largestPoint].f, c.tipF, 1e-5 * std::fabs(c.tipF)) << c.what;
    }
    // overhangs at both ends with loads everywhere, against the independent line
    expectLineMatches(solvedBeam({1.5f, 4, 3, 2}, supConsole, supConsole,
                                 {{{300, 0.2f}}, {}, {{800, 1.1f}}, {{250, 2}}},
                                 {{}, {fullLoad(150, 4)}, {{90, 0.5f, 2}}, {}}),
                      1.0, "two overhangs");
}

TEST(DeflectionLine, FailsAsTheDeflectionDoes) {
    const std::vector<TProlet> beam = solvedBeam({6}, supHinge, supHinge, {}, {{fullLoad(100, 6)}});
    for (double EI : {0.0, -1.0}) {
        auto line = ComputeDeflectionLine(beam, EI, kI, 1.0);
        ASSERT_FALSE(line.ok());
        // The line has to refuse with the very message of the search, so the user reads the same
        // text whichever of the two is called.
        EXPECT_EQ(line.error().message, ComputeMaxDeflection(beam, EI, kI).error().message);
    }
    std::vector<TProlet> broken = beam;
    // The beam is not solved again, so its end moments stay finite and the NaN comes in through
    // the load alone.
    broken[0].loadsF.push_back({std::numeric_limits<float>::quiet_NaN(), 1});
    ASSERT_FALSE(ComputeDeflectionLine(broken, kE, kI, 1.0).ok());
    // a beam without loads lies on its axis, its largest value 0 at the left end
    const std::vector<TProlet> unloaded = solvedBeam({2, 3}, supFixed, supHinge);
    const DeflectionLine flat = expectLineMatches(unloaded, 1.0, "no loads");
    EXPECT_EQ(flat.largest.f, 0.0f);
    EXPECT_EQ(flat.largestX, 0.0f);
}
