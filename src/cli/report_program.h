#pragma once
// plankora-cli report and report-selection run in a program of their own, which draws with Qt
// Gui; plankora-cli only starts it.

#include <string>
#include <vector>

namespace plankora::cli {

/// The file name of the report program.
inline const char* const kReportProgramName = "plankora-cli-report";

/// The usage lines of both report commands.
inline const char* const kReportUsage =
    "  plankora-cli report [--simple] ФАЙЛ --out ОТЧЕТ.docx|ОТЧЕТ.pdf [--force] "
    "[параметры расчета]\n"
    "  plankora-cli report-selection [--simple] ФАЙЛ --out ОТЧЕТ.docx|ОТЧЕТ.pdf [--force] "
    "[параметры расчета]\n";

/// The answer of the Windows build to a report command: the report program draws with Qt and
/// is made for Linux only.
inline std::string reportsOnlyOnLinux(const std::string& command) {
    return "Команда \"" + command +
           "\" недоступна в Windows: отчеты делает только программа для Linux. Здесь "
           "доступны команды solve, check и select.";
}

/// The report program of this plankora-cli: beside it (the build tree), or at
/// `installedRelative` from its folder (an installed tree). Empty when neither exists.
std::string FindReportProgram(const std::string& installedRelative);

/// Replaces this process by the report program with `command` and `args` as its arguments,
/// each passed as one word. Returns only when it cannot start: the message on stderr and a
/// failed exit status.
int RunReportProgram(const std::string& command, const std::vector<std::string>& args);

} // namespace plankora::cli
