#pragma once
/// \file spansolution.h
/// The span solution shared by both schemes: fixed-end moments, support rotations,
/// end moments, sample points, moments and shears along every span.

#include "beam.h"
#include "result.h"

#include <vector>

namespace plankora {

/// Longest span the solver accepts, m: sampling every 0.1 m must stay bounded.
inline constexpr double kMaxSpanLength = 1000.0;

/// Solves spans that already carry kind, L and their loads. nodeKinds has one entry more
/// than spans. Fails (leaving the spans unspecified) on a span length not in
/// (0, kMaxSpanLength] or on a result that is not finite.
Status SolveSpans(std::vector<TProlet>& prolets, const std::vector<std::int32_t>& nodeKinds);

/// Bending moment at X (m) of a solved span, from its end moments and loads, with loads
/// counted left of X when they start before `H` (X itself, or X - 0.0001 just left of X).
double MomentAt(const TProlet& span, double X, double H);

} // namespace plankora
