#pragma once
/// \file maxima.h
/// The largest moment and shear of a solved span list: one rule for the general page, the
/// simplified page and the design forces.

#include "beam.h"

#include <vector>

namespace plankora {

/// Which moments the largest moment is taken from.
enum class MomentMaxima {
    samples, ///< |sampleM| at the sample points alone (the simplified scheme)
    running, ///< the running MPosAbs, MNegAbs a general solve leaves in every span: the sample
             ///< points and every zero-shear point
};

/// Largest |moment| and |shear| of a solved span list, kg*m and kg.
struct Maxima {
    float M = 0;
    float Q = 0;
};

/// The moment by `moments`; the shear just left and just right of every sample point, so
/// the step at a point load counts with its larger side. Both start at 0 and a value
/// replaces them only when it is greater.
Maxima LargestForces(const std::vector<TProlet>& prolets, MomentMaxima moments);

/// The most positive and the most negative moment of a general solve, as absolute values.
struct MomentRange {
    float pos = 0;
    float neg = 0;
};

/// Sets every span's running MPosAbs and MNegAbs over its sample points and zero-shear
/// points and those of the spans before it; returns the values after the last span.
MomentRange KeepRunningMoments(std::vector<TProlet>& prolets);

} // namespace plankora
