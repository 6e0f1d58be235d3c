// Random valid general schemes drawn from the fuzzer's bytes: the solve and the deflection must
// give finite results, every span in equilibrium, maxima that match the statics of the spans
// and do not change when the beam is turned round, and the deflection of an independent
// bending line.
#include "bendingline.h"
#include "deflection.h"
#include "generalscheme.h"
#include "randombeam.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace plankora;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

bool near(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

bool allFinite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The size of the moments a span's loads and end moments make, kg*m.
double momentScale(const TProlet& p) {
    double s = std::fabs(p.MLeft) + std::fabs(p.MRight);
    for (const TDF& f : p.loadsF)
        s += std::fabs(f.F) * p.L;
    for (const TLL& q : p.loadsQ)
        s += std::fabs(q.q) * q.s * p.L;
    return s;
}

// Every value finite; each span's end shears carry its loads, and its end moments follow from
// the shear at its left end and its loads; the moment is continuous over the inner supports.
void checkSpans(const GeneralSolution& s) {
    expect(std::isfinite(s.MaxM) && std::isfinite(s.MaxMPos) && std::isfinite(s.MaxMNeg) &&
               std::isfinite(s.MaxQ),
           "maxima not finite");
    for (std::size_t i = 0; i < s.prolets.size(); ++i) {
        const TProlet& p = s.prolets[i];
        expect(allFinite(p.sampleM) && allFinite(p.sampleQLeft) && allFinite(p.sampleQRight) &&
                   std::isfinite(p.MLeft) && std::isfinite(p.MRight) && std::isfinite(p.xExtr) &&
                   std::isfinite(p.MExtr),
               "span values not finite");
        const double L = p.L;
        double total = 0, aboutRight = 0;
        for (const TDF& f : p.loadsF) {
            total += f.F;
            aboutRight += double(f.F) * (L - f.x);
        }
        for (const TLL& q : p.loadsQ) {
            total += double(q.q) * q.s;
            aboutRight += double(q.q) * q.s * (L - q.x - q.s / 2.0);
        }
        const double scale = momentScale(p);
        const double Q0 = p.sampleQLeft.front();
        expect(near(Q0 - p.sampleQLeft.back(), total, 1e-5 * scale / L + 1e-6),
               "end shears do not carry the loads");
        expect(near(double(p.MLeft) + Q0 * L - aboutRight, p.MRight, 1e-5 * scale + 1e-6),
               "end moments out of equilibrium");
        if (i + 1 < s.prolets.size()) {
            const double both = scale + momentScale(s.prolets[i + 1]);
            expect(near(p.MRight, s.prolets[i + 1].MLeft, 1e-5 * both + 1e-6),
                   "support moment not continuous");
        }
    }
}

// The maxima against the statics of every span at a fine step.
void checkMaxima(const GeneralSolution& s) {
    double scale = 0;
    for (const TProlet& p : s.prolets)
        scale = std::max(scale, momentScale(p));
    const auto range = testing::StaticMomentRange(s.prolets);
    const double tol = 1e-5 * scale + 1e-6;
    expect(near(s.MaxMPos, range.positive, tol), "MaxMPos off the statics");
    expect(near(s.MaxMNeg, -range.negative, tol), "MaxMNeg off the statics");
}

// The size of the terms that cancel in the bending line, kg*m^3.
double lineScale(const GeneralSolution& s) {
    double scale = 0;
    for (const TProlet& p : s.prolets)
        scale = std::max(scale, momentScale(p) * double(p.L) * p.L);
    return scale;
}

// What a largest deflection (kg*m^3) may differ from an independent one by.
double deflectionTolerance(const GeneralSolution& s, double EJy) {
    return 2e-5 * EJy + 1e-9 * lineScale(s) + 1e-9;
}

// The largest deflection against the independent line; returns it, kg*m^3.
double checkDeflection(const GeneralSolution& s) {
    auto found = LargestBendingDeflection(s.prolets);
    expect(found.ok(), "deflection failed");
    const auto lines = testing::BeamLines(s.prolets);
    const double expected = testing::LargestDeflection(lines);
    const double tol = deflectionTolerance(s, expected);
    expect(near(found->EJy, expected, tol), "deflection off the independent line");
    const auto& line = lines[static_cast<std::size_t>(found->span)];
    expect(near(std::fabs(testing::DeflectionAt(line, found->x)), expected, tol),
           "the line does not deflect that much where the maximum is said to be");
    return found->EJy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    testing::RandomBeamLimits limits;
    limits.downwardOnly = in.ConsumeBool();
    limits.maxLength = in.ConsumeBool() ? 100000 : 800; // up to 1000 m or up to 8 m
    limits.maxLoadsPerSpan = in.ConsumeIntegralInRange(1, 12);
    auto pick = [&in](int n) { return in.ConsumeIntegralInRange(0, n - 1); };
    const testing::RandomBeam beam = testing::DrawRandomBeam(pick, limits);

    auto solved = SolveGeneralScheme(testing::SchemeInput(beam));
    expect(solved.ok() && !solved->refused, "a valid scheme was not solved");
    checkSpans(*solved);
    checkMaxima(*solved);
    const double EJy = checkDeflection(*solved);

    auto mirrored = SolveGeneralScheme(testing::SchemeInput(testing::Mirrored(beam)));
    expect(mirrored.ok() && !mirrored->refused, "the mirrored scheme was not solved");
    double scale = 0;
    for (const TProlet& p : solved->prolets)
        scale = std::max(scale, momentScale(p));
    const double tol = 1e-5 * scale + 1e-6;
    expect(near(solved->MaxMPos, mirrored->MaxMPos, tol) &&
               near(solved->MaxMNeg, mirrored->MaxMNeg, tol),
           "maxima change when the beam is turned round");
    double forces = 0;
    // a distributed load's mirrored edges, read from their texts, stand up to a float step of
    // the span length away from the exact mirror image: on a long span a short load gains or
    // loses that much of its length (q times the shift, kg)
    double edgeShift = 0;
    for (const TProlet& p : solved->prolets) {
        forces = std::max(forces, momentScale(p) / p.L);
        for (const TLL& q : p.loadsQ)
            edgeShift += 2 * std::fabs(q.q) * p.L * 1.2e-7;
    }
    if (limits.downwardOnly)
        expect(near(solved->MaxQ, mirrored->MaxQ, 1e-5 * forces + 1e-6 + edgeShift),
               "MaxQ changes when the beam is turned round");
    // the mirrored positions, read from their texts, stand up to half a float step of the span
    // length away from the exact mirror image: a load moved by that near a support of a long
    // span changes the deflection by about F L^2 times the shift
    expect(near(checkDeflection(*mirrored), EJy,
                2 * deflectionTolerance(*solved, EJy) + 3e-8 * lineScale(*solved)),
           "deflection changes when the beam is turned round");
    return 0;
}
