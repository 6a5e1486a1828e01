#include "Root/Source/Containers/CLRUCache.h"

#include "CStdLruBaseline.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// Tile-cache-like use: 64-bit keys, shared pointers to immutable data, a cache of 1024 entries; beside it a sharded
// LRU cache of the same capacity (CStdLruBaseline.h).
namespace
{
using CTile = std::shared_ptr<const std::vector<int>>;
using CEngineCache = Root::Concurrency::CLRUCache<uint64_t, CTile>;
using CBaselineCache = CStdLruBaseline<uint64_t, CTile>;

constexpr size_t kCapacity = 1024;
constexpr uint64_t kKeySpace = 2 * kCapacity;  // about half the lookups miss
constexpr size_t kKeysPerThread = 1 << 14;

CTile TileOf(uint64_t key)
{
    static const std::vector<CTile> tiles = []
    {
        std::vector<CTile> all;
        for (uint64_t i = 0; i < kKeySpace; ++i)
        {
            all.push_back(std::make_shared<const std::vector<int>>(16, static_cast<int>(i)));
        }
        return all;
    }();
    return tiles[key % kKeySpace];
}

template <class CACHE> void Fill(CACHE& cache)
{
    for (uint64_t key = 0; key < kCapacity; ++key)
    {
        cache.Insert(key, TileOf(key));
    }
}

// A warm cache, full from the start; shared by every thread of a run.
template <class CACHE> CACHE& SharedCache()
{
    static CACHE cache(kCapacity);
    [[maybe_unused]] static const bool filled = (Fill(cache), true);
    return cache;
}

std::vector<uint64_t> RandomKeys(int seed, uint64_t space)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<uint64_t> keys(0, space - 1);
    std::vector<uint64_t> all(kKeysPerThread);
    for (uint64_t& key : all)
    {
        key = keys(random);
    }
    return all;
}

// Read-through use: look the key up and insert its tile on a miss, which evicts the oldest entry.
template <class CACHE> void LookupOrInsert(benchmark::State& state)
{
    CACHE& cache = SharedCache<CACHE>();
    const std::vector<uint64_t> keys = RandomKeys(state.thread_index() + 1, kKeySpace);
    size_t next = 0;
    int64_t misses = 0;
    for (auto _ : state)
    {
        const uint64_t key = keys[next++ % kKeysPerThread];
        auto tile = cache.Lookup(key);
        if (!tile)
        {
            ++misses;
            tile = cache.Insert(key, TileOf(key));
        }
        benchmark::DoNotOptimize(tile);
    }
    state.SetItemsProcessed(state.iterations());
    // The designs evict differently, so their hit rates may differ.
    state.counters["miss_ratio"] =
        benchmark::Counter(double(misses) / double(state.iterations()), benchmark::Counter::kAvgThreads);
}

// Lookups of cached keys only.
template <class CACHE> void LookupHits(benchmark::State& state)
{
    CACHE cache(kCapacity);
    Fill(cache);
    const std::vector<uint64_t> keys = RandomKeys(1, kCapacity);
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(cache.Lookup(keys[next++ % kKeysPerThread]));
    }
    state.SetItemsProcessed(state.iterations());
}

// Insertions of new keys only: every one evicts.
template <class CACHE> void InsertEvicting(benchmark::State& state)
{
    CACHE cache(kCapacity);
    uint64_t key = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(cache.Insert(key, TileOf(key)));
        ++key;
    }
    state.SetItemsProcessed(state.iterations());
}
}  // namespace

BENCHMARK_TEMPLATE(LookupOrInsert, CEngineCache)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(LookupOrInsert, CBaselineCache)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(LookupHits, CEngineCache);
BENCHMARK_TEMPLATE(LookupHits, CBaselineCache);
BENCHMARK_TEMPLATE(InsertEvicting, CEngineCache);
BENCHMARK_TEMPLATE(InsertEvicting, CBaselineCache);
