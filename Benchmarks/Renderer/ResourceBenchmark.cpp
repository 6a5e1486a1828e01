#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <vector>

// A style layer's access to its resources: a key looked up and its resource touched, through a resource manager
// and, as the baseline, through a plain hash map of owned objects; and the hand-over of finished background loads
// by Sync beside moving the same results out of a locked list into a hash map.
namespace
{
class CBlob : public Library::CResource
{
public:
    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 64 : 0; }
    int m_nValue = 1;
};

std::atomic<int> g_nLoaded{0};

class CBlobLoader : public Library::CResourceLoader<int>
{
public:
    explicit CBlobLoader(int key) : CResourceLoader(key) {}
    Library::CResource* Load() override
    {
        ++g_nLoaded;
        return new CBlob();
    }
    Root::CString GetKeyStr() const override { return Root::CString("blob"); }
};

using CBlobManager = Library::CResourceManager<int, CBlob>;
constexpr int kKeys = 4096;

std::vector<int> Lookups()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(0, kKeys - 1);
    std::vector<int> keys(1 << 14);
    for (int& k : keys)
        k = key(random);
    return keys;
}

// On the engine thread of an engine of its core alone, as the managers of the global manager are: time stamps are
// frame numbers. The loop runs there, and the benchmark library times the thread that runs it.
void BM_ResourceManagerLookup(benchmark::State& state)
{
    const MorvaTest::ScopedMorvaRoots roots;
    const Context::CEngineContext engine({.modules = {}});
    engine.OnEngine(
        [&]
        {
            CBlobManager manager(1031, 64);
            for (int key = 0; key < kKeys; ++key)
                manager.Add(new CBlobLoader(key), true, true);
            const std::vector<int> keys = Lookups();
            size_t next = 0;
            for (auto _ : state)
            {
                const Library::ResPtr<CBlob> handle = manager.Find(keys[next++ & (keys.size() - 1)]);
                benchmark::DoNotOptimize(handle.Get()->m_nValue);
            }
        });
}
BENCHMARK(BM_ResourceManagerLookup);

void BM_HashMapLookupBaseline(benchmark::State& state)
{
    std::unordered_map<int, std::unique_ptr<CBlob>> map;
    for (int key = 0; key < kKeys; ++key)
        map.emplace(key, std::make_unique<CBlob>());
    const std::vector<int> keys = Lookups();
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.find(keys[next++ & (keys.size() - 1)])->second->m_nValue);
}
BENCHMARK(BM_HashMapLookupBaseline);

// Sync of range(0) finished loads, timed alone: the loads run on a pool beforehand.
void BM_SyncHandOver(benchmark::State& state)
{
    const int loads = static_cast<int>(state.range(0));
    Library::LFThreadPool pool("Benchmark loads", 2);
    pool.TryCreate();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto manager = std::make_unique<CBlobManager>(&pool, 1031, 64);
        std::vector<Library::ResPtr<CBlob>> handles;
        g_nLoaded = 0;
        for (int key = 0; key < loads; ++key)
            handles.push_back(manager->Add(new CBlobLoader(key), true, false));
        while (g_nLoaded < loads)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the last result is queued after its load
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager->Sync());
        state.PauseTiming();
        handles.clear();
        manager.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * loads);
}
BENCHMARK(BM_SyncHandOver)->Arg(64)->Arg(1024);

void BM_LockedListBaseline(benchmark::State& state)
{
    const int loads = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        std::mutex mutex;
        std::vector<std::pair<int, std::unique_ptr<CBlob>>> finished;
        for (int key = 0; key < loads; ++key)
            finished.emplace_back(key, std::make_unique<CBlob>());
        std::unordered_map<int, std::unique_ptr<CBlob>> map;
        map.reserve(static_cast<size_t>(loads));
        state.ResumeTiming();
        std::vector<std::pair<int, std::unique_ptr<CBlob>>> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(finished);
        }
        for (auto& [key, blob] : taken)
            map[key] = std::move(blob);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * loads);
}
BENCHMARK(BM_LockedListBaseline)->Arg(64)->Arg(1024);
}  // namespace
