// The selection over the whole assortment against the deflections it is made of: a run checks
// 168 sections, each with one deflection computation, so its cost should be about that of
// 168 deflections alone.

#include "deflection.h"
#include "generalscheme.h"
#include "manyloads.h"
#include "selection.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace plankora;

// Ten hinged spans of 4.5 m, each with two point loads, two partial loads and a full load.
std::vector<TProlet> tenSpanBeam() {
    GeneralSchemeInput in;
    in.decimalSeparator = ',';
    for (int i = 0; i < 10; ++i) {
        const std::string span = std::to_string(i);
        in.spanTexts.push_back("4,5");
        in.loads.push_back({span, "F", "300", "1,2", "", ""});
        in.loads.push_back({span, "F", "450", "3,1", "", ""});
        in.loads.push_back({span, "q", "120", "0,5", "1,5", ""});
        in.loads.push_back({span, "q", "80", "2", "2,2", ""});
        in.loads.push_back({span, "q", "100", "0", "4,5", ""});
    }
    auto solved = SolveGeneralScheme(in);
    if (!solved) {
        std::cerr << solved.error().message << '\n';
        std::abort();
    }
    return solved->prolets;
}

void BM_Selection(benchmark::State& state) {
    const auto spans = tenSpanBeam();
    DesignPageInput in = DefaultDesignPageInput(',');
    for (auto _ : state) {
        SelectionOutcome out = RunSelection(in, spans, false);
        benchmark::DoNotOptimize(out.assortment);
    }
}
BENCHMARK(BM_Selection)->Unit(benchmark::kMillisecond);

// Every section solves the beam again with its own weight.
void BM_SelectionSelfWeight(benchmark::State& state) {
    const auto spans = tenSpanBeam();
    DesignPageInput in = DefaultDesignPageInput(',');
    in.selfWeight = true;
    for (auto _ : state) {
        SelectionOutcome out = RunSelection(in, spans, false);
        benchmark::DoNotOptimize(out.assortment);
    }
}
BENCHMARK(BM_SelectionSelfWeight)->Unit(benchmark::kMillisecond);

// The same 168 moments of inertia, deflections only.
void BM_Deflections168(benchmark::State& state) {
    const auto spans = tenSpanBeam();
    Assortment sections = BuildAssortment();
    for (auto _ : state) {
        for (const auto& row : sections) {
            for (const TSech& s : row) {
                double b = s.width * 0.1, h = s.height * 0.1;
                auto d = ComputeMaxDeflection(spans, 11200, b * h * h * h / 12);
                benchmark::DoNotOptimize(d);
            }
        }
    }
}
BENCHMARK(BM_Deflections168)->Unit(benchmark::kMillisecond);

// A selection over one span carrying 1,000 or 10,000 loads of one kind (the loader's limit).
void BM_SelectionManyLoads(benchmark::State& state) {
    const auto kind = state.range(1) == 0 ? bench::LoadKind::point : bench::LoadKind::partial;
    auto solved =
        SolveGeneralScheme(bench::spanWithManyLoads(static_cast<int>(state.range(0)), kind));
    if (!solved) {
        std::cerr << solved.error().message << '\n';
        std::abort();
    }
    DesignPageInput in = DefaultDesignPageInput(',');
    for (auto _ : state) {
        SelectionOutcome out = RunSelection(in, solved->prolets, false);
        benchmark::DoNotOptimize(out.assortment);
    }
}
BENCHMARK(BM_SelectionManyLoads)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"loads", "partial"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
