#pragma once
/// \file deflection.h
/// Largest deflection of a solved span list by closed-form integration of the bending line.

#include "beam.h"
#include "result.h"

#include <array>
#include <cstddef>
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
    float EJy = 0;       ///< kg*m^3
    int span = 0;        ///< 0-based span index
    float x = 0;         ///< m from that span's left end
    bool upward = false; ///< the line there lies above the axis (EJ*y > 0)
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

/// The deflection under the design loads, mm: a deflection under the loads as entered times the
/// load factor. The check's f and the bending line's largest value are both this number.
float DesignDeflection(float f, double loadFactor);

/// The bending line of a solved span list times EJ, sampled at the diagrams' points, with its
/// largest value from the same search as LargestBendingDeflection.
struct StiffnessLine {
    BendingExtreme extreme;
    std::vector<std::vector<double>> EJy; ///< kg*m^3, upward positive, at every span's sampleX
};

/// Builds the line of every span once and both searches it and samples it. Fails as
/// LargestBendingDeflection does.
Result<StiffnessLine> SampleBendingLine(const std::vector<TProlet>& prolets);

/// One point of the bending line in mm.
struct DeflectionPoint {
    int span = 0; ///< 0-based span index
    float x = 0;  ///< m from the beam's left end
    float f = 0;  ///< mm, downward positive
};

/// The bending line of a section under the design loads.
struct DeflectionLine {
    /// Every span's sample points, span by span, ascending, plus the largest value's position
    /// (a span's first point shares the beam position of the previous span's last one).
    std::vector<DeflectionPoint> points;
    Deflection largest;           ///< |f| mm, the check's f, with its span and x in that span
    float largestX = 0;           ///< m from the beam's left end
    std::size_t largestPoint = 0; ///< index of the largest value in `points`
};

/// The bending line in mm under modulus E (MPa), moment of inertia I (cm^4) and the load
/// factor; no point lies farther from the axis than the largest value. Fails as DeflectionFor
/// does, and when a point is not finite.
Result<DeflectionLine> DeflectionLineFor(const std::vector<TProlet>& prolets,
                                         const Result<StiffnessLine>& line, double E, double I,
                                         double loadFactor);

/// Both steps at once: the bending line of a solved span list under E, I and the load factor.
Result<DeflectionLine> ComputeDeflectionLine(const std::vector<TProlet>& prolets, double E,
                                             double I, double loadFactor);

/// Real roots of A3 x^3 + A2 x^2 + A1 x + A0 = 0 (A3 != 0); the cases with one real root
/// fill r2 = r3 = 0.
std::array<float, 3> SolveCubic(float A0, float A1, float A2, float A3);

} // namespace plankora
