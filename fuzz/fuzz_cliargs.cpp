// The command line of plankora-cli: any words (separated by NUL bytes) through the option
// parser, the solve commands' arguments and the design runs' arguments. Parsing never
// crashes; what it accepts is within the page's lists; options written out again parse to
// the same values.
#include "arguments.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace plankora::cli;

const std::set<std::string> kSolveValues = {"--decimal", "--E", "--I"};

std::vector<std::string> words(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size && out.size() <= 32; ++i) {
        if (data[i] == 0)
            out.emplace_back();
        else
            out.back() += static_cast<char>(data[i]);
    }
    return out;
}

bool goodSeparator(char c) {
    return !(c >= '0' && c <= '9') && c != '+' && c != '-';
}

// Positionals first, then every option with its value, then the switches.
std::vector<std::string> writeOut(const Options& o) {
    std::vector<std::string> args = o.positional;
    for (const auto& [name, value] : o.values) {
        args.push_back(name);
        args.push_back(value);
    }
    args.insert(args.end(), o.flags.begin(), o.flags.end());
    return args;
}

void checkOptions(const std::vector<std::string>& args) {
    auto o = parseOptions(args, kSolveValues, {"--simple"});
    if (!o) {
        if (o.error().message.empty())
            std::abort();
        return;
    }
    for (const std::string& p : o->positional)
        if (p.size() > 2 && p.compare(0, 2, "--") == 0)
            std::abort(); // an option taken for a file
    auto again = parseOptions(writeOut(*o), kSolveValues, {"--simple"});
    if (!again || again->positional != o->positional || again->values != o->values ||
        again->flags != o->flags)
        std::abort();
}

void checkSolve(const std::vector<std::string>& args, bool simple) {
    auto a = parseSolveArgs(
        args, simple ? std::set<std::string>{"--simple"} : std::set<std::string>{}, "файл", ',');
    if (!a) {
        if (a.error().message.empty())
            std::abort();
        return;
    }
    if (!goodSeparator(a->decimalSeparator))
        std::abort();
    if (a->withDeflection && (!std::isfinite(a->E) || !std::isfinite(a->I)))
        std::abort();
}

void checkDesign(const std::vector<std::string>& args) {
    auto a = parseDesignArgs(args, '.');
    if (!a) {
        if (a.error().message.empty())
            std::abort();
        return;
    }
    const plankora::DesignPageInput& p = a->page;
    if (!goodSeparator(p.decimalSeparator) || p.grade < 0 || p.grade > 2 || p.deflectionLimit < 0 ||
        p.deflectionLimit > 8 || p.responsibility < 0 || p.responsibility > 2 ||
        p.serviceClass < 0 || p.serviceClass > 2 || p.temperatureBand < 0 || p.temperatureBand > 2)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto args = words(data, size);
    checkOptions(args);
    checkSolve(args, false);
    checkSolve(args, true);
    checkDesign(args);
    return 0;
}
