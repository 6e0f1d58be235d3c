#pragma once
/// \file diagramsamples.h
/// The numbers behind the diagrams: every sample point of every solved span, placed on the
/// whole beam, and plain-text tables of them and of a bending line for a spreadsheet.

#include "beam.h"
#include "deflection.h"

#include <cstddef>
#include <string>
#include <vector>

namespace plankora {

/// One sample point of a solved span, as the diagrams are drawn from it.
struct DiagramSample {
    int span = 0;     ///< 0-based span index
    float x = 0;      ///< m from the beam's left end, along its axis
    float M = 0;      ///< kg*m
    float QLeft = 0;  ///< kg, just left of the point
    float QRight = 0; ///< kg, just right of the point
};

/// Every sample point of every span, span by span. x is the span's start (the lengths before
/// it summed in float, as the diagrams place a span) plus the point's x in the span, rounded
/// to float. A span without samples (not solved) adds nothing.
std::vector<DiagramSample> DiagramSamples(const std::vector<TProlet>& prolets);

/// True when some span has sample points to list.
bool HasDiagramSamples(const std::vector<TProlet>& prolets);

/// Numbers in named columns, row after row.
struct NumberTable {
    std::vector<std::string> columns;
    std::vector<float> cells; ///< columns.size() per row

    std::size_t rowCount() const { return columns.empty() ? 0 : cells.size() / columns.size(); }
};

/// The samples as a table: "Участок" (1-based, as the page names spans), "x (м)",
/// "M (кг*м)", "Q слева (кг)", "Q справа (кг)".
NumberTable DiagramSampleTable(const std::vector<DiagramSample>& samples);

/// The points of a bending line as a table: "Участок" (1-based), "x (м)", "f (мм)".
NumberTable BendingLineTable(const std::vector<DeflectionPoint>& points);

/// The table as text: the header line, then one line per row, every line ended by "\n";
/// fields parted by `fieldSeparator`, numbers as formatShortest writes them with
/// `decimalSeparator`. Column names hold no separator of either kind, so nothing is quoted.
std::string TableText(const NumberTable& table, char decimalSeparator, char fieldSeparator);

/// The field separator of a CSV text beside `decimalSeparator`: ';' beside a comma, else ','.
char CsvFieldSeparator(char decimalSeparator);

} // namespace plankora
