/*
 * Turns a command's words into the argument structs in two stages. parseOptions first sorts the
 * words into values, switches and positional words, knowing only the names it is given;
 * parseSolveArgs and parseDesignArgs then check that result and convert it. The decimal separator
 * is settled before anything that depends on it, so --decimal works wherever it stands among the
 * words. Errors travel back as Result values, and the first failing check decides the message.
 */
#include "arguments.h"

#include "numtext.h"

#include <array>

namespace plankora::cli {

std::string Options::get(const std::string& name, const std::string& fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

// One pass from left to right. A repeated option keeps its last value and a repeated switch counts
// once, while positional words keep their order. How many positional words are allowed is left to
// the caller.
Result<Options> parseOptions(const std::vector<std::string>& args,
                             const std::set<std::string>& withValue,
                             const std::set<std::string>& withoutValue) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A bare "--" and words with a single dash, such as "-5", fail this test and become
        // positional.
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            if (withValue.count(a)) {
                if (i + 1 >= args.size())
                    return Error{ErrorKind::input, "Не задано значение параметра " + a + "."};
                // Takes the next word whatever it looks like, so a negative number can be a value;
                // equally, "--grade --simple" makes "--simple" the grade text and sets no switch.
                // Advancing i keeps the value from being read again as a word of its own.
                o.values[a] = args[++i];
            } else if (withoutValue.count(a)) {
                o.flags.insert(a);
            } else {
                return Error{ErrorKind::input, "Неизвестный параметр " + a + "."};
            }
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

// The length is counted in bytes, so a separator that takes several bytes in UTF-8 is refused as
// well as an empty one. Digits and signs are refused because they are already part of a number's
// text.
Result<char> decimalOption(const Options& options, char userSeparator) {
    if (!options.values.count("--decimal"))
        return userSeparator;
    const std::string sep = options.get("--decimal");
    if (sep.size() != 1 || (sep[0] >= '0' && sep[0] <= '9') || sep[0] == '-' || sep[0] == '+')
        return Error{ErrorKind::input,
                     "Десятичный разделитель должен быть одним знаком, например \",\" или \".\"."};
    return sep[0];
}

Result<SamplesOutput> samplesOption(const Options& options) {
    const bool samples = options.flags.count("--samples") > 0;
    const bool csv = options.flags.count("--csv") > 0;
    if (csv && !samples)
        return Error{ErrorKind::input, "Параметр --csv задается только вместе с --samples."};
    if (!samples)
        return SamplesOutput::none;
    return csv ? SamplesOutput::csv : SamplesOutput::json;
}

// The checks run in a fixed order: unknown options, --csv without --samples, the number of files,
// the separator, then E and I. With several mistakes on the line only the first of these is
// reported.
Result<SolveArgs> parseSolveArgs(const std::vector<std::string>& args,
                                 const std::set<std::string>& switches,
                                 const std::string& missingFile, char userSeparator) {
    std::set<std::string> allSwitches = switches;
    allSwitches.insert({"--samples", "--csv"});
    auto options = parseOptions(args, {"--decimal", "--E", "--I"}, allSwitches);
    if (!options)
        return options.error();
    auto samples = samplesOption(*options);
    if (!samples)
        return samples.error();
    if (options->positional.size() != 1)
        return Error{ErrorKind::input, missingFile};
    auto sep = decimalOption(*options, userSeparator);
    if (!sep)
        return sep.error();
    // One of the pair alone is an error, so testing --E below is enough to know that both were
    // given.
    if (options->has("--E") != options->has("--I"))
        return Error{ErrorKind::input, "Для прогиба нужны оба параметра: --E и --I."};
    SolveArgs a;
    a.file = options->positional[0];
    a.decimalSeparator = *sep;
    a.withDeflection = options->has("--E");
    a.samples = *samples;
    if (a.withDeflection) {
        auto e = parseNumber(options->get("--E"), *sep);
        if (!e)
            return e.error();
        auto i = parseNumber(options->get("--I"), *sep);
        if (!i)
            return i.error();
        a.E = *e;
        a.I = *i;
    }
    return a;
}

namespace {

const std::set<std::string> kDesignWithValue = {
    "--decimal", "--grade",          "--width",   "--height",    "--veneer", "--limit", "--yf",
    "--lp",      "--responsibility", "--service", "--temp-band", "--t",      "--rsm90"};
const std::set<std::string> kDesignSwitches = {"--long-share-1", "--no-long-share-2", "--retardant",
                                               "--self-weight", "--simple"};

// Position of `text` among `items`, or among the numbers 1..N; -1 when neither.
template <std::size_t N>
int listPosition(const std::string& text, const std::array<const char*, N>& items) {
    // Spelled-out items are compared before numbers, so an item's own text wins over a position.
    // Positions are typed from 1 and returned from 0: "2" gives 1 unless an item is itself spelled
    // "2".
    for (std::size_t i = 0; i < N; ++i)
        if (text == items[i])
            return static_cast<int>(i);
    for (std::size_t i = 0; i < N; ++i)
        if (text == std::to_string(i + 1))
            return static_cast<int>(i);
    return -1;
}

// Returns the 0-based index of the text in `items`: with {"1", "2", "3"} the text "2" gives 1.
// `fallback` is such an index too and is returned unchecked when the option is absent.
Result<int> choice(const Options& o, const std::string& name, int fallback,
                   std::vector<std::string> items) {
    if (!o.values.count(name))
        return fallback;
    const std::string text = o.get(name);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (text == items[i])
            return static_cast<int>(i);
    std::string list;
    for (const auto& item : items)
        list += (list.empty() ? "" : ", ") + item;
    return Error{ErrorKind::input, "Недопустимое значение параметра " + name + ": \"" + text +
                                       "\" (допустимо: " + list + ")."};
}

// The page's inputs from the options, the page's start values where an option is absent.
Result<DesignPageInput> pageInput(const Options& o, char sep) {
    // Everything the options leave alone keeps its start value from here, except the switches and
    // the bearing resistance, which are always overwritten below.
    DesignPageInput in = DefaultDesignPageInput(sep);
    if (o.values.count("--grade")) {
        int g = listPosition(o.get("--grade"), kGradeCodes);
        if (g < 0)
            return Error{ErrorKind::input, "Недопустимое значение параметра --grade: \"" +
                                               o.get("--grade") +
                                               "\" (допустимо: ЛВЛ-1, ЛВЛ-2, ЛВЛ-3 или 1, 2, 3)."};
        in.grade = g;
    }
    if (o.values.count("--limit")) {
        const std::string text = o.get("--limit");
        // The items and the divisors are read with one index, so the two arrays must keep the same
        // order. Either spelling selects the same entry, for example "L/200" or "200".
        int n = -1;
        for (std::size_t i = 0; i < kDeflectionLimitItems.size(); ++i)
            if (text == kDeflectionLimitItems[i] ||
                text == std::to_string(kDeflectionLimitDivisors[i]))
                n = static_cast<int>(i);
        if (n < 0)
            return Error{ErrorKind::input,
                         "Недопустимое значение параметра --limit: \"" + text +
                             "\" (допустимо: L/120, L/150, L/200, L/250, L/300, L/350, L/400, "
                             "L/500, L/600)."};
        in.deflectionLimit = n;
    }
    auto responsibility = choice(o, "--responsibility", in.responsibility, {"1", "2", "3"});
    auto service = choice(o, "--service", in.serviceClass, {"1", "2", "3"});
    auto band = choice(o, "--temp-band", in.temperatureBand, {"1", "2", "3"});
    // All three must be checked before they are dereferenced below. Pointers avoid copying the
    // results, and the order of the list decides which error is reported first.
    for (const Result<int>* r : {&responsibility, &service, &band})
        if (!*r)
            return r->error();
    in.responsibility = *responsibility;
    in.serviceClass = *service;
    in.temperatureBand = *band;
    // These go to the page as typed; no number is parsed here, so a malformed width does not fail
    // in this function.
    in.width = o.get("--width", in.width);
    in.height = o.get("--height", in.height);
    in.veneer = o.get("--veneer", in.veneer);
    in.loadFactor = o.get("--yf", in.loadFactor);
    in.restraintStep = o.get("--lp", in.restraintStep);
    in.temperature = o.get("--t", in.temperature);
    // A switch sets its field both ways, whatever the start value was. longShare2 is inverted: it
    // is true unless --no-long-share-2 is given.
    in.longShare1 = o.flags.count("--long-share-1") > 0;
    in.longShare2 = o.flags.count("--no-long-share-2") == 0;
    in.retardant = o.flags.count("--retardant") > 0;
    // the bearing lengths only when asked for
    in.bearingResistance = o.get("--rsm90", "");
    in.selfWeight = o.flags.count("--self-weight") > 0;
    return in;
}

} // namespace

Result<DesignArgs> parseDesignArgs(const std::vector<std::string>& args, char userSeparator,
                                   const std::set<std::string>& moreWithValue,
                                   const std::set<std::string>& moreSwitches) {
    // Works on copies, so one command's extra options do not leak into the shared sets. Their
    // values are not interpreted here; the caller finds them in the returned options.
    std::set<std::string> withValue = kDesignWithValue, switches = kDesignSwitches;
    withValue.insert(moreWithValue.begin(), moreWithValue.end());
    switches.insert(moreSwitches.begin(), moreSwitches.end());
    auto options = parseOptions(args, withValue, switches);
    if (!options)
        return options.error();
    if (options->positional.size() != 1)
        return Error{ErrorKind::input, "Укажите один файл расчетной схемы."};
    auto sep = decimalOption(*options, userSeparator);
    if (!sep)
        return sep.error();
    auto page = pageInput(*options, *sep);
    if (!page)
        return page.error();
    const bool simplified = options->flags.count("--simple") > 0;
    // Braced initializers are evaluated from left to right, so the file name is copied out before
    // the options are moved. Moving the options to an earlier place would leave positional[0]
    // reading a moved-from object.
    return DesignArgs{options->positional[0], simplified, std::move(*page), std::move(*options)};
}

} // namespace plankora::cli
