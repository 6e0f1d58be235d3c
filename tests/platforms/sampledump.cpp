// Writes what the core computes for a set of beams into one file, so that the builds for
// every system can be compared byte for byte: the solved spans (every stored float as its
// exact hexadecimal form), the maxima and the largest deflection, the short and long results
// texts of the default section check, and the calculation report's word/document.xml.
//   plankora-sampledump OUT SCHEME-FILE...
#include "deflection.h"
#include "docxwriter.h"
#include "generalfile.h"
#include "generalscheme.h"
#include "numtext.h"
#include "reports.h"
#include "sectioncheck.h"
#include "textfile.h"

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace plankora;

namespace {

// The bits of a float in hexadecimal: equal texts are equal values, on every system.
std::string exact(float v) {
    // Copying the bytes reads the float's representation without breaking aliasing rules. No
    // rounding takes place, so 1.0f gives 3f800000, and 0.0f and -0.0f give different texts.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[16];
    // The cast matches %lx whichever type uint32_t stands for on a system, and the zero padding
    // keeps each value at eight digits.
    std::snprintf(buf, sizeof buf, "%08lx", static_cast<unsigned long>(bits));
    return buf;
}

// Puts the whole series on one line, each value after a space; an empty series leaves just the
// name.
void floats(std::string& out, const char* name, const std::vector<float>& values) {
    out += name;
    for (float v : values)
        out += ' ' + exact(v);
    out += '\n';
}

void spans(std::string& out, const GeneralSolution& s) {
    for (const TProlet& p : s.prolets) {
        out += "span kind " + std::to_string(p.kind) + " L " + exact(p.L) + " M " + exact(p.MLeft) +
               ' ' + exact(p.MRight) + " extremes " + exact(p.MPosAbs) + ' ' + exact(p.MNegAbs) +
               ' ' + exact(p.xExtr) + ' ' + exact(p.MExtr) + '\n';
        floats(out, "x", p.sampleX);
        floats(out, "M", p.sampleM);
        floats(out, "Qleft", p.sampleQLeft);
        floats(out, "Qright", p.sampleQRight);
    }
    // The maxima are rounded to two decimals, so a smaller difference between builds shows only in
    // the exact values above.
    out += "max M " + formatFixed(s.MaxM, 2, ',') + " Q " + formatFixed(s.MaxQ, 2, ',') + '\n';
}

void styled(std::string& out, const char* name, const StyledText& text) {
    out += std::string(name) + ":\n";
    for (const StyledLine& line : text)
        out += std::string(styleName(line.style)) + ' ' + line.text + '\n';
}

// word/document.xml of a .docx held in memory.
std::string documentXml(const std::string& docx) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: it still belongs to docx, which has to outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(docx.data(), docx.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // This text stays in the dump if the archive or its entry can't be opened.
    std::string xml = "(no document.xml)";
    if (zip_file_t* file = zip ? zip_fopen(zip, "word/document.xml", 0) : nullptr) {
        xml.clear();
        char buf[4096];
        // zip_fread gives 0 at the end of the entry and a negative number on an error; either one
        // ends the loop.
        for (zip_int64_t n; (n = zip_fread(file, buf, sizeof buf)) > 0;)
            xml.append(buf, static_cast<std::size_t>(n));
        zip_fclose(file);
    }
    // A successful open hands the source over to the archive, and zip_discard releases both
    // without writing. If the open failed, the source is still ours to free; doing both would free
    // it twice.
    if (zip)
        zip_discard(zip);
    else if (source)
        zip_source_free(source);
    zip_error_fini(&error);
    return xml;
}

void check(std::string& out, const std::vector<LoadRow>& loads, const GeneralSolution& s) {
    // With no deflection result the line is left out and the section check still runs.
    if (auto d = ComputeMaxDeflection(s.prolets, 1.0e5, 1.0e4))
        out += "deflection " + exact(d->f) + " span " + std::to_string(d->span) + " at " +
               exact(d->x) + '\n';
    const CheckOutcome run = RunCheck(DefaultDesignPageInput(','), s.prolets, false);
    // A failed check has its message dumped in place of the texts, and no report is built.
    if (run.failure) {
        out += "check refused: " + run.failure->message + '\n';
        return;
    }
    styled(out, "short", run.shortText);
    styled(out, "long", run.longText);
    CalculationReportInput report;
    // Placeholder bytes are enough here, because only word/document.xml is read back from the
    // finished report.
    report.picture = {"not a picture", 2, 1, {}, {}};
    report.loads = loads;
    report.text = run.longText;
    report.check = run.check;
    auto document = BuildCalculationReport(report);
    // An error from building the report is carried into docx, so the next line handles failures of
    // both steps.
    auto docx = document ? DocxBytes(*document) : Result<std::string>(document.error());
    out += docx ? documentXml(*docx) + '\n' : "report refused: " + docx.error().message + '\n';
}

void beam(std::string& out, const std::string& name, const GeneralSchemeFile& scheme) {
    out += "== " + name + '\n';
    GeneralSchemeInput in;
    in.spanTexts = scheme.spanTexts;
    in.loads = scheme.loads;
    in.leftSupport = scheme.leftSupport;
    in.rightSupport = scheme.rightSupport;
    auto solved = SolveGeneralScheme(in);
    if (!solved) {
        out += "refused: " + solved.error().message + '\n';
        return;
    }
    spans(out, *solved);
    check(out, scheme.loads, *solved);
}

// Beams of the tests: the everyday one, two spans, a fixed end, a cantilever.
std::vector<std::pair<std::string, GeneralSchemeFile>> builtInBeams() {
    // Spans are numbered from 0 and a load's position counts from the start of its own span. In
    // the last beam the force at "1,2" on span 1, itself 1,2 long, stands at the free tip.
    return {
        {"6 m under 100 kg/m", {{{"0", "q", "100", "0", "6", ""}}, {"6"}, supHinge, supHinge}},
        {"two spans",
         {{{"0", "q", "250", "0", "4,5", ""}, {"1", "F", "700", "1,3", "", ""}},
          {"4,5", "3,2"},
          supHinge,
          supHinge}},
        {"fixed and hinged",
         {{{"0", "q", "180", "0,5", "2", ""}, {"0", "F", "333,3", "2,7", "", ""}},
          {"5,4"},
          supFixed,
          supHinge}},
        {"span with a cantilever",
         {{{"0", "q", "120", "0", "3,6", ""}, {"1", "F", "90", "1,2", "", ""}},
          {"3,6", "1,2"},
          supHinge,
          supConsole}},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT [SCHEME-FILE...]\n", argv[0]);
        return 2;
    }
    // The dump is collected in memory and saved at the end, so a scheme file that can't be loaded
    // ends the run with OUT untouched.
    std::string out;
    for (const auto& [name, scheme] : builtInBeams())
        beam(out, name, scheme);
    for (int i = 2; i < argc; ++i) {
        auto scheme = LoadGeneralSchemeFile(argv[i], ',', UnreadableFile::withCause);
        if (!scheme) {
            std::fprintf(stderr, "%s\n", scheme.error().message.c_str());
            return 1;
        }
        const std::string path = argv[i];
        // Keeps directories, which differ between systems, out of the dump: "a/b.txt" becomes
        // "b.txt". Without a separator find_last_of returns npos, npos + 1 wraps to 0 and the
        // whole name is kept.
        beam(out, path.substr(path.find_last_of("/\\") + 1), *scheme);
    }
    if (auto saved = SaveFileAtomically(argv[1], out); !saved) {
        std::fprintf(stderr, "%s\n", saved.error().message.c_str());
        return 1;
    }
    return 0;
}
