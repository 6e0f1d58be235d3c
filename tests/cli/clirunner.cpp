#include "clirunner.h"

#include "cp1251.h"
#include "textfile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path workDir() {
    static fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("plankora_cli_" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() /
                           ("plankora_cli_" + std::to_string(::getpid())));
        });
        return d;
    }();
    return dir;
}

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

CliRun runCli(const std::vector<std::string>& args) {
    return runProgram(PLANKORA_CLI, args);
}

CliRun runProgram(const std::string& program, const std::vector<std::string>& args) {
    const fs::path out = workDir() / "out.txt", err = workDir() / "err.txt";
    std::string cmd = quote(program);
    for (const auto& a : args)
        cmd += " " + quote(a);
    cmd += " >" + quote(out.string()) + " 2>" + quote(err.string());
    CliRun run;
    int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

std::string schemeFile(const std::vector<std::string>& lines) {
    static int counter = 0;
    const fs::path p = workDir() / ("scheme" + std::to_string(++counter) + ".txt");
    std::ofstream(p, std::ios::binary) << plankora::utf8ToCp1251(plankora::JoinLinesCrLf(lines));
    return p.string();
}
