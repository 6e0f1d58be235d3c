#pragma once
/// \file schemedocument.h
/// The general scheme as the user has made it: what the general page edits, saves and
/// solves, and what its undo steps keep.

#include "beam.h"
#include "generalscheme.h"

#include <string>
#include <vector>

namespace plankora {

/// Span lengths as typed, the two end supports and the load table's rows in table order,
/// each with the note the last solve gave it.
struct SchemeDocument {
    std::vector<std::string> spanTexts; ///< m, as typed
    int leftSupport = supHinge;         ///< 0 hinge, 1 fixed, 2 cantilever
    int rightSupport = supHinge;
    std::vector<LoadRow> loads;
};

/// The same beam: spans, supports and loads as typed; the notes aside, since a solve
/// writes them.
bool SameBeam(const SchemeDocument& a, const SchemeDocument& b);

/// What the solver takes from a document, with the user's decimal separator.
GeneralSchemeInput SolverInput(const SchemeDocument& document, char decimalSeparator);

} // namespace plankora
