/*
 * Finds the report program from the location of the running executable and then replaces this
 * process with it, so its output and exit status become those of the command. Control comes back
 * just on failure, which is reported as an ordinary error.
 */
#include "report_program.h"

#include "common.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace plankora::cli {

namespace fs = std::filesystem;

std::string FindReportProgram(const std::string& installedRelative) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const fs::path folder = self.parent_path();
    for (const fs::path& candidate :
         {folder / kReportProgramName, (folder / installedRelative).lexically_normal()})
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    return {};
}

int RunReportProgram(const std::string& command, const std::vector<std::string>& args) {
#ifdef PLANKORA_REPORT_PROGRAM_FROM_BIN
    const std::string program = FindReportProgram(PLANKORA_REPORT_PROGRAM_FROM_BIN);
#else
    const std::string program = FindReportProgram(kReportProgramName);
#endif
    if (program.empty())
        return fail(std::string("Не найдена программа отчетов ") + kReportProgramName + ".");
    std::vector<std::string> words{program, command};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers refer into `words`, which must not change from here until execv.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // execv discards buffered output, so it is flushed first.
    std::cout.flush();
    ::execv(program.c_str(), argv.data());
    return fail("Не удалось запустить программу отчетов \"" + program + "\".");
}

} // namespace plankora::cli
