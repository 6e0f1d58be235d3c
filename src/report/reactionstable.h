#pragma once
/// \file reactionstable.h
/// The table of support reactions of the calculation report, after the load table or the
/// inputs table.

#include "document.h"
#include "generalscheme.h"
#include "simplescheme.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace plankora {

/// A table of the given column widths, pt, with its header row centred.
template <std::size_t N>
Table HeadedTable(const float (&widths)[N], const char* const (&header)[N]) {
    Table t;
    t.columnWidths.assign(std::begin(widths), std::end(widths));
    std::vector<TableCell> cells;
    for (const char* text : header)
        cells.push_back({text, Alignment::centre});
    t.rows.push_back(std::move(cells));
    return t;
}

/// The heading of the reactions table.
inline constexpr const char* kReportReactionsHeading = "Реакции опор.";

/// Column headers and widths (pt) of the general scheme's reactions table: support, its
/// position from the beam's left end, the vertical reaction, the moment at a fixed end.
inline constexpr const char* kGeneralReactionsHeader[4] = {"Опора", "Привязка, м", "R, кг",
                                                           "М опорный, кг*м"};
inline constexpr float kGeneralReactionsWidths[4] = {60, 130, 140, 140};

/// Column headers and widths (pt) of a rafter's reactions table: support, the reaction across
/// the beam axis, its vertical equivalent.
inline constexpr const char* kSimpleReactionsHeader[3] = {"Опора", "R поперек оси балки, кг",
                                                          "R вертикальная (R / cos α), кг"};
inline constexpr float kSimpleReactionsWidths[3] = {60, 205, 205};

/// The reactions of a solved general scheme: supports numbered 1.. from the left, x with 2
/// decimals, R and M with 1; no moment (an empty cell) where the support is not fixed.
Table GeneralReactionsTable(const std::vector<SupportReaction>& reactions, char sep);

/// The reactions of a solved rafter, across the axis and vertical, with 1 decimal.
Table SimpleReactionsTable(const SimpleSolution& solution, char sep);

/// The same reactions as two lines of the simplified page, in whole кг, supports from the
/// left: "R поперек оси балки, кг: 260; 260" and "R вертикальная (R / cos α), кг: 300; 300".
/// None for a rafter without reactions (not solved).
std::vector<std::string> SimpleReactionLines(const SimpleSolution& solution, char sep);

} // namespace plankora
