#pragma once
/// \file spansolution.h
/// The span solution shared by both schemes: fixed-end moments, support rotations,
/// end moments, sample points, moments and shears along every span.

#include "beam.h"
#include "result.h"

#include <cstddef>
#include <vector>

namespace plankora {

/// Longest span the solver accepts, m: sampling every 0.1 m must stay bounded.
inline constexpr double kMaxSpanLength = 1000.0;

/// Solves spans that already carry kind, L and their loads. Fails (leaving the spans unspecified)
/// on a span length not in (0, kMaxSpanLength], on a scheme that needs more than kMaxSamplePoints
/// sample points, or on a result that is not finite.
Status SolveSpans(std::vector<TProlet>& prolets);

/// Most sample points a solve may create over all spans; a bigger scheme is refused.
inline constexpr std::size_t kMaxSamplePoints = 2'000'000;

} // namespace plankora
