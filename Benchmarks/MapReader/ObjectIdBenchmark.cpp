// Road ids, the commonest keys of the engine's caches, hashed, compared, ordered and looked up in an unordered_map,
// each beside a plain struct of the same three fields that compares, orders and hashes them by the same rules:
// the difference is what holding any kind behind the kind interface costs.

#include "MapReader/Source/MapReader/MapObjects/ObjectIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace
{
using MapReader::CObjectId;

struct PlainRoadKey
{
    Library::CIso iso;
    uint32_t offset;
    MapReader::Lod lod;

    auto Fields() const { return std::tuple(iso.GetPacked(), offset, lod); }
    bool operator==(const PlainRoadKey& other) const { return Fields() == other.Fields(); }
    bool operator<(const PlainRoadKey& other) const { return Fields() < other.Fields(); }
};

struct PlainRoadKeyHash
{
    size_t operator()(const PlainRoadKey& key) const { return MapReader::IdHash::OfFields(key.Fields()); }
};

constexpr size_t kKeys = 4096;

// The same roads as plain keys, of a few maps and all levels; neighbours 2i and 2i + 1 differ only in their level,
// so that equality and order look at every field.
const std::vector<PlainRoadKey>& PlainKeys()
{
    static const std::vector<PlainRoadKey> keys = []
    {
        const Library::CIso codes[] = {Library::CIso("aut"), Library::CIso("deu"), Library::CIso("usa05")};
        std::mt19937 random(7);
        std::vector<PlainRoadKey> made;
        for (size_t i = 0; i < kKeys; i += 2)
        {
            const Library::CIso& iso = codes[random() % 3];
            const uint32_t offset = static_cast<uint32_t>(random());
            made.push_back({iso, offset, MapReader::Lod(static_cast<int>(i / 2 % 4))});
            made.push_back({iso, offset, MapReader::Lod(static_cast<int>((i / 2 + 1) % 4))});
        }
        return made;
    }();
    return keys;
}

const std::vector<CObjectId>& IdKeys()
{
    static const std::vector<CObjectId> ids = []
    {
        std::vector<CObjectId> made;
        for (const PlainRoadKey& key : PlainKeys())
            made.push_back(MapReader::CRoadIdImpl::Create(key.iso, key.offset, key.lod));
        return made;
    }();
    return ids;
}

template <class Key, class Operation>
void MeasurePairs(benchmark::State& state, const std::vector<Key>& keys, Operation operation)
{
    for (auto _ : state)
    {
        size_t hits = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            hits += operation(keys[i], keys[i ^ 1]) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}

// Looks every key up once, in an order of its own, in a map that holds them all.
template <class Key, class Hash> void MeasureLookups(benchmark::State& state, const std::vector<Key>& keys)
{
    std::unordered_map<Key, size_t, Hash> map;
    for (size_t i = 0; i < keys.size(); ++i)
        map.emplace(keys[i], i);
    std::vector<Key> probes = keys;
    std::shuffle(probes.begin(), probes.end(), std::mt19937(11));
    for (auto _ : state)
    {
        size_t sum = 0;
        for (const Key& probe : probes)
            sum += map.find(probe)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}

void BM_IdHash(benchmark::State& state)
{
    MeasurePairs(state, IdKeys(), [](const CObjectId& a, const CObjectId&) { return (a.Hash() & 1) != 0; });
}
BENCHMARK(BM_IdHash);

void BM_PlainKeyHash(benchmark::State& state)
{
    MeasurePairs(state, PlainKeys(),
                 [](const PlainRoadKey& a, const PlainRoadKey&) { return (PlainRoadKeyHash()(a) & 1) != 0; });
}
BENCHMARK(BM_PlainKeyHash);

void BM_IdEquality(benchmark::State& state)
{
    MeasurePairs(state, IdKeys(), [](const CObjectId& a, const CObjectId& b) { return a == b; });
}
BENCHMARK(BM_IdEquality);

void BM_PlainKeyEquality(benchmark::State& state)
{
    MeasurePairs(state, PlainKeys(), [](const PlainRoadKey& a, const PlainRoadKey& b) { return a == b; });
}
BENCHMARK(BM_PlainKeyEquality);

void BM_IdOrder(benchmark::State& state)
{
    MeasurePairs(state, IdKeys(), [](const CObjectId& a, const CObjectId& b) { return a < b; });
}
BENCHMARK(BM_IdOrder);

void BM_PlainKeyOrder(benchmark::State& state)
{
    MeasurePairs(state, PlainKeys(), [](const PlainRoadKey& a, const PlainRoadKey& b) { return a < b; });
}
BENCHMARK(BM_PlainKeyOrder);

void BM_IdUnorderedMapLookup(benchmark::State& state)
{
    MeasureLookups<CObjectId, std::hash<CObjectId>>(state, IdKeys());
}
BENCHMARK(BM_IdUnorderedMapLookup);

void BM_PlainKeyUnorderedMapLookup(benchmark::State& state)
{
    MeasureLookups<PlainRoadKey, PlainRoadKeyHash>(state, PlainKeys());
}
BENCHMARK(BM_PlainKeyUnorderedMapLookup);
}  // namespace
