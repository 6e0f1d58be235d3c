/*
 * Solves the general scheme in the named file and prints the result as one JSON object or, when
 * CSV samples are asked for, as a table. Arguments, input and solution are each tested before the
 * next step uses them, and the first failure ends the run through fail with its message. The JSON
 * path fills one writer from top to bottom and hands it to succeed at the very end.
 */
#include "solve_command.h"

#include "common.h"
#include "numtext.h"

#include <limits>

namespace plankora::cli {

namespace {

// Every load row: its span (a number where the caption reads as one), type and note.
void writeLoads(JsonWriter& json, const std::vector<LoadRow>& loads,
                const std::vector<LoadNote>& notes) {
    json.key("loads");
    json.beginArray();
    for (std::size_t k = 0; k < loads.size(); ++k) {
        const LoadRow& row = loads[k];
        json.beginObject();
        json.key("span");
        // a caption is printed as a number only where it reads as one without wrapping
        auto index = parseInteger(row.caption);
        // The range test comes before the cast to int: with a 32-bit int, a caption of 3000000000
        // is written as text.
        if (index && *index >= std::numeric_limits<int>::min() &&
            *index <= std::numeric_limits<int>::max())
            json.value(static_cast<int>(*index));
        else
            json.value(row.caption);
        json.key("type");
        json.value(row.type);
        json.key("note");
        // Notes are matched to loads by position, so notes must have an entry for each load row.
        json.value(NoteText(notes[k], row.note));
        json.endObject();
    }
    json.endArray();
}

} // namespace

int runSolve(const std::vector<std::string>& args) {
    auto a = parseSolveArgs(args, {}, "Укажите один файл расчетной схемы.", userDecimalSeparator());
    if (!a)
        return fail(a.error().message);
    auto input = readGeneralSchemeFile(a->file, a->decimalSeparator);
    if (!input)
        return fail(input.error().message);
    auto solved = SolveGeneralScheme(*input);
    if (!solved)
        return fail(solved.error().message);
    const GeneralSolution& s = *solved;
    if (a->samples == SamplesOutput::csv) {
        // A refused scheme ends a CSV request as an error, while the JSON path below still
        // succeeds and reports refused as true.
        if (s.refused)
            return fail(kNoSamplesMessage);
        return succeedCsv(DiagramSampleTable(DiagramSamples(s.prolets)), a->decimalSeparator);
    }

    JsonWriter json;
    json.beginObject();
    json.key("refused");
    json.value(s.refused);
    writeNodeKinds(json, s.nodeKinds);
    writeSpans(json, s.prolets);
    writeLoads(json, input->loads, s.notes);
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
    // For a refused scheme the requested deflection is left out without an error, as are the
    // reactions and samples below.
    if (a->withDeflection && !s.refused) {
        if (Status d = writeDeflection(json, s.prolets, a->E, a->I); !d)
            return fail(d.error().message);
    }
    if (!s.refused)
        writeReactions(json, s.reactions);
    if (!s.refused && a->samples == SamplesOutput::json)
        writeSamples(json, s.prolets);
    json.endObject();
    return succeed(json);
}

} // namespace plankora::cli
