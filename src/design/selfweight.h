#pragma once
/// \file selfweight.h
/// The beam's own weight as a design load: 1.1 times 420 kg/m3 over the section.

#include "beam.h"
#include "result.h"

#include <vector>

namespace plankora {

/// Density of the material, kg/m3, and the load factor of a timber structure's own weight.
inline constexpr double kDensity = 420.0;
inline constexpr double kSelfWeightFactor = 1.1;

/// The design self-weight of a section b x h (cm) per metre of the beam, kg/m.
double SelfWeightLoad(float b, float h);

/// Solved spans with `q` (kg/m) added over the whole of every span after its own loads and
/// solved again; `simplified` spans keep no running moments, as their own solve leaves them.
/// Fails as the span solution does.
Status AddSelfWeight(std::vector<TProlet>& prolets, float q, bool simplified);

} // namespace plankora
