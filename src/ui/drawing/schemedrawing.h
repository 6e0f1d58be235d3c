#pragma once
/// \file schemedrawing.h
/// The general scheme picture (623 x 503): the scheme band above row 105 and the moment and
/// shear diagrams below it.

#include "beam.h"
#include "canvas.h"

#include <optional>
#include <vector>

namespace plankora::ui {

struct SchemeDrawInput {
    std::vector<float> spanLengths; ///< m, in order; empty means no scheme
    int leftSupport = supHinge;
    int rightSupport = supHinge;
    std::vector<LoadRow> loads; ///< load table rows in table order
    int chosenSpan = 0;         ///< span chosen in the span combo, -1 for none
    int selectedLoad = -1;      ///< index into loads of the selected row, -1 for none
    char decimalSeparator = ',';
};

/// Draws the scheme band. Returns the new scheme scale (pixels per metre), or nothing when
/// there are no spans (then the whole picture is cleared and the scale stays as it was).
std::optional<float> DrawScheme(Canvas& canvas, const SchemeDrawInput& input);

/// Clears the diagram area below the scheme band.
void ClearDiagrams(Canvas& canvas);

/// Draws both diagrams of solved spans with the maxima of the same solve.
void DrawDiagrams(Canvas& canvas, const std::vector<TProlet>& prolets, float MaxM, float MaxQ,
                  char decimalSeparator);

} // namespace plankora::ui
