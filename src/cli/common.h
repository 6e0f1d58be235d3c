#pragma once
// Pieces every command of the command-line companion shares: options, the user's decimal
// separator, reading a general scheme file, printing spans, reporting failures.

#include "generalscheme.h"
#include "json.h"
#include "result.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace plankora::cli {

/// Parsed command line of one command: positional arguments and --name value options.
struct Options {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; ///< options with a value
    std::set<std::string> flags;               ///< options without a value

    bool has(const std::string& name) const { return values.count(name) || flags.count(name); }
    std::string get(const std::string& name, const std::string& fallback = {}) const;
};

/// Splits args (after the command name). `withValue` names the options that take a value,
/// `withoutValue` the switches. Unknown options and missing values are errors.
Result<Options> parseOptions(const std::vector<std::string>& args,
                             const std::set<std::string>& withValue,
                             const std::set<std::string>& withoutValue);

/// The user's decimal separator, as the window uses it.
char userDecimalSeparator();

/// The separator of --decimal, or the user's one; an option text other than one character
/// is an error.
Result<char> decimalOption(const Options& options);

/// Reads a general scheme file into the solver's input, load rows in the table's order.
Result<GeneralSchemeInput> readGeneralSchemeFile(const std::string& path, char decimalSeparator);

/// What both solve commands take: one file, the decimal separator, optionally E and I.
struct SolveArgs {
    std::string file;
    char decimalSeparator = ',';
    bool withDeflection = false;
    double E = 0; ///< MPa
    double I = 0; ///< cm^4
};

/// Reads FILE [--decimal SEP] [--E MPA --I CM4]; `switches` are accepted and ignored
/// (--simple). `missingFile` is the message when there is not exactly one file.
Result<SolveArgs> parseSolveArgs(const std::vector<std::string>& args,
                                 const std::set<std::string>& switches,
                                 const std::string& missingFile);

/// Writes "nodeKinds": [...].
void writeNodeKinds(JsonWriter& json, const std::vector<std::int32_t>& nodeKinds);

/// Writes "deflection": {f, span, x} of the largest deflection of solved spans under E and I,
/// or returns the computation's error.
Status writeDeflection(JsonWriter& json, const std::vector<TProlet>& prolets, double E, double I);

/// Writes "spans": [...] with kind, L, MLeft, MRight, xExtr, MExtr of every span.
void writeSpans(JsonWriter& json, const std::vector<TProlet>& prolets);

/// Prints the message to stderr and returns the exit status of a failed command.
int fail(const std::string& message);

/// Prints a finished JSON document to stdout and returns 0.
int succeed(const JsonWriter& json);

} // namespace plankora::cli
