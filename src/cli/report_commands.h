#pragma once
#include <string>
#include <vector>

namespace plankora::cli {

/// plankora-cli report FILE --out OUT.docx|OUT.pdf [design options] [--simple] [--force]:
/// the check of "Расчет" and its calculation report.
int runReport(const std::vector<std::string>& args);

/// plankora-cli report-selection FILE --out OUT.docx|OUT.pdf [design options] [--force]:
/// the selection of "Подбор" and its chart as a document.
int runReportSelection(const std::vector<std::string>& args);

} // namespace plankora::cli
