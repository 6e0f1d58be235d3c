#pragma once
/// \file deflection.h
/// Largest deflection of a solved span list by closed-form integration of the bending line.

#include "beam.h"
#include "result.h"

#include <array>
#include <vector>

namespace plankora {

struct Deflection {
    float f = 0;  ///< mm
    int span = 0; ///< 0-based span index where the largest deflection occurs
    float x = 0;  ///< m from that span's left end
};

/// The largest |EJ*y| of a solved span list and where it occurs. The bending line of a beam of
/// constant stiffness depends on E*I only as a factor, so one search serves every section.
struct BendingExtreme {
    float EJy = 0; ///< kg*m^3
    int span = 0;  ///< 0-based span index
    float x = 0;   ///< m from that span's left end
};

/// Searches the bending line of every span for its largest deflection: each piece between load
/// edges is a polynomial, evaluated at its ends and where its slope vanishes. Cantilevers are
/// recognised by their span kinds: a first span of kind skFreeFixed is a left cantilever, a last
/// span of kind skFixedFree a right one. Fails with a message when a value is not finite.
Result<BendingExtreme> LargestBendingDeflection(const std::vector<TProlet>& prolets);

/// The deflection in mm under modulus E (MPa) and moment of inertia I (cm^4) from a search's
/// outcome. Fails when E * I is not positive, then with the search's own failure, then when the
/// result is not finite.
Result<Deflection> DeflectionFor(const Result<BendingExtreme>& extreme, double E, double I);

/// Both steps at once: the largest deflection of a solved span list under E and I.
Result<Deflection> ComputeMaxDeflection(const std::vector<TProlet>& prolets, double E, double I);

/// Real roots of A3 x^3 + A2 x^2 + A1 x + A0 = 0 (A3 != 0); the cases with one real root
/// fill r2 = r3 = 0.
std::array<float, 3> SolveCubic(float A0, float A1, float A2, float A3);

} // namespace plankora
