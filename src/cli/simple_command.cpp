#include "simple_command.h"

#include "common.h"
#include "deflection.h"
#include "numtext.h"
#include "simplefile.h"
#include "simplescheme.h"
#include "textfile.h"

#include <algorithm>

namespace plankora::cli {

namespace {

const char* outcomeName(SimpleOutcome outcome) {
    switch (outcome) {
    case SimpleOutcome::Cleared:
        return "cleared";
    case SimpleOutcome::Refused:
        return "refused";
    case SimpleOutcome::Solved:
        return "solved";
    case SimpleOutcome::Abandoned:
        break;
    }
    return "abandoned";
}

} // namespace

bool isSimpleSolve(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--simple") != args.end();
}

int runSolveSimple(const std::vector<std::string>& args) {
    auto options = parseOptions(args, {"--decimal", "--E", "--I"}, {"--simple"});
    if (!options)
        return fail(options.error().message);
    if (options->positional.size() != 1)
        return fail("Укажите один файл упрощенной расчетной схемы.");
    auto sep = decimalOption(*options);
    if (!sep)
        return fail(sep.error().message);
    if (options->has("--E") != options->has("--I"))
        return fail("Для прогиба нужны оба параметра: --E и --I.");
    double E = 0, I = 0;
    const bool withDeflection = options->has("--E");
    if (withDeflection) {
        auto e = parseNumber(options->get("--E"), *sep);
        if (!e)
            return fail(e.error().message);
        auto i = parseNumber(options->get("--I"), *sep);
        if (!i)
            return fail(i.error().message);
        E = *e;
        I = *i;
    }

    auto bytes = ReadFileBounded(options->positional[0]);
    if (!bytes)
        return fail(bytes.error().message);
    auto page = ReadSimpleScheme(*bytes, *sep);
    if (!page)
        return fail(page.error().message);
    // A file that names no scheme leaves the page's own choice, the first scheme at start.
    if (page->scheme == 0)
        page->scheme = 1;

    const SimpleSolution s = SolveSimpleScheme(*page);
    if (s.outcome == SimpleOutcome::Abandoned)
        return fail("Схема не рассчитана: в используемом поле не число, нулевая длина или "
                    "недопустимый результат.");
    const bool solved = s.outcome == SimpleOutcome::Solved;

    Deflection deflection;
    if (withDeflection && solved) {
        auto d = ComputeMaxDeflection(s.prolets, E, I);
        if (!d)
            return fail(d.error().message);
        deflection = *d;
    }

    JsonWriter json;
    json.beginObject();
    json.key("scheme");
    json.value(page->scheme);
    json.key("outcome");
    json.value(outcomeName(s.outcome));
    json.key("refused");
    json.value(s.outcome == SimpleOutcome::Refused);
    json.key("nodeKinds");
    json.beginArray();
    for (auto k : s.nodeKinds)
        json.value(static_cast<int>(k));
    json.endArray();
    writeSpans(json, s.prolets);
    if (solved) {
        json.key("MaxM");
        json.value(s.MaxM);
        json.key("MaxQ");
        json.value(s.MaxQ);
    }
    json.key("labM");
    json.value(s.labM);
    json.key("labQ");
    json.value(s.labQ);
    json.key("beamLength");
    json.value(ShowBeamLength(*page));
    if (withDeflection && solved) {
        json.key("deflection");
        json.beginObject();
        json.key("f");
        json.value(deflection.f);
        json.key("span");
        json.value(deflection.span);
        json.key("x");
        json.value(deflection.x);
        json.endObject();
    }
    json.endObject();
    return succeed(json);
}

} // namespace plankora::cli
