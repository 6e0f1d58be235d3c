#include "solve_command.h"

#include "common.h"
#include "deflection.h"
#include "numtext.h"

namespace plankora::cli {

int runSolve(const std::vector<std::string>& args) {
    auto options = parseOptions(args, {"--decimal", "--E", "--I"}, {});
    if (!options)
        return fail(options.error().message);
    if (options->positional.size() != 1)
        return fail("Укажите один файл расчетной схемы.");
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

    auto input = readGeneralSchemeFile(options->positional[0], *sep);
    if (!input)
        return fail(input.error().message);
    auto solved = SolveGeneralScheme(*input);
    if (!solved)
        return fail(solved.error().message);
    const GeneralSolution& s = *solved;

    Deflection deflection;
    if (withDeflection && !s.refused) {
        auto d = ComputeMaxDeflection(s.prolets, E, I);
        if (!d)
            return fail(d.error().message);
        deflection = *d;
    }

    JsonWriter json;
    json.beginObject();
    json.key("refused");
    json.value(s.refused);
    json.key("nodeKinds");
    json.beginArray();
    for (auto k : s.nodeKinds)
        json.value(static_cast<int>(k));
    json.endArray();
    writeSpans(json, s.prolets);
    json.key("loads");
    json.beginArray();
    for (std::size_t k = 0; k < input->loads.size(); ++k) {
        const LoadRow& row = input->loads[k];
        json.beginObject();
        json.key("span");
        if (auto index = parseInteger(row.caption))
            json.value(static_cast<int>(*index));
        else
            json.value(row.caption);
        json.key("type");
        json.value(row.type);
        json.key("note");
        json.value(s.notes[k]);
        json.endObject();
    }
    json.endArray();
    json.key("someLoadsIgnored");
    json.value(s.someLoadsIgnored);
    json.key("MaxM");
    json.value(s.MaxM);
    json.key("MaxMPos");
    json.value(s.MaxMPos);
    json.key("MaxMNeg");
    json.value(s.MaxMNeg);
    json.key("MaxQ");
    json.value(s.MaxQ);
    if (withDeflection && !s.refused) {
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
