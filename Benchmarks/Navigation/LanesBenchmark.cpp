// The lane computation on junction chains already in memory (Tests/Support/Lanes: of the first 4000 seeded chains,
// the 64 with the most lane paths), each beside its baseline in the same run:
//
//   BM_LaneComputation      every phase after the read, from the parts to the highlighted route roads; the parts
//                           are copied first, as the phases change them
//   BM_LanePartsCopy        the copy alone (baseline)
//   BM_LaneHighlight        the route highlight alone (lane graph and searches) on the prepared route roads
//   BM_LanePathEnumeration  the same highlight by trying every lane path (baseline)

#include "Support/Lanes/LanePaths.h"
#include "Support/Lanes/LaneParts.h"

#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
using Navigation::CRouteRoadData;
using Navigation::LanesAnalyzerCompute;

constexpr size_t kChains = 64;

struct Chain
{
    LanesAnalyzerCompute::LanesVector parts;
    std::vector<CRouteRoadData> prepared;  // nothing highlighted
};

const std::vector<Chain>& Chains()
{
    static const std::vector<Chain> chains = []
    {
        std::vector<std::pair<size_t, Chain>> found;
        for (uint32_t seed = 1; seed <= 4000; ++seed)
        {
            Chain chain{MorvaTest::RandomLaneParts(seed), {}};
            LanesAnalyzerCompute::LanesVector copy = MorvaTest::CopyLaneParts(chain.parts);
            try
            {
                if (!LanesAnalyzerCompute(nullptr, nullptr).PrepareRoads(copy, chain.prepared))
                    continue;
            }
            catch (const std::logic_error&)
            {
                continue;
            }
            const size_t paths = MorvaTest::EnumerateLanePaths(chain.prepared, false).paths;
            if (chain.prepared.size() >= 2 && paths > 0)
                found.emplace_back(paths, std::move(chain));
        }
        if (found.size() < kChains)
            throw std::runtime_error("too few chains with lane paths");
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Chain> richest;
        for (size_t chain = 0; chain < kChains; ++chain)
            richest.push_back(std::move(found[chain].second));
        return richest;
    }();
    return chains;
}

void BM_LaneComputation(benchmark::State& state)
{
    const std::vector<Chain>& chains = Chains();
    for (auto _ : state)
    {
        for (const Chain& chain : chains)
        {
            std::vector<CRouteRoadData> roads;
            LanesAnalyzerCompute(nullptr, nullptr).ComputeFromParts(MorvaTest::CopyLaneParts(chain.parts), roads);
            benchmark::DoNotOptimize(roads);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * chains.size()));
}
BENCHMARK(BM_LaneComputation);

void BM_LanePartsCopy(benchmark::State& state)
{
    const std::vector<Chain>& chains = Chains();
    for (auto _ : state)
    {
        for (const Chain& chain : chains)
        {
            LanesAnalyzerCompute::LanesVector copy = MorvaTest::CopyLaneParts(chain.parts);
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * chains.size()));
}
BENCHMARK(BM_LanePartsCopy);

void BM_LaneHighlight(benchmark::State& state)
{
    const std::vector<Chain>& chains = Chains();
    const LanesAnalyzerCompute compute(nullptr, nullptr);
    for (auto _ : state)
    {
        for (const Chain& chain : chains)
        {
            std::vector<CRouteRoadData> roads = chain.prepared;
            benchmark::DoNotOptimize(compute._FillHighlight(roads, false));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * chains.size()));
}
BENCHMARK(BM_LaneHighlight);

void BM_LanePathEnumeration(benchmark::State& state)
{
    const std::vector<Chain>& chains = Chains();
    size_t paths = 0;
    for (auto _ : state)
    {
        for (const Chain& chain : chains)
        {
            const MorvaTest::LanePathHighlight highlight = MorvaTest::EnumerateLanePaths(chain.prepared, false);
            paths += highlight.paths;
            benchmark::DoNotOptimize(highlight);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * chains.size()));
    state.counters["paths per chain"] =
        static_cast<double>(paths) / static_cast<double>(state.iterations() * chains.size());
}
BENCHMARK(BM_LanePathEnumeration);
}  // namespace
