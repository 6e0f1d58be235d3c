/*
 * Links the scheme loaders and the solver's results to the commands' output. The read functions
 * return a loaded scheme or the loader's error; the write functions each append one key with its
 * value to a JsonWriter, so the caller must have an object open and close it afterwards. The
 * finishing functions print and return the exit status.
 */
#include "common.h"

#include "deflection.h"
#include "generalfile.h"
#include "numtext.h"
#include "simplefile.h"

#include <clocale>
#include <iostream>

namespace plankora::cli {

char userDecimalSeparator() {
    // The user's numeric locale (LC_ALL, else LC_NUMERIC, else LANG) as the C library has
    // it; the program itself keeps computing and printing in the "C" locale.
    std::string point = ".";
    // Null means the environment's locale cannot be set, and the point stays. The text is copied
    // into a string because the next setlocale call may overwrite what localeconv returned.
    if (std::setlocale(LC_NUMERIC, "")) {
        if (const std::lconv* conventions = std::localeconv())
            point = conventions->decimal_point;
    }
    // The locale belongs to the whole process, so it is put back before returning; otherwise later
    // C library number conversions would follow the user's separator.
    std::setlocale(LC_NUMERIC, "C");
    return decimalSeparatorOf(point);
}

Result<GeneralSchemeInput> readGeneralSchemeFile(const std::string& path, char decimalSeparator) {
    auto scheme = LoadGeneralSchemeFile(path, decimalSeparator, UnreadableFile::withCause);
    if (!scheme)
        return scheme.error();
    GeneralSchemeInput in;
    in.spanTexts = std::move(scheme->spanTexts);
    in.leftSupport = scheme->leftSupport;
    in.rightSupport = scheme->rightSupport;
    in.loads = std::move(scheme->loads);
    in.decimalSeparator = decimalSeparator;
    return in;
}

Result<SimplePageTexts> readSimpleSchemeFile(const std::string& path, char decimalSeparator) {
    auto page = LoadSimpleSchemeFile(path, decimalSeparator, UnreadableFile::withCause);
    // A failed load skips this test and is returned with its error unchanged.
    if (page && page->scheme == 0)
        page->scheme = 1;
    return page;
}

void writeNodeKinds(JsonWriter& json, const std::vector<std::int32_t>& nodeKinds) {
    json.key("nodeKinds");
    json.beginArray();
    for (auto k : nodeKinds)
        json.value(static_cast<int>(k));
    json.endArray();
}

// `vertical` is matched to the reactions by index. If it is shorter, the remaining reactions
// simply go without RVertical.
void writeReactions(JsonWriter& json, const std::vector<SupportReaction>& reactions,
                    const std::vector<float>* vertical) {
    json.key("reactions");
    json.beginArray();
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const SupportReaction& r = reactions[i];
        json.beginObject();
        json.key("node");
        json.value(static_cast<int>(r.node));
        json.key("x");
        json.value(r.x);
        json.key("R");
        json.value(r.R);
        if (vertical && i < vertical->size()) {
            json.key("RVertical");
            json.value((*vertical)[i]);
        }
        if (r.fixed) {
            json.key("M");
            json.value(r.M);
        }
        json.endObject();
    }
    json.endArray();
}

Status writeDeflection(JsonWriter& json, const std::vector<TProlet>& prolets, double E, double I) {
    // Computed before anything is written, so on failure the writer is untouched and holds no
    // half-open object.
    auto d = ComputeMaxDeflection(prolets, E, I);
    if (!d)
        return d.error();
    json.key("deflection");
    json.beginObject();
    json.key("f");
    json.value(d->f);
    json.key("span");
    json.value(d->span);
    json.key("x");
    json.value(d->x);
    json.endObject();
    return Done{};
}

void writeSpans(JsonWriter& json, const std::vector<TProlet>& prolets) {
    json.key("spans");
    json.beginArray();
    for (const TProlet& p : prolets) {
        json.beginObject();
        json.key("kind");
        // The kind goes out as its number, so renumbering the kinds would change the output.
        json.value(static_cast<int>(p.kind));
        json.key("L");
        json.value(p.L);
        json.key("MLeft");
        json.value(p.MLeft);
        json.key("MRight");
        json.value(p.MRight);
        json.key("xExtr");
        json.value(p.xExtr);
        json.key("MExtr");
        json.value(p.MExtr);
        json.endObject();
    }
    json.endArray();
}

void writeSamples(JsonWriter& json, const std::vector<TProlet>& prolets) {
    json.key("samples");
    json.beginArray();
    for (const DiagramSample& s : DiagramSamples(prolets)) {
        json.beginObject();
        json.key("span");
        json.value(s.span);
        // This list fixes both the names and the order of the keys after "span".
        const std::pair<const char*, float> fields[] = {
            {"x", s.x}, {"M", s.M}, {"QLeft", s.QLeft}, {"QRight", s.QRight}};
        for (const auto& [name, value] : fields) {
            json.key(name);
            json.value(value);
        }
        json.endObject();
    }
    json.endArray();
}

int succeedCsv(const NumberTable& table, char decimalSeparator) {
    // The field separator is derived from the decimal one, so both must come from the same
    // argument. No newline is added after the table's text.
    std::cout << TableText(table, decimalSeparator, CsvFieldSeparator(decimalSeparator));
    return 0;
}

// Messages go to stderr, which keeps stdout for results alone.
int fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

int succeed(const JsonWriter& json) {
    std::cout << json.text() << '\n';
    return 0;
}

} // namespace plankora::cli
