#pragma once
/// \file selectionchart.h
/// The selection chart: one cell per section of the assortment (rows by width, columns by
/// height) in the colour of its outcome, the width and height labels and the legend.

#include "assortment.h"
#include "canvas.h"

namespace plankora::ui {

/// Size of the chart as the design page shows it and the selection report prints it, px.
inline constexpr int kSelectionChartWidth = 609;
inline constexpr int kSelectionChartHeight = 361;

struct SelectionChartInput {
    /// The checked sections; a width's row may be shorter than the heights (or empty), the
    /// cells past its end are sections that are not made.
    Assortment assortment;
};

/// Draws the chart over the whole canvas; the grid follows the canvas's size.
void DrawSelectionChart(Canvas& canvas, const SelectionChartInput& input);

/// The line that tells a chart drawn for earlier inputs.
inline constexpr const char* kOutdatedChartText = "Исходные данные изменены после подбора.";

/// Marks a drawn chart as belonging to earlier inputs: a red frame in the outer 2 px and the
/// red line kOutdatedChartText in the 10 px margin above the grid. Grid, cells, labels and
/// legend stay as drawn.
void MarkSelectionChartOutdated(Canvas& canvas);

} // namespace plankora::ui
