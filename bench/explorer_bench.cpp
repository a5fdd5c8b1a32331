// Time of the explorer: the worked example's electrical fields over every
// ring of the shipped catalogue and every ferrite with loss data, each
// combination calculated and checked as built; on the machine's cores and
// on one thread. The process's CPU time is measured beside the wall time,
// and the peak resident size is a counter (in MB).

#include "catalog/shipped_catalog.h"
#include "explore/explorer.h"
#include "input/field_texts.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace ostrelta {
namespace {

TExplore_request Whole_catalogue()
{
    const TCatalog& catalog = Shipped_catalog();
    TExplore_request request;
    request.design.texts = Example_field_texts(".");
    request.rings = catalog.cores;
    request.materials = Materials_with_loss_data(catalog);
    return request;
}

double Peak_resident_MB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kB on Linux
}

void Explore_whole_catalogue(benchmark::State& state, unsigned threads)
{
    const TExplore_request request = Whole_catalogue();
    std::size_t candidates = 0;
    for (auto _ : state) {
        const TExplore_result result = Explore(request, {threads, nullptr, {}, {}});
        candidates = result.candidates.size();
        benchmark::DoNotOptimize(result.candidates.data());
    }
    state.counters["rings"] = static_cast<double>(request.rings.size());
    state.counters["ferrites"] = static_cast<double>(request.materials.size());
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["peak_RSS_MB"] = Peak_resident_MB();
}

void BM_explore_whole_catalogue(benchmark::State& state)
{
    Explore_whole_catalogue(state, 0);
}
BENCHMARK(BM_explore_whole_catalogue)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_explore_whole_catalogue_one_thread(benchmark::State& state)
{
    Explore_whole_catalogue(state, 1);
}
BENCHMARK(BM_explore_whole_catalogue_one_thread)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace ostrelta
