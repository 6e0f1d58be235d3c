// plankora-cli check and select: the design page's two runs on a general scheme file. Every
// option's value is the text a user would type into that field of the page.

#include "design_commands.h"

#include "common.h"
#include "numtext.h"
#include "sectioncheck.h"
#include "selection.h"
#include "simplefile.h"
#include "simplescheme.h"
#include "textfile.h"

#include <array>

namespace plankora::cli {

const char* const kDesignUsage =
    "  plankora-cli check [--simple] ФАЙЛ [параметры расчета]\n"
    "  plankora-cli select [--simple] ФАЙЛ [параметры расчета]\n"
    "    параметры расчета: --grade ТИП --width ММ --height ММ --veneer ММ --limit L/N\n"
    "      --yf КОЭФ --lp М --responsibility 1|2|3 --service 1|2|3 --temp-band 1|2|3 --t С\n"
    "      --long-share-1 --no-long-share-2 --retardant --decimal РАЗДЕЛИТЕЛЬ\n";

namespace {

const std::set<std::string> kWithValue = {
    "--decimal", "--grade", "--width",          "--height",  "--veneer",    "--limit",
    "--yf",      "--lp",    "--responsibility", "--service", "--temp-band", "--t"};
const std::set<std::string> kSwitches = {"--long-share-1", "--no-long-share-2", "--retardant",
                                         "--simple"};

// Position of `text` among `items`, or among the numbers 1..N; -1 when neither.
template <std::size_t N>
int listPosition(const std::string& text, const std::array<const char*, N>& items) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == items[i])
            return static_cast<int>(i);
    for (std::size_t i = 0; i < N; ++i)
        if (text == std::to_string(i + 1))
            return static_cast<int>(i);
    return -1;
}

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
    return Error{"Недопустимое значение параметра " + name + ": \"" + text +
                 "\" (допустимо: " + list + ")."};
}

// The page's inputs from the options, the page's start values where an option is absent.
Result<DesignPageInput> pageInput(const Options& o, char sep) {
    DesignPageInput in = DefaultDesignPageInput(sep);
    if (o.values.count("--grade")) {
        int g = listPosition(o.get("--grade"), kGradeCodes);
        if (g < 0)
            return Error{"Недопустимое значение параметра --grade: \"" + o.get("--grade") +
                         "\" (допустимо: ЛВЛ-1, ЛВЛ-2, ЛВЛ-3 или 1, 2, 3)."};
        in.grade = g;
    }
    if (o.values.count("--limit")) {
        const std::string text = o.get("--limit");
        int n = -1;
        for (std::size_t i = 0; i < kDeflectionLimitItems.size(); ++i)
            if (text == kDeflectionLimitItems[i] ||
                text == std::to_string(kDeflectionLimitDivisors[i]))
                n = static_cast<int>(i);
        if (n < 0)
            return Error{"Недопустимое значение параметра --limit: \"" + text +
                         "\" (допустимо: L/120, L/150, L/200, L/250, L/300, L/350, L/400, "
                         "L/500, L/600)."};
        in.deflectionLimit = n;
    }
    auto responsibility = choice(o, "--responsibility", in.responsibility, {"1", "2", "3"});
    auto service = choice(o, "--service", in.serviceClass, {"1", "2", "3"});
    auto band = choice(o, "--temp-band", in.temperatureBand, {"1", "2", "3"});
    for (const Result<int>* r : {&responsibility, &service, &band})
        if (!*r)
            return r->error();
    in.responsibility = *responsibility;
    in.serviceClass = *service;
    in.temperatureBand = *band;
    in.width = o.get("--width", in.width);
    in.height = o.get("--height", in.height);
    in.veneer = o.get("--veneer", in.veneer);
    in.loadFactor = o.get("--yf", in.loadFactor);
    in.restraintStep = o.get("--lp", in.restraintStep);
    in.temperature = o.get("--t", in.temperature);
    in.longShare1 = o.flags.count("--long-share-1") > 0;
    in.longShare2 = o.flags.count("--no-long-share-2") == 0;
    in.retardant = o.flags.count("--retardant") > 0;
    return in;
}

// The simplified scheme's spans as its page leaves them: solved, or none at all when a
// required field is empty.
Result<std::vector<TProlet>> simplifiedSpans(const std::string& path, char sep) {
    auto bytes = ReadFileBounded(path);
    if (!bytes)
        return bytes.error();
    auto page = ReadSimpleScheme(*bytes, sep);
    if (!page)
        return page.error();
    if (page->scheme == 0) // a file that names no scheme leaves the page's first scheme
        page->scheme = 1;
    SimpleSolution s = SolveSimpleScheme(*page);
    switch (s.outcome) {
    case SimpleOutcome::Solved:
        return std::move(s.prolets);
    case SimpleOutcome::Cleared:
        return std::vector<TProlet>{};
    case SimpleOutcome::Refused:
        return Error{s.labM};
    case SimpleOutcome::Abandoned:
        break;
    }
    return Error{"Схема не рассчитана: в используемом поле не число, нулевая длина или "
                 "недопустимый результат."};
}

} // namespace

Result<Prepared> prepareDesignRun(const std::vector<std::string>& args,
                                  const std::set<std::string>& moreWithValue,
                                  const std::set<std::string>& moreSwitches) {
    std::set<std::string> withValue = kWithValue, switches = kSwitches;
    withValue.insert(moreWithValue.begin(), moreWithValue.end());
    switches.insert(moreSwitches.begin(), moreSwitches.end());
    auto options = parseOptions(args, withValue, switches);
    if (!options)
        return options.error();
    if (options->positional.size() != 1)
        return Error{"Укажите один файл расчетной схемы."};
    auto sep = decimalOption(*options);
    if (!sep)
        return sep.error();
    auto in = pageInput(*options, *sep);
    if (!in)
        return in.error();
    if (options->flags.count("--simple")) {
        auto spans = simplifiedSpans(options->positional[0], *sep);
        if (!spans)
            return spans.error();
        return Prepared{std::move(*in), std::move(*spans), true, {}, {}, *options};
    }
    auto scheme = readGeneralSchemeFile(options->positional[0], *sep);
    if (!scheme)
        return scheme.error();
    auto solved = SolveGeneralScheme(*scheme);
    if (!solved)
        return solved.error();
    std::vector<TProlet> prolets = solved->prolets;
    return Prepared{std::move(*in),     std::move(prolets), false,
                    std::move(*scheme), std::move(*solved), *options};
}

namespace {

void writeText(JsonWriter& json, const char* name, const StyledText& text) {
    json.key(name);
    json.beginArray();
    for (const StyledLine& line : text) {
        json.beginObject();
        json.key("style");
        json.value(styleName(line.style));
        json.key("text");
        json.value(line.text);
        json.endObject();
    }
    json.endArray();
}

void writeNumber(JsonWriter& json, const char* name, float v) {
    json.key(name);
    json.value(static_cast<double>(v));
}

void writeForces(JsonWriter& json, const DesignRead& read) {
    writeNumber(json, "MaxM", read.MaxM);
    writeNumber(json, "MaxQ", read.MaxQ);
    json.key("lp");
    json.value(read.restraintStepText);
}

void writeDesignValues(JsonWriter& json, const DesignValues& v) {
    json.key("designValues");
    json.beginObject();
    const std::pair<const char*, float> fields[] = {
        {"R0", v.R0},        {"Rsh0", v.Rsh0},     {"E0", v.E0},     {"mV", v.mV},
        {"mT", v.mT},        {"mD1", v.mD1},       {"mD2", v.mD2},   {"mA", v.mA},
        {"Yh", v.Yh},        {"veneer", v.veneer}, {"mSl", v.mSl},   {"E", v.E},
        {"kYf", v.kYf},      {"Lp", v.Lp},         {"Lmax", v.Lmax}, {"Ltotal", v.Ltotal},
        {"fLimit", v.fLimit}};
    for (const auto& [name, value] : fields)
        writeNumber(json, name, value);
    json.endObject();
}

void beginVerdict(JsonWriter& json, const char* name, float value, float capacity, bool ok) {
    json.key(name);
    json.beginObject();
    writeNumber(json, "value", value);
    writeNumber(json, "capacity", capacity);
    json.key("ok");
    json.value(ok);
}

} // namespace

int failRun(const DesignFailure& failure) {
    return fail(failure.text);
}

int runCheck(const std::vector<std::string>& args) {
    auto prepared = prepareDesignRun(args);
    if (!prepared)
        return fail(prepared.error().message);
    CheckOutcome out = RunCheck(prepared->input, prepared->prolets, prepared->simplified);
    if (out.failure)
        return failRun(*out.failure);
    const SectionCheck& c = out.check;

    JsonWriter json;
    json.beginObject();
    writeForces(json, out.read);
    writeDesignValues(json, out.read.values);
    json.key("section");
    json.beginObject();
    const std::pair<const char*, float> geometry[] = {{"b", c.b}, {"h", c.h},     {"W", c.W},
                                                      {"I", c.I}, {"S", c.S},     {"mB", c.mB},
                                                      {"R", c.R}, {"Rsh", c.Rsh}, {"mass", c.mass}};
    for (const auto& [name, value] : geometry)
        writeNumber(json, name, value);
    json.endObject();
    beginVerdict(json, "bending", c.MaxM, c.Mcap, c.bendingOk);
    json.endObject();
    beginVerdict(json, "shear", c.MaxQ, c.Qcap, c.shearOk);
    json.endObject();
    beginVerdict(json, "stability", c.sigma, c.R, c.stabilityOk);
    writeNumber(json, "fi", c.fi);
    json.key("ensured");
    json.value(c.stabilityEnsured);
    json.endObject();
    beginVerdict(json, "deflection", c.f, c.fLimit, c.deflectionOk);
    json.key("span");
    json.value(c.deflection.span);
    writeNumber(json, "x", c.deflection.x);
    json.endObject();
    writeText(json, "shortText", out.shortText);
    writeText(json, "longText", out.longText);
    json.endObject();
    return succeed(json);
}

int runSelect(const std::vector<std::string>& args) {
    auto prepared = prepareDesignRun(args);
    if (!prepared)
        return fail(prepared.error().message);
    SelectionOutcome out = RunSelection(prepared->input, prepared->prolets, prepared->simplified);
    if (out.failure)
        return failRun(*out.failure);

    static const char* const kClassNames[] = {"passes", "failsDeflectionOrStability",
                                              "failsStrength", "notMade"};
    JsonWriter json;
    json.beginObject();
    writeForces(json, out.read);
    writeDesignValues(json, out.read.values);
    json.key("sections");
    json.beginArray();
    for (const auto& row : out.assortment) {
        for (const TSech& s : row) {
            json.beginObject();
            writeNumber(json, "width", s.width);
            writeNumber(json, "height", s.height);
            json.key("bendingOk");
            json.value(s.bendingOk);
            json.key("shearOk");
            json.value(s.shearOk);
            json.key("stabilityOk");
            json.value(s.stabilityOk);
            json.key("deflectionOk");
            json.value(s.deflectionOk);
            json.key("class");
            json.value(kClassNames[static_cast<int>(ClassOf(s))]);
            json.endObject();
        }
    }
    json.endArray();
    json.endObject();
    return succeed(json);
}

} // namespace plankora::cli
