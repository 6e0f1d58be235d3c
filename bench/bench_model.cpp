// Speed of the general solve and of the deflection: a 10-span beam with 5 loads per span
// (the interactive case: both together should stay under 50 us) and long beams, whose cost
// should grow linearly with the number of spans and loads.

#include "benchbeams.h"
#include "deflection.h"
#include "generalscheme.h"
#include "manyloads.h"
#include "reactions.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace plankora;

namespace {

void BM_SolveGeneralScheme(benchmark::State& state) {
    const GeneralSchemeInput in = beam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto s = SolveGeneralScheme(in);
        benchmark::DoNotOptimize(s);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SolveGeneralScheme)->Arg(10)->Arg(50)->Arg(200)->Complexity(benchmark::oN);

void BM_Deflection(benchmark::State& state) {
    const auto solved = SolveGeneralScheme(beam(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto d = ComputeMaxDeflection(solved->prolets, 11200, 22500);
        benchmark::DoNotOptimize(d);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Deflection)->Arg(10)->Arg(50)->Arg(200)->Complexity(benchmark::oN);

// What one edit of a 10-span beam costs before a design check: solve, then one deflection.
void BM_SolveAndDeflection10Spans(benchmark::State& state) {
    const GeneralSchemeInput in = beam(10);
    for (auto _ : state) {
        auto s = SolveGeneralScheme(in);
        auto d = ComputeMaxDeflection(s->prolets, 11200, 22500);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_SolveAndDeflection10Spans);

// What a design check of a 10-span beam costs in the core: solve, the support reactions and
// the sampled bending line with its largest value (should stay under 40 us).
void BM_SolveReactionsAndBendingLine10Spans(benchmark::State& state) {
    const GeneralSchemeInput in = beam(10);
    for (auto _ : state) {
        auto s = SolveGeneralScheme(in);
        auto reactions = SupportReactions(s->prolets, s->nodeKinds);
        auto line = ComputeDeflectionLine(s->prolets, 11200, 22500, 0.9);
        benchmark::DoNotOptimize(reactions);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_SolveReactionsAndBendingLine10Spans);

// One span carrying 1,000 or 10,000 loads of one kind (the loader's limit): a solve and a
// deflection should cost about ten times more for ten times the loads.
void manyLoadArgs(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 10000}, {0, 1}})
        ->ArgNames({"loads", "partial"})
        ->Unit(benchmark::kMillisecond);
}

bench::LoadKind kindOf(const benchmark::State& state) {
    return state.range(1) == 0 ? bench::LoadKind::point : bench::LoadKind::partial;
}

void BM_SolveManyLoads(benchmark::State& state) {
    const GeneralSchemeInput in =
        bench::spanWithManyLoads(static_cast<int>(state.range(0)), kindOf(state));
    for (auto _ : state) {
        auto s = SolveGeneralScheme(in);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SolveManyLoads)->Apply(manyLoadArgs);

void BM_DeflectionManyLoads(benchmark::State& state) {
    const auto solved = SolveGeneralScheme(
        bench::spanWithManyLoads(static_cast<int>(state.range(0)), kindOf(state)));
    for (auto _ : state) {
        auto d = ComputeMaxDeflection(solved->prolets, 11200, 22500);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DeflectionManyLoads)->Apply(manyLoadArgs);

} // namespace

BENCHMARK_MAIN();
