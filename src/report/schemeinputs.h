#pragma once
/// \file schemeinputs.h
/// What the calculation report of a check on the simplified scheme shows in place of the
/// general scheme's load table: the chosen scheme, its inputs as the page shows them, and the
/// member lengths and the load per metre the solver worked with.

#include "simplescheme.h"

#include <string>
#include <vector>

namespace plankora {

/// One row of the inputs table: a parameter with its unit and its value as a text.
struct InputRow {
    std::string parameter;
    std::string value;

    bool operator==(const InputRow&) const = default;
};

/// The heading of the inputs table and its two column headers.
inline constexpr const char* kReportInputsHeading = "Таблица исходных данных.";
inline constexpr const char* kInputsTableHeader[2] = {"Параметр", "Значение"};
/// Column widths of the inputs table, pt: as wide as the load table together.
inline constexpr float kInputsColumnWidths[2] = {300, 170};

/// The scheme (1..9) with its number and name, "4 (два пролета)"; empty for any other number.
std::string SimpleSchemeName(int scheme);

/// The rows of the inputs table, top to bottom: the scheme; the projections the scheme uses
/// (A, L1, L2, L3, B); the fixed one of height and angle, then the one that follows it; the
/// load per m2 and the beam spacing (all texts as typed); then the inclined length of every
/// member (3 decimals) and the load across the axis per metre of the beam (2 decimals) from
/// `solution`, when it has members.
std::vector<InputRow> SimpleInputRows(const SimplePageTexts& page, const SimpleSolution& solution);

/// The figures written beside the report's picture of the scheme, one line each: the
/// projections the scheme uses, H, the angle, q and the spacing, as the page shows them (an
/// empty field gives no line), and the page's beam-length label.
std::vector<std::string> SimpleSchemeFigures(const SimplePageTexts& page);

} // namespace plankora
