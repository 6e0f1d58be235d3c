#pragma once
// Runs plankora-cli on scheme files written for the test.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs the program with the arguments (each passed as one word).
CliRun runCli(const std::vector<std::string>& args);

/// Runs another copy of a program the same way.
CliRun runProgram(const std::string& program, const std::vector<std::string>& args);

/// Writes lines ended by CR LF into a temporary file (UTF-8 texts become Windows-1251) and
/// returns its path; the file lives until the test program ends.
std::string schemeFile(const std::vector<std::string>& lines);

/// Sets LC_ALL for the programs a test runs, and puts the old value back.
class SystemLocale {
public:
    explicit SystemLocale(const char* name) {
        if (const char* old = std::getenv("LC_ALL"))
            m_old = old;
        ::setenv("LC_ALL", name, 1);
    }
    ~SystemLocale() {
        if (m_old)
            ::setenv("LC_ALL", m_old->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    std::optional<std::string> m_old;
};
