#pragma once
/// \file reactions.h
/// Support reactions of solved spans: the jump of the shear at every supported node and the
/// support moment at a fixed end.

#include "beam.h"

#include <cstdint>
#include <vector>

namespace plankora {

/// The reaction of one supported node (hinge, fixed end or inner support; never a free end).
struct SupportReaction {
    std::int32_t node = 0; ///< 0-based node index, left to right
    float x = 0;           ///< m from the beam's left end along its axis
    float R = 0;           ///< kg, upward (against the loads) positive
    bool fixed = false;    ///< a fixed end, which also carries a moment
    float M = 0;           ///< kg*m at a fixed end, the bending moment there (sagging positive)

    bool operator==(const SupportReaction&) const = default;
};

/// The reactions of every supported node of solved spans, left to right, computed in double:
/// the shear just right of the node minus the shear just left of it, every load of the
/// adjoining spans (a point load standing right at the support included) counted. `nodeKinds`
/// holds one more kind than spans; a free node has no reaction.
std::vector<SupportReaction> SupportReactions(const std::vector<TProlet>& prolets,
                                              const std::vector<std::int32_t>& nodeKinds);

} // namespace plankora
