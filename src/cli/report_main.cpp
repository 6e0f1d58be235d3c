// plankora-cli-report: the report commands of plankora-cli, which starts this program with its
// own arguments. A program of its own because it draws with Qt Gui, which the other commands
// never load.

#include "report_commands.h"
#include "report_program.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? std::string() : args.front();
    if (!args.empty())
        args.erase(args.begin());
    if (command == "report")
        return plankora::cli::runReport(args);
    if (command == "report-selection")
        return plankora::cli::runReportSelection(args);
    std::cerr << "Неизвестная команда \"" << command << "\".\n"
              << "Использование:\n"
              << plankora::cli::kReportUsage;
    return 2;
}
