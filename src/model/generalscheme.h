#pragma once
/// \file generalscheme.h
/// Solution of the general scheme from the texts of its page.

#include "beam.h"
#include "reactions.h"
#include "result.h"

#include <string>
#include <vector>

namespace plankora {

/// The general scheme exactly as the page holds it.
struct GeneralSchemeInput {
    std::vector<std::string> spanTexts; ///< span lengths as typed, m
    int leftSupport = supHinge;         ///< 0 hinge, 1 fixed, 2 cantilever
    int rightSupport = supHinge;
    std::vector<LoadRow> loads; ///< load table rows in table order
    char decimalSeparator = ',';
};

/// Everything a solve yields. When `refused` is set the configuration cannot be solved:
/// prolets carry only kind and L, notes are the input notes, maxima are not meaningful.
struct GeneralSolution {
    bool refused = false;
    std::vector<std::int32_t> nodeKinds;
    std::vector<TProlet> prolets;
    std::vector<LoadNote> notes; ///< one per load row, in table order
    /// One per load row, in table order: where the row lies on the beam. Also filled for a
    /// refused configuration, whose picture still shows the loads; there a row whose texts
    /// are not numbers gets a default placement (no load, drawn nowhere).
    std::vector<LoadPlacement> placements;
    bool someLoadsIgnored = false;
    float MaxM = 0;
    float MaxMPos = 0;
    float MaxMNeg = 0; ///< absolute value
    float MaxQ = 0;
    /// Every supported node's reaction, left to right; empty when refused.
    std::vector<SupportReaction> reactions;
};

/// Builds the spans, distributes the loads, solves and finds the maxima. Errors: a text
/// that is not a number, a span length of 0 or less (or beyond the solver's limit),
/// a result that is not finite.
Result<GeneralSolution> SolveGeneralScheme(const GeneralSchemeInput& input);

/// The note texts of the load rows a solution was computed from, in table order.
std::vector<std::string> NoteTexts(const GeneralSolution& solution,
                                   const std::vector<LoadRow>& rows);

/// The load rows as the table shows them after the solve: every note rewritten by NoteTexts.
std::vector<LoadRow> RowsWithNotes(const GeneralSolution& solution, std::vector<LoadRow> rows);

/// True when the configuration of spans and end supports is never solved.
bool IsRefusedConfiguration(int spanCount, int leftSupport, int rightSupport);

/// The note of a scheme that is a mechanism, and the refusal of a design check on it.
inline const char* const kMechanismNote =
    "Расчетная схема геометрически изменяема: нагрузку не может воспринять.";
inline const char* const kMechanismMessage =
    "Расчетная схема геометрически изменяема. Измените опоры.";

/// True when spans, as a solve builds them, form a mechanism that carries no load: the
/// refused configurations with at least one span (a lone span free at one end and not
/// fixed at the other; two cantilevers on one support). Told from the span kinds alone.
bool IsGeometricallyChangeable(const std::vector<TProlet>& prolets);

} // namespace plankora
