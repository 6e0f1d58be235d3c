/*
 * Solves a simplified scheme file and writes the outcome as JSON, or its diagram samples as CSV.
 * The arguments give the separator with which the file is read, the solver returns an outcome with
 * the spans, and that outcome decides which keys the answer has.
 */
#include "simple_command.h"

#include "common.h"
#include "numtext.h"
#include "simplescheme.h"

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
    // --simple is passed as a known switch because main.cpp leaves it among the arguments.
    auto a = parseSolveArgs(args, {"--simple"}, "Укажите один файл упрощенной расчетной схемы.",
                            userDecimalSeparator());
    if (!a)
        return fail(a.error().message);
    auto page = readSimpleSchemeFile(a->file, a->decimalSeparator);
    if (!page)
        return fail(page.error().message);

    const SimpleSolution s = SolveSimpleScheme(*page);
    // An abandoned scheme is an error, while refused and cleared ones still give a JSON answer
    // that names the outcome.
    if (s.outcome == SimpleOutcome::Abandoned)
        return fail(kSimpleNotSolvedMessage);
    const bool solved = s.outcome == SimpleOutcome::Solved;
    if (a->samples == SamplesOutput::csv) {
        // A CSV table has no place for the outcome, so an unsolved scheme is an error here.
        if (!solved)
            return fail(kNoSamplesMessage);
        return succeedCsv(DiagramSampleTable(DiagramSamples(s.prolets)), a->decimalSeparator);
    }

    JsonWriter json;
    json.beginObject();
    json.key("scheme");
    json.value(page->scheme);
    json.key("outcome");
    json.value(outcomeName(s.outcome));
    json.key("refused");
    json.value(s.outcome == SimpleOutcome::Refused);
    writeNodeKinds(json, s.nodeKinds);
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
    if (a->withDeflection && solved) {
        // A failure may come with the JSON half written; nothing has been printed yet, so the
        // partial text is simply dropped.
        if (Status d = writeDeflection(json, s.prolets, a->E, a->I); !d)
            return fail(d.error().message);
    }
    if (solved) // R across the beam axis, RVertical its vertical equivalent
        writeReactions(json, s.reactions, &s.verticalReactions);
    if (solved && a->samples == SamplesOutput::json)
        writeSamples(json, s.prolets);
    json.endObject();
    return succeed(json);
}

} // namespace plankora::cli
