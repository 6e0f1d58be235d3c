// One edit on the general page, end to end: the new span length typed into "LEAddProlet",
// "Изменить" clicked, the events processed and the page painted. The beam is the benchmark
// beam (4,5 m spans, five loads each), loaded from a file as a user does. A user waits for
// this after every key press, so it should stay well under 100 ms even for 50 spans.

#include "benchbeams.h"
#include "generalfile.h"
#include "uitest.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

using namespace plankora;
using namespace plankora::ui;

namespace {

// Writes the benchmark beam of `spans` spans as a general scheme file and loads it.
void loadBeam(const UiWindow& ui, int spans) {
    const GeneralSchemeInput in = beam(spans);
    GeneralSchemeFile file;
    file.spanTexts = in.spanTexts;
    file.leftSupport = in.leftSupport;
    file.rightSupport = in.rightSupport;
    file.loads = in.loads;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beam.txt"));
    std::ofstream(path.toStdString(), std::ios::binary) << WriteGeneralScheme(file);
    ui.window->generalPage()->loadSchemeFile(path);
}

void BM_EditSpanOnThePage(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const UiWindow ui;
    const int spans = static_cast<int>(state.range(0));
    loadBeam(ui, spans);
    if (ui.spans().size() != spans) {
        state.SkipWithError("the beam did not load");
        return;
    }
    ui.selectSpan(0);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        ui.type("LEAddProlet", longer ? QStringLiteral("5") : QStringLiteral("4,5"));
        ui.click("BEditProlet");
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ui.window->generalPage()->grab());
    }
    if (!ui.dialogs->shown.empty())
        state.SkipWithError("the edit was refused");
    state.SetLabel(std::to_string(spans) + " spans, " + std::to_string(5 * spans) + " loads");
}
BENCHMARK(BM_EditSpanOnThePage)->Arg(3)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
