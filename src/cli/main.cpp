// plankora-cli: the command-line companion of the calculator. One command per run; the
// result is one JSON object on stdout, errors go to stderr with a non-zero exit status. The
// report commands run in the report program (report_program.h), started in its place.

#include "commandline.h"
#include "common.h"
#include "design_commands.h"
#include "report_program.h"
#include "simple_command.h"
#include "solve_command.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Holds the heading of the whole help text; the design and report lines are printed straight after
// it.
const char* const kUsage =
    "Использование:\n"
    "  plankora-cli --help | -h | --version\n"
    "  plankora-cli solve ФАЙЛ [--decimal РАЗДЕЛИТЕЛЬ] [--E МПа --I см4] [--samples [--csv]]\n"
    "  plankora-cli solve --simple ФАЙЛ [--decimal РАЗДЕЛИТЕЛЬ] [--E МПа --I см4]\n"
    "    [--samples [--csv]]\n"
    "    --samples: значения эпюр в каждой точке каждого участка, ключ \"samples\": участок\n"
    "      (с 0), x от левого конца балки, м; M, кг*м; Q слева и справа от точки, кг\n"
    "    --csv: вместо JSON те же значения таблицей CSV (UTF-8, первая строка - заголовки,\n"
    "      участки с 1); поля разделяются знаком \";\", если десятичный разделитель \",\",\n"
    "      иначе знаком \",\"\n";

// An empty string in a build without the report commands lets the help be printed the same way
// everywhere, without naming commands that build cannot run.
const char* reportUsage() {
#ifdef PLANKORA_CLI_REPORTS
    return plankora::cli::kReportUsage;
#else
    return "";
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args = plankora::cli::commandLineWords(argc, argv);
    // A missing command is a usage error, so the help goes to stderr with status 2; asked for by
    // --help, the same text goes to stdout with status 0.
    if (args.empty()) {
        std::cerr << kUsage << plankora::cli::kDesignUsage << reportUsage();
        return 2;
    }
    const std::string command = args.front();
    // The commands receive the words after their own name.
    args.erase(args.begin());
    if (command == "--help" || command == "-h") {
        std::cout << kUsage << plankora::cli::kDesignUsage << reportUsage();
        return 0;
    }
    if (command == "--version") {
        // Joined by the preprocessor's neighbouring literals, so PLANKORA_VERSION has to be
        // defined as a quoted string.
        std::cout << "plankora-cli " PLANKORA_VERSION "\n";
        return 0;
    }
    // Must stand before the plain solve, which would otherwise take the --simple runs too.
    if (command == "solve" && plankora::cli::isSimpleSolve(args))
        return plankora::cli::runSolveSimple(args);
    if (command == "solve")
        return plankora::cli::runSolve(args);
    if (command == "check")
        return plankora::cli::runCheck(args);
    if (command == "select")
        return plankora::cli::runSelect(args);
#ifdef PLANKORA_CLI_REPORTS
    if (command == "report" || command == "report-selection")
        return plankora::cli::RunReportProgram(command, args);
#elif defined(_WIN32)
    if (command == "report" || command == "report-selection")
        return plankora::cli::fail(plankora::cli::reportsOnlyOnLinux(command));
#endif
    // A build with neither PLANKORA_CLI_REPORTS nor _WIN32 defined also answers the report
    // commands here, as unknown ones.
    std::cerr << "Неизвестная команда \"" << command << "\".\n"
              << kUsage << plankora::cli::kDesignUsage << reportUsage();
    return 2;
}
