#pragma once
// The command line of the command-line companion, read into plain values: options, the
// decimal separator, the arguments of the solve commands and of the design runs. Nothing here
// prints, reads a file or ends the program.

#include "designvalues.h"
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

/// The separator of --decimal, or `userSeparator` without the option; an option text other
/// than one character that is neither a digit nor a sign is an error.
Result<char> decimalOption(const Options& options, char userSeparator);

/// Which table of sample points a command adds: none, as JSON, or as CSV in place of the JSON.
enum class SamplesOutput { none, json, csv };

/// --samples [--csv]: the samples as JSON, or as CSV with --csv; --csv alone is an error.
Result<SamplesOutput> samplesOption(const Options& options);

/// What both solve commands take: one file, the decimal separator, optionally E and I, and
/// whether to print the sample points of the diagrams.
struct SolveArgs {
    std::string file;
    char decimalSeparator = ',';
    bool withDeflection = false;
    double E = 0; ///< MPa
    double I = 0; ///< cm^4
    SamplesOutput samples = SamplesOutput::none;
};

/// Reads FILE [--decimal SEP] [--E MPA --I CM4] [--samples [--csv]]; `switches` are accepted
/// and ignored (--simple). `missingFile` is the message when there is not exactly one file.
Result<SolveArgs> parseSolveArgs(const std::vector<std::string>& args,
                                 const std::set<std::string>& switches,
                                 const std::string& missingFile, char userSeparator);

/// What the check and the selection take: one scheme file, which kind of scheme it is, and
/// the design page as the options fill it in (the page's start values elsewhere).
struct DesignArgs {
    std::string file;
    bool simplified = false;
    DesignPageInput page;
    Options options; ///< the whole command line as read
};

/// Reads [--simple] FILE [design options] of `check` and `select`, and of the report
/// commands with their own options `moreWithValue` and `moreSwitches`.
Result<DesignArgs> parseDesignArgs(const std::vector<std::string>& args, char userSeparator,
                                   const std::set<std::string>& moreWithValue = {},
                                   const std::set<std::string>& moreSwitches = {});

} // namespace plankora::cli
