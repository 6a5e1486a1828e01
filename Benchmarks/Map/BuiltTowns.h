#pragma once

#include "Support/Environment/BuiltExtracts.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// A town of each built extract, where the map benchmarks draw their frames, and a pan of 7 to 10 km across or from it; the
// town of a benchmark is its first argument.
//
//   BENCHMARK(BM_Frame)->Apply(EachTown);
//   void BM_Frame(benchmark::State& state) { const Town& town = TownOf(state); MonacoMapView map(size, MapsBeside(town)); ... }
namespace BuiltTowns
{
struct Town
{
    const MorvaTest::BuiltExtract& extract;
    Library::DOUBLEPOSITION centre;
    Library::DOUBLEPOSITION panStart;
    Library::DOUBLEPOSITION panEnd;
};

inline const Town kTowns[] = {
    // Monte-Carlo; the pan from Cap-d'Ail along the coast to Roquebrune.
    {MorvaTest::kBuiltExtracts[0], {742460.0, 4374180.0}, {736800.0, 4371600.0}, {748000.0, 4376000.0}},
    // Andorra la Vella; the pan up the valley from Santa Coloma to Encamp.
    {MorvaTest::kBuiltExtracts[1], {152110.0, 4250780.0}, {148600.0, 4248400.0}, {157900.0, 4253400.0}},
    // Krems; the pan from its centre 7 km east.
    {MorvaTest::kBuiltExtracts[2], {1560300.0, 4840970.0}, {1560300.0, 4840970.0}, {1570000.0, 4840970.0}},
    // Neudrossenfeld (the extract holds no part of Bayreuth); the pan from its centre 7 km east.
    {MorvaTest::kBuiltExtracts[3], {1150110.0, 5001830.0}, {1150110.0, 5001830.0}, {1160000.0, 5001830.0}},
};

// Monaco's map, and the town's beside it.
inline std::vector<MorvaTest::BuiltExtract> MapsBeside(const Town& town)
{
    if (std::string(town.extract.code) == "mco")
        return {};
    return {town.extract};
}

// The town of the state's first argument, named in its label.
inline const Town& TownOf(benchmark::State& state)
{
    const Town& town = kTowns[state.range(0)];
    state.SetLabel(town.extract.name);
    return town;
}

inline void EachTown(benchmark::internal::Benchmark* benchmark)
{
    for (int64_t town = 0; town < static_cast<int64_t>(std::size(kTowns)); ++town)
        benchmark->Arg(town);
}
}  // namespace BuiltTowns
