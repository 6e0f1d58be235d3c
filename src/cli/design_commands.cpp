// plankora-cli check and select: the design page's two runs on a general scheme file. Every
// option's value is the text a user would type into that field of the page.

#include "design_commands.h"

#include "common.h"
#include "sectioncheck.h"
#include "selection.h"
#include "simplescheme.h"

namespace plankora::cli {

// main.cpp prints this after its own usage text and before the report lines, so it opens with a
// command and carries no heading.
const char* const kDesignUsage =
    "  plankora-cli check [--simple] ФАЙЛ [параметры расчета] [--samples [--csv]]\n"
    "    --samples: линия прогибов проверяемого сечения, ключ \"bendingLine\": участок (с 0),\n"
    "      x от левого конца балки, м; f, мм (прогиб вниз положителен) в каждой точке эпюр и\n"
    "      в точке наибольшего прогиба; --csv: она же таблицей CSV, как у solve\n"
    "  plankora-cli select [--simple] ФАЙЛ [параметры расчета]\n"
    "    параметры расчета: --grade ТИП --width ММ --height ММ --veneer ММ --limit L/N\n"
    "      --yf КОЭФ --lp М --responsibility 1|2|3 --service 1|2|3 --temp-band 1|2|3 --t С\n"
    "      --long-share-1 --no-long-share-2 --retardant --self-weight --rsm90 МПа --decimal "
    "РАЗДЕЛИТЕЛЬ\n";

namespace {

// The simplified scheme as its page leaves it: solved, or without members when a required
// field is empty.
Result<std::pair<SimplePageTexts, SimpleSolution>> simplifiedScheme(const std::string& path,
                                                                    char sep) {
    auto page = readSimpleSchemeFile(path, sep);
    if (!page)
        return page.error();
    SimpleSolution s = SolveSimpleScheme(*page);
    // There is no default label: Abandoned leaves the switch, and so would an outcome added later,
    // and both end in the input error below it.
    switch (s.outcome) {
    case SimpleOutcome::Solved:
    case SimpleOutcome::Cleared:
        // Cleared counts as success too, so a good result does not mean that the scheme was
        // solved. The spans go on to RunCheck or RunSelection, and their callers test the failure
        // field of the outcome.
        return std::pair{std::move(*page), std::move(s)};
    case SimpleOutcome::Refused:
        // For a refused scheme labM holds the text of the refusal, which becomes the error
        // message.
        return Error{ErrorKind::refused, s.labM};
    case SimpleOutcome::Abandoned:
        break;
    }
    return Error{ErrorKind::input, kSimpleNotSolvedMessage};
}

} // namespace

// Parsing comes first because it yields both the decimal separator and the choice between the two
// kinds of scheme file. Each branch fills its own pair of fields, scheme and solution or
// simplePage and simpleSolution, and leaves the other pair default-constructed, so readers have to
// test `simplified` before they touch either.
Result<Prepared> prepareDesignRun(const std::vector<std::string>& args,
                                  const std::set<std::string>& moreWithValue,
                                  const std::set<std::string>& moreSwitches) {
    auto a = parseDesignArgs(args, userDecimalSeparator(), moreWithValue, moreSwitches);
    if (!a)
        return a.error();
    // The scheme file is read with the separator of the design options, so one run uses one
    // separator for both.
    const char sep = a->page.decimalSeparator;
    if (a->simplified) {
        auto simple = simplifiedScheme(a->file, sep);
        if (!simple)
            return simple.error();
        // Copied before the solution is moved into Prepared below, so that simpleSolution keeps
        // its own spans for the report tables.
        std::vector<TProlet> prolets = simple->second.prolets;
        // Designated initializers must follow the order in which Prepared declares its fields;
        // reordering the struct means changing this return and the one for the general scheme.
        return Prepared{.input = std::move(a->page),
                        .prolets = std::move(prolets),
                        .simplified = true,
                        .scheme = {},
                        .solution = {},
                        .options = std::move(a->options),
                        .simplePage = std::move(simple->first),
                        .simpleSolution = std::move(simple->second)};
    }
    auto scheme = readGeneralSchemeFile(a->file, sep);
    if (!scheme)
        return scheme.error();
    auto solved = SolveGeneralScheme(*scheme);
    if (!solved)
        return solved.error();
    // A copy again, taken before the solution itself is moved.
    std::vector<TProlet> prolets = solved->prolets;
    return Prepared{.input = std::move(a->page),
                    .prolets = std::move(prolets),
                    .simplified = false,
                    .scheme = std::move(*scheme),
                    .solution = std::move(*solved),
                    .options = std::move(a->options),
                    .simplePage = {},
                    .simpleSolution = {}};
}

namespace {

// Writes one object with a style name and a text per line, in the order of the lines; an empty
// text gives an empty array, and the key is still there.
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

// Adds its members to the object the caller has open. The step lp goes out as the text kept in the
// read, not as a number.
void writeForces(JsonWriter& json, const DesignRead& read) {
    writeNumber(json, "MaxM", read.MaxM);
    writeNumber(json, "MaxQ", read.MaxQ);
    json.key("lp");
    json.value(read.restraintStepText);
}

void writeDesignValues(JsonWriter& json, const DesignValues& v) {
    json.key("designValues");
    json.beginObject();
    // The table sets both the key names and their order in the answer, so another value needs just
    // another row.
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

// Leaves the object open on purpose: the caller may add members of its own to the verdict and must
// then call endObject, or the rest of the answer would be nested inside it.
void beginVerdict(JsonWriter& json, const char* name, float value, float capacity, bool ok) {
    json.key(name);
    json.beginObject();
    writeNumber(json, "value", value);
    writeNumber(json, "capacity", capacity);
    json.key("ok");
    json.value(ok);
}

// "bearing": Rсм.90 as given, the design Rсм, and every support's reaction and length, mm.
void writeBearing(JsonWriter& json, const BearingCheck& b) {
    json.key("bearing");
    json.beginObject();
    writeNumber(json, "Rcm90", b.Rcm90);
    writeNumber(json, "Rcm", b.Rcm);
    json.key("supports");
    json.beginArray();
    // The array is written even without supports, as an empty one.
    for (const SupportBearing& s : b.supports) {
        json.beginObject();
        json.key("support");
        json.value(s.support);
        writeNumber(json, "R", s.R);
        writeNumber(json, "l", s.l);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

// Reads the solution that prepareDesignRun filled for this kind of scheme; the other one is
// default-constructed. The general scheme has no inclination here, hence the cosine 1.0, that of a
// zero angle.
SchemeSupports SupportsOf(const Prepared& prepared) {
    if (prepared.simplified)
        return {prepared.simpleSolution.nodeKinds, prepared.simpleSolution.cosAlpha};
    return {prepared.solution.nodeKinds, 1.0};
}

namespace {

void writeSection(JsonWriter& json, const SectionCheck& c) {
    json.key("section");
    json.beginObject();
    const std::pair<const char*, float> geometry[] = {{"b", c.b}, {"h", c.h},     {"W", c.W},
                                                      {"I", c.I}, {"S", c.S},     {"mB", c.mB},
                                                      {"R", c.R}, {"Rsh", c.Rsh}, {"mass", c.mass}};
    for (const auto& [name, value] : geometry)
        writeNumber(json, name, value);
    json.endObject();
}

void writeVerdicts(JsonWriter& json, const SectionCheck& c) {
    beginVerdict(json, "bending", c.MaxM, c.Mcap, c.bendingOk);
    json.endObject();
    beginVerdict(json, "shear", c.MaxQ, c.Qcap, c.shearOk);
    json.endObject();
    // Stability compares a stress with the design resistance, so its capacity is the same R that
    // writeSection reports, while bending and shear have capacities of their own.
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
}

// "bendingLine": the index of the point of the largest deflection and every point: span
// (0-based), x (m from the beam's left end), f (mm, downward positive).
void writeBendingLine(JsonWriter& json, const DeflectionLine& line) {
    json.key("bendingLine");
    json.beginObject();
    json.key("largestPoint");
    // The cast selects the int overload of value(); an unsigned index would be ambiguous between
    // the numeric overloads.
    json.value(static_cast<int>(line.largestPoint));
    json.key("points");
    json.beginArray();
    for (const DeflectionPoint& p : line.points) {
        json.beginObject();
        json.key("span");
        json.value(p.span);
        json.key("x");
        json.value(p.x);
        json.key("f");
        json.value(p.f);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

int runCheck(const std::vector<std::string>& args) {
    // The two sampling switches are handed to the parser as extras of this command; samplesOption
    // then reads them back from the parsed options.
    auto prepared = prepareDesignRun(args, {}, {"--samples", "--csv"});
    if (!prepared)
        return fail(prepared.error().message);
    // Asked before RunCheck, so an unacceptable combination of switches ends the run before the
    // section is checked.
    const auto samples = samplesOption(prepared->options);
    if (!samples)
        return fail(samples.error().message);
    CheckOutcome out =
        RunCheck(prepared->input, prepared->prolets, prepared->simplified, SupportsOf(*prepared));
    if (out.failure)
        return fail(out.failure->message);
    // The table replaces the JSON answer entirely: forces, verdicts and texts are left out of a
    // CSV run.
    if (*samples == SamplesOutput::csv)
        return succeedCsv(BendingLineTable(out.line.points), prepared->input.decimalSeparator);

    JsonWriter json;
    json.beginObject();
    writeForces(json, out.read);
    writeDesignValues(json, out.read.values);
    writeSection(json, out.check);
    writeVerdicts(json, out.check);
    writeText(json, "shortText", out.shortText);
    writeText(json, "longText", out.longText);
    // Without a bearing check the key is absent, not null; the same goes for "bendingLine" when no
    // samples were asked for.
    if (out.bearing)
        writeBearing(json, *out.bearing);
    if (*samples == SamplesOutput::json)
        writeBendingLine(json, out.line);
    json.endObject();
    // A section that fails a verdict is still a successful run, so a script has to read the "ok"
    // members and not the exit status.
    return succeed(json);
}

int runSelect(const std::vector<std::string>& args) {
    auto prepared = prepareDesignRun(args);
    if (!prepared)
        return fail(prepared.error().message);
    // The selection needs just the inclination; the node kinds that runCheck passes along are not
    // used here.
    SelectionOutcome out = RunSelection(prepared->input, prepared->prolets, prepared->simplified,
                                        SupportsOf(*prepared).cosAlpha);
    if (out.failure)
        return fail(out.failure->message);

    // Indexed by the numeric value of ClassOf, so the names must stay in the order of that
    // enumeration: value 0 gives "passes", value 2 "failsStrength". A new class needs a name here,
    // or the lookup runs past the array.
    static const char* const kClassNames[] = {"passes", "failsDeflectionOrStability",
                                              "failsStrength", "notMade"};
    JsonWriter json;
    json.beginObject();
    writeForces(json, out.read);
    writeDesignValues(json, out.read.values);
    json.key("sections");
    json.beginArray();
    // The rows of the assortment are flattened into one array, row after row. Sections that fail
    // are listed as well, with their verdicts and class, so the reader does the filtering.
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
