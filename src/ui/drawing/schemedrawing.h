#pragma once
/// \file schemedrawing.h
/// The general scheme picture (kGeneralPictureWidth x kGeneralPictureHeight): the scheme band
/// above row 105 and the moment and shear diagrams below it.

#include "beam.h"
#include "canvas.h"
#include "deflection.h"
#include "generalscheme.h"

#include <optional>
#include <vector>

namespace plankora::ui {

/// Size of the general page's picture, of the report's picture before its margins are cut,
/// and of the command line's, px.
inline constexpr int kGeneralPictureWidth = 623;
inline constexpr int kGeneralPictureHeight = 503;

struct SchemeDrawInput {
    std::vector<float> spanLengths; ///< m, in order; empty means no scheme
    int leftSupport = supHinge;
    int rightSupport = supHinge;
    /// Where each load table row lies, in table order, as the solve placed it.
    std::vector<LoadPlacement> placements;
    int chosenSpan = 0;    ///< span chosen in the span combo, -1 for none
    int selectedLoad = -1; ///< index into placements of the selected row, -1 for none
    char decimalSeparator = ',';
};

/// What the viewer of the picture has chosen: the span of the load editor (-1 for none),
/// the selected load row (-1 for none), and the decimal separator of the labels.
struct GeneralPictureView {
    int chosenSpan = 0;
    int selectedLoad = -1;
    char decimalSeparator = ',';
    /// The checked section's bending line, drawn as a third band under the diagrams (all
    /// three bands lower then); none: the two diagrams alone.
    const DeflectionLine* line = nullptr;
    /// The support reactions under the scheme (the window's picture; the report has a table).
    bool reactions = false;
};

/// The whole picture of a solved general scheme: the scheme band with its loads where the
/// solve placed them, and the diagrams unless the configuration is refused. Returns the
/// scheme scale as DrawScheme does.
std::optional<float> DrawGeneralPicture(Canvas& canvas, const GeneralSchemeInput& scheme,
                                        const GeneralSolution& solution,
                                        const GeneralPictureView& view);

/// A new picture of the general page's size with DrawGeneralPicture on the face colour.
QImage GeneralPicture(const GeneralSchemeInput& scheme, const GeneralSolution& solution,
                      const GeneralPictureView& view);

/// Draws the scheme band. Returns the new scheme scale (pixels per metre), or nothing when
/// there are no spans (then the whole picture is cleared and the scale stays as it was).
std::optional<float> DrawScheme(Canvas& canvas, const SchemeDrawInput& input);

/// Clears the diagram area below the scheme band.
void ClearDiagrams(Canvas& canvas);

/// Writes the support reactions of a solved scheme in one row between the scheme band and the
/// moment diagram's title, each centred under its support (kept inside the picture): "R=" and
/// the reaction in whole кг, upward positive, and at a fixed end ", М=" and its moment in
/// whole кг*м. Of two labels that would overlap the larger reaction stays.
void DrawReactions(Canvas& canvas, const std::vector<float>& spanLengths,
                   const std::vector<SupportReaction>& reactions, char decimalSeparator);

/// Draws both diagrams of solved spans with the maxima of the same solve.
void DrawDiagrams(Canvas& canvas, const std::vector<TProlet>& prolets, float MaxM, float MaxQ,
                  char decimalSeparator);

} // namespace plankora::ui
