// Speed of the calculation report of a 10-span beam with 5 loads per span: the picture
// turned black and white and encoded as PNG, the document model, the .docx zip. A user
// waits for it after a click, so the whole should stay under 20 ms.

#include "benchbeams.h"
#include "docxwriter.h"
#include "generalscheme.h"
#include "reportpictures.h"
#include "reports.h"
#include "schemedrawing.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace plankora;

namespace {

// The scheme picture as the general page draws it, and the rest of the report's input.
struct Prepared {
    QImage picture;
    CalculationReportInput input;
};

Prepared prepare() {
    Prepared p;
    const GeneralSchemeInput in = beam(10);
    const GeneralSolution s = *SolveGeneralScheme(in);
    p.input.loads = RowsWithNotes(s, in.loads);
    DesignPageInput page = DefaultDesignPageInput(',');
    page.width = "100";
    page.height = "300";
    CheckOutcome out = RunCheck(page, s.prolets, false);
    p.input.text = out.longText;
    p.input.check = out.check;

    p.picture = ui::GeneralPicture(in, s, {0, -1, ','});
    return p;
}

void BM_CalculationReportDocx(benchmark::State& state) {
    Prepared p = prepare();
    for (auto _ : state) {
        p.input.picture = ui::SchemeReportPicture(p.picture);
        auto doc = BuildCalculationReport(p.input);
        auto bytes = DocxBytes(*doc);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("10 spans, 50 loads");
}
BENCHMARK(BM_CalculationReportDocx)->Unit(benchmark::kMillisecond);

// The two halves of the above: the picture alone, then the document and its zip alone.
void BM_ReportPicture(benchmark::State& state) {
    const Prepared p = prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::SchemeReportPicture(p.picture));
}
BENCHMARK(BM_ReportPicture)->Unit(benchmark::kMillisecond);

void BM_ReportDocumentAndZip(benchmark::State& state) {
    Prepared p = prepare();
    p.input.picture = ui::SchemeReportPicture(p.picture);
    for (auto _ : state) {
        auto doc = BuildCalculationReport(p.input);
        benchmark::DoNotOptimize(DocxBytes(*doc));
    }
}
BENCHMARK(BM_ReportDocumentAndZip)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the picture's texts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
