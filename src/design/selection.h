#pragma once
/// \file selection.h
/// The selection run: the four checks over every section of the assortment.

#include "assortment.h"
#include "designvalues.h"

#include <optional>
#include <vector>

namespace plankora {

struct SelectionOutcome {
    DesignRead read;              ///< forces and the filled restraint step, kept always
    std::optional<Error> failure; ///< set: the assortment is not meaningful
    Assortment assortment;        ///< every section with its four flags
};

/// Checks every section of the assortment over the chosen span list with the page's inputs
/// (the width and the height fields are not read). A section gets the verdicts a check run
/// of the same width and height gives. With the self-weight on, every section carries its own
/// weight (times `cosAlpha`, across a rafter's axis) on a solve of its own.
SelectionOutcome RunSelection(const DesignPageInput& input, const std::vector<TProlet>& prolets,
                              bool simplified, double cosAlpha = 1);

} // namespace plankora
