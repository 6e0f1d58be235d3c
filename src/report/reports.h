#pragma once
/// \file reports.h
/// The two reports of the design page as documents: the calculation report (title, scheme
/// picture, load table, the long results text) and the selection report (the chart alone).

#include "beam.h"
#include "document.h"
#include "reactionstable.h"
#include "result.h"
#include "schemeinputs.h"
#include "sectioncheck.h"
#include "styledtext.h"

#include <optional>
#include <vector>

namespace plankora {

/// Everything the calculation report is made of: the general scheme (its picture with the
/// diagrams and its load table) or, when `simpleInputs` is set, the simplified scheme (its
/// picture and its inputs table, no diagram caption; `loads` is not used).
struct CalculationReportInput {
    Picture picture;            ///< the checked scheme, black and white
    std::vector<LoadRow> loads; ///< the load table's rows in table order, texts as shown
    /// The simplified scheme's inputs table, for a check made on that scheme.
    std::optional<std::vector<InputRow>> simpleInputs;
    /// The table of support reactions, after the load or inputs table; none when not set.
    std::optional<Table> reactions;
    StyledText text; ///< the long results text of the last check
    /// The checked section's bending line, after the results text; none: no such picture.
    std::optional<Picture> bendingLine;
    SectionCheck check; ///< the numbers that text was written from
};

/// The title, headings, caption and header texts of the calculation report.
inline constexpr const char* kReportTitle = "Расчет балки из материала Plankora.";
inline constexpr const char* kReportSchemeHeading = "Расчетная схема.";
inline constexpr const char* kReportDiagramCaption =
    "Эпюра моментов в кг*м, эпюра поперечных сил в кг.";
inline constexpr const char* kReportLoadsHeading = "Таблица нагрузок.";
inline constexpr const char* kReportTableHeader[6] = {
    "№", "Участок", "Тип нагрузки", "Значение, кг (кг/мп)", "Привязка, м", "Длина приложения, м"};
/// Column widths of the load table, pt.
inline constexpr float kReportColumnWidths[6] = {25, 60, 180, 65, 65, 75};

/// Builds the calculation report. Refuses, with the design page's message, a check whose
/// numbers are not all finite, so that no inf or NaN reaches a document.
Result<ReportDocument> BuildCalculationReport(const CalculationReportInput& input);

/// Builds the selection report: the chart in colour, one to one.
ReportDocument BuildSelectionReport(Picture chart);

/// The text of the "Тип нагрузки" column for a load type code; empty for an unknown code.
const char* LoadTypeText(const std::string& type);

} // namespace plankora
