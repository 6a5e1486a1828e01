#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/MapLookups.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Library/ScopedCommonPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

// The lookups of a pass over its maps: one task for quick ones, more only for slow ones, hits in map order.
namespace
{
using namespace std::chrono_literals;
using Hits = std::vector<std::shared_ptr<Search::CTokenSearchResults>>;
using Lookup =
    std::function<std::shared_ptr<Search::CTokenSearchResults>(const std::shared_ptr<Search::CFullTextSearch>&)>;

// A pass whose lookup is a function.
class FunctionPass final : public Search::MapsPass
{
public:
    FunctionPass(size_t maps, Lookup lookUp, Library::IExecutor& pool, std::chrono::microseconds budget)
        : MapsPass(std::make_shared<const Search::SearchMaps>(maps), pool, budget), m_lookUp(std::move(lookUp))
    {
    }

    std::shared_ptr<Search::CTokenSearchResults> LookUp(const std::shared_ptr<Search::CFullTextSearch>& map) override
    {
        return m_lookUp(map);
    }

private:
    const Lookup m_lookUp;
};

// The common pool, counting the tasks posted to it.
class CountingPool final : public Library::IExecutor
{
public:
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& work) override
    {
        ++m_posts;
        Library::CThreadPoolManager::CommonThreadPool().Post(name, taskId, taskData, std::move(work));
    }
    std::atomic<int> m_posts{0};
};

class MapLookupsTest : public ::testing::Test
{
protected:
    const MorvaTest::ScopedCommonPool m_commonPool;

    // A pass over maps told apart by their place in it (the lookups see null search objects), shared out on the pool.
    Library::CFuture<Hits> LookUpMaps(size_t maps, Lookup lookUp, std::chrono::microseconds budget = 100us)
    {
        return Search::LookUpMaps(std::make_shared<FunctionPass>(maps, std::move(lookUp), m_pool, budget));
    }

    // A lookup that marks its hits with the map's number, after pause.
    Lookup Numbered(std::chrono::milliseconds pause = 0ms)
    {
        return [this, pause](const std::shared_ptr<Search::CFullTextSearch>&)
        {
            std::this_thread::sleep_for(pause);
            {
                const std::lock_guard lock(m_mutex);
                m_threads.insert(std::this_thread::get_id());
            }
            auto hits = std::make_shared<Search::CTokenSearchResults>();
            hits->m_languageIndex = static_cast<uint8_t>(m_calls++);
            return hits;
        };
    }

    static Hits Await(Library::CFuture<Hits> future)
    {
        if (future.WaitFor(20s) != Library::EFutureStatus::Ready)
            throw std::runtime_error("no answer within 20 s");
        return future.GetValue();
    }

    CountingPool m_pool;
    std::atomic<int> m_calls{0};
    std::mutex m_mutex;
    std::set<std::thread::id> m_threads;
};

// The first task runs at once on the calling thread, the search's own task: lookups that stay within the budget
// post nothing.
TEST_F(MapLookupsTest, QuickLookupsOfManyMapsRunAtOnceOnTheCallerAndComeInMapOrder)
{
    const Library::CFuture<Hits> looked = LookUpMaps(21, Numbered(), 1s);
    ASSERT_TRUE(looked.IsReady());
    const Hits hits = Await(looked);
    ASSERT_EQ(hits.size(), 21u);
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i]->m_languageIndex, i);
    EXPECT_EQ(m_threads, std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_TRUE(Await(LookUpMaps(0, Numbered())).empty());
    EXPECT_EQ(m_pool.m_posts, 0);
}

TEST_F(MapLookupsTest, SlowLookupsAreSharedOutAmongWorkers)
{
    const Hits hits = Await(LookUpMaps(8, Numbered(20ms), 0us));
    ASSERT_EQ(hits.size(), 8u);
    for (const auto& hit : hits)
        EXPECT_NE(hit, nullptr);
    EXPECT_GT(m_pool.m_posts, 1);
    EXPECT_GT(m_threads.size(), 1u);
}

TEST_F(MapLookupsTest, ALookupThatThrowsFailsThePassAfterTheOtherMaps)
{
    std::atomic<int> calls{0};
    Library::CFuture<Hits> failed = LookUpMaps(
        5,
        [&calls](const std::shared_ptr<Search::CFullTextSearch>&) -> std::shared_ptr<Search::CTokenSearchResults>
        {
            if (calls++ == 1)
                throw std::runtime_error("unreadable trie");
            return std::make_shared<Search::CTokenSearchResults>();
        });
    ASSERT_EQ(failed.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_THROW(failed.GetValue(), std::runtime_error);
    EXPECT_EQ(calls, 5);
}
}  // namespace
