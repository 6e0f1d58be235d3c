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

/// Largest deflection of a solved span list under modulus E (MPa) and moment of inertia
/// I (cm^4). Cantilevers are recognised by their span kinds: a first span of kind
/// skFreeFixed is a left cantilever, a last span of kind skFixedFree a right one.
/// Fails with a message when E * I is not positive or the result is not finite.
Result<Deflection> ComputeMaxDeflection(const std::vector<TProlet>& prolets, double E, double I);

/// Real roots of A3 x^3 + A2 x^2 + A1 x + A0 = 0 (A3 != 0); the cases with one real root
/// fill r2 = r3 = 0.
std::array<float, 3> SolveCubic(float A0, float A1, float A2, float A3);

} // namespace plankora
