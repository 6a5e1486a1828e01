/*
 * Exercises the resource manager itself: duplicate keys, manual resources, clearing, background
 * loading and shutdown. The fixture's manager has no pool and loads inside the call; tests of
 * background loads build their own manager over a LoadPool. There a worker runs Load, the result
 * waits in a queue, and Sync on the engine thread hands it to the holder. A CGate in the loader
 * holds the worker back, which makes the pending state last as long as a test needs. The
 * stand-alone tests at the end run on the test thread, where a manager keeps its own limits.
 */
#include "Renderer/Resources/EngineThreadTest.h"
#include "Renderer/Resources/SizedResources.h"

#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace
{
using Library::CResourceHolder;
using RendererTest::CLoaderLog;
using RendererTest::CSizedLoader;
using RendererTest::CSizedManager;
using RendererTest::CSizedResource;

// One started worker.
class LoadPool : public Library::LFThreadPool
{
public:
    // Creates the worker at once, so a load can start as soon as a manager queues it.
    LoadPool() : LFThreadPool("Resource loads", 1) { TryCreate(); }
};

class ResourceManagerTest : public RendererTest::EngineThreadTest
{
protected:
    ResourceManagerTest()
    {
        // Built without a pool, so even requests for asynchronous loading are served on the spot.
        OnEngine([this] { m_manager.emplace(); });
    }
    ~ResourceManagerTest() override
    {
        OnEngine([this] { m_manager.reset(); });
    }

    std::shared_ptr<CLoaderLog> m_log = std::make_shared<CLoaderLog>();
    std::optional<CSizedManager> m_manager;
};

TEST_F(ResourceManagerTest, ASecondLoaderOfAKeyIsRedundant)
{
    OnEngine(
        [&]
        {
            const auto first = m_manager->Add(new CSizedLoader(1, 10, 0, m_log), true, true);
            // The manager finds key 1 taken, tells the new loader that it is redundant and
            // destroys it. Its 99 bytes are never booked.
            const auto second = m_manager->Add(new CSizedLoader(1, 99, 0, m_log), true, true);
            EXPECT_TRUE(first == second);
            EXPECT_EQ(m_log->m_nRedundant, 1);
            EXPECT_EQ(m_log->m_nDestroyed, 1);
            EXPECT_EQ(second->m_nMemory, 10);
            // Both handles and the manager's entry refer to the one holder.
            EXPECT_EQ(first.GetRefCount(), 3u);
            EXPECT_EQ(m_manager->GetSize(Library::CResource::MtMem), 10);
        });
}

TEST_F(ResourceManagerTest, AManualResourceForALoadedKeyIsDropped)
{
    OnEngine(
        [&]
        {
            const auto handle = m_manager->Add(new CSizedLoader(1, 10, 0), true, true);
            // The call returns the existing holder, and the resource of 50 bytes is dropped in
            // favour of the loaded one.
            CResourceHolder* holder = m_manager->AddManual(1, new CSizedResource(50, 0), true);
            EXPECT_EQ(holder, handle.GetHolder());
            EXPECT_EQ(handle->m_nMemory, 10);

            // A holder without its resource takes the manual one.
            CResourceHolder* manual = m_manager->AddManual(2, nullptr, false);
            EXPECT_EQ(manual->GetType(), CResourceHolder::HtManual);
            // The same holder is returned, now filled, and the 3 bytes of video memory are booked.
            EXPECT_EQ(m_manager->AddManual(2, new CSizedResource(7, 3), true), manual);
            EXPECT_EQ(m_manager->GetSize(Library::CResource::MtVideoMem), 3);
            int holders = 0;
            int resources = 0;
            m_manager->GetHoldersAndResourcesNum(holders, resources);
            EXPECT_EQ(holders, 2);
            EXPECT_EQ(resources, 2);
        });
}

TEST_F(ResourceManagerTest, ClearingAllKeepsWhatCallersHoldUnloaded)
{
    OnEngine(
        [&]
        {
            const auto held = m_manager->Add(new CSizedLoader(1, 10, 0, m_log), true, true);
            // Has no log, so the loads counted below are those of key 1.
            m_manager->Add(new CSizedLoader(2, 20, 0), true, true);
            // The result is the number of holders left: key 2 had no handle and is gone, key 1
            // stays because of the held one.
            EXPECT_EQ(m_manager->ClearAllHolders(), 1);
            EXPECT_EQ(m_manager->GetSize(Library::CResource::MtMem), 0);
            EXPECT_EQ(held.GetHolder()->GetResource(), nullptr);
            // The holder kept its loader, so the handle brings the resource back with a second
            // load.
            ASSERT_NE(held.Get(), nullptr);
            EXPECT_EQ(m_log->m_nLoads, 2);
            EXPECT_EQ(m_manager->GetSize(Library::CResource::MtMem), 10);
        });
}

TEST_F(ResourceManagerTest, ClearingAReferencedManualHolderWarns)
{
    OnEngine(
        [&]
        {
            CLogCapture log;
            m_manager->AddManual(3, new CSizedResource(5, 0), true);
            // This handle is the second reference beside the manager's own, which is what the
            // warning is about.
            const auto held = m_manager->Find(3);
            EXPECT_EQ(m_manager->ClearAllHolders(), 1);
            EXPECT_EQ(
                log.Count("W CResourceManager<KEY, RESOURCE>::ClearHolder(POSITION posHolder) - manual holders ref "
                          "count should be always 1"),
                1u);
            // Without a loader there is nothing to restore the resource from, unlike for a cleared
            // loader holder.
            EXPECT_EQ(held.Get(), nullptr);
        });
}

TEST_F(ResourceManagerTest, NonReferencedClearingLeavesRecentManualAndPendingHolders)
{
    OnEngine(
        [&]
        {
            // The order of these locals matters: they are destroyed in reverse, so the manager
            // goes before the pool it uses, and the gate outlives the worker that waits on it.
            CGate gate;
            LoadPool pool;
            CSizedManager pooled(&pool);
            auto* waiting = new CSizedLoader(9, 1, 0);
            waiting->m_pGate = &gate;
            pooled.Add(waiting, true, false);

            m_manager->Add(new CSizedLoader(1, 10, 0), true, true);
            m_manager->AddManual(2, new CSizedResource(5, 0), true);
            // Key 1 is now one frame old and may go. Key 2 has the same age but is manual, key 3
            // is used in the current frame, and key 9 is still pending.
            NextFrames(1);
            m_manager->Add(new CSizedLoader(3, 10, 0), true, true);  // this frame

            m_manager->ClearNonReferencedHolders();
            pooled.ClearNonReferencedHolders();
            EXPECT_FALSE(m_manager->Find(1));
            EXPECT_TRUE(m_manager->Find(2));
            EXPECT_TRUE(m_manager->Find(3));
            EXPECT_TRUE(pooled.Find(9));
            // Has to happen before the scope ends, because the manager's destructor waits for the
            // load and the load waits for the gate.
            gate.Open();
        });
}

TEST_F(ResourceManagerTest, ABackgroundLoadIsHandedOverBySync)
{
    OnEngine(
        [&]
        {
            LoadPool pool;
            CSizedManager pooled(&pool);
            const auto handle = pooled.Add(new CSizedLoader(1, 10, 2, m_log), true, false);
            EXPECT_TRUE(handle.GetHolder()->IsPending());
            EXPECT_EQ(pooled.GetPendingObjectsCount(), 1);
            // The worker has run the load, yet the holder stays empty and pending until Sync is
            // called.
            ASSERT_TRUE(WaitUntil([&] { return m_log->m_nLoads == 1; }));
            EXPECT_EQ(handle.GetHolder()->GetResource(), nullptr);

            // Sync is polled because the loader counts a load before it returns the resource, so
            // the result may not be queued yet when the count reaches 1.
            ASSERT_TRUE(WaitUntil([&] { return pooled.Sync() == 1; }));
            EXPECT_FALSE(handle.GetHolder()->IsPending());
            EXPECT_EQ(pooled.GetPendingObjectsCount(), 0);
            EXPECT_EQ(pooled.GetResourcesLoadedAsynchronously(), 1);
            EXPECT_EQ(pooled.GetSize(Library::CResource::MtVideoMem), 2);
            EXPECT_EQ(handle->m_nMemory, 10);
            EXPECT_EQ(m_log->m_nLoads, 1);
        });
}

TEST_F(ResourceManagerTest, AnAccessBeforeSyncLoadsAtOnceAndTheLateResultIsRefused)
{
    OnEngine(
        [&]
        {
            CGate gate;
            LoadPool pool;
            CSizedManager pooled(&pool);
            auto* loader = new CSizedLoader(1, 10, 0, m_log);
            // Set before Add, since the worker may enter Load as soon as the loader is queued.
            loader->m_pGate = &gate;
            const auto handle = pooled.Add(loader, true, false);
            // Must come before Get: that call runs Load on this thread, which would wait at the
            // same gate and never reach a later Open.
            gate.Open();
            ASSERT_NE(handle.Get(), nullptr);
            EXPECT_EQ(pooled.GetResourcesLoadedSynchronously(), 1);
            // Sync still counts the worker's late result as handled, but the holder already has a
            // resource. The late one is refused, and the booked size stays 10 instead of 20.
            ASSERT_TRUE(WaitUntil([&] { return pooled.Sync() == 1; }));
            EXPECT_EQ(pooled.GetRefusedResources(), 1);
            EXPECT_EQ(pooled.GetSize(Library::CResource::MtMem), 10);
        });
}

TEST_F(ResourceManagerTest, APoolLessManagerLoadsAsynchronousRequestsAtOnce)
{
    OnEngine(
        [&]
        {
            const auto handle = m_manager->Add(new CSizedLoader(1, 10, 0), true, /*bSync=*/false);
            EXPECT_NE(handle.GetHolder()->GetResource(), nullptr);
            // Counted as synchronous although the caller asked for the opposite.
            EXPECT_EQ(m_manager->GetResourcesLoadedSynchronously(), 1);
            EXPECT_EQ(m_manager->GetPendingObjectsCount(), 0);
        });
}

// A holder let go while its load runs: the task keeps the loader alive, and the result, queued before the pending
// loads were dropped, is not handed to anything.
TEST_F(ResourceManagerTest, DroppingPendingLoadsWhileATaskRunsLosesNothingItUses)
{
    OnEngine(
        [&]
        {
            CGate gate;
            LoadPool pool;
            auto pooled = std::make_unique<CSizedManager>(&pool);
            auto* loader = new CSizedLoader(1, 10, 0, m_log);
            loader->m_pGate = &gate;
            auto handle = pooled->Add(loader, true, false);
            // The closed gate guarantees that the load has not finished at this point. Dropping it
            // ends the pending state of the holder but does not stop the task.
            pooled->ClearPendingObjects();
            EXPECT_FALSE(handle.GetHolder()->IsPending());
            handle.Reset();
            EXPECT_EQ(pooled->ClearAllHolders(), 0);
            // Neither a handle nor the manager keeps the loader now; the queued task is its
            // remaining owner.
            EXPECT_EQ(m_log->m_nDestroyed, 0);

            gate.Open();
            // The result is still collected and counted by Sync, which also releases the loader.
            // With no holder left to take the resource, no bytes are booked.
            ASSERT_TRUE(WaitUntil([&] { return pooled->Sync() == 1; }));
            EXPECT_EQ(m_log->m_nDestroyed, 1);
            EXPECT_EQ(pooled->GetHoldersNum(), 0);
            EXPECT_EQ(pooled->GetSize(Library::CResource::MtMem), 0);
        });
}

TEST_F(ResourceManagerTest, TheDestructorWaitsForTheLoadsInFlight)
{
    OnEngine(
        [&]
        {
            CGate gate;
            LoadPool pool;
            auto pooled = std::make_unique<CSizedManager>(&pool);
            auto* loader = new CSizedLoader(1, 10, 0, m_log);
            loader->m_pGate = &gate;
            pooled->Add(loader, true, false);
            // Opens the gate from outside, because this thread is blocked in the destructor until
            // the load is through. The delay makes it likely that the destructor is already
            // waiting by then.
            std::thread opener(
                [&]
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    gate.Open();
                });
            pooled.reset();
            // Both counts are final as soon as reset returns: the load was completed, not
            // abandoned, and its loader was freed.
            EXPECT_EQ(m_log->m_nLoads, 1);
            EXPECT_EQ(m_log->m_nDestroyed, 1);
            // A std::thread that is still joinable when destroyed terminates the program.
            opener.join();
        });
}

TEST_F(ResourceManagerTest, HandlesThatOutliveTheirManagerYieldNothing)
{
    OnEngine(
        [&]
        {
            auto manager = std::make_unique<CSizedManager>();
            const auto handle = manager->Add(new CSizedLoader(1, 10, 0), true, true);
            manager.reset();
            // The handle keeps the holder alive, but its resource went with the manager, and
            // without a manager no new load is made.
            EXPECT_EQ(handle.Get(), nullptr);
            EXPECT_EQ(handle.GetHolder()->GetManager(), nullptr);
        });
}

TEST(StandAloneResourceManager, EveryHolderButPendingOrUpdatingIsACandidate)
{
    CSizedManager manager;  // the test thread is no engine thread here
    ASSERT_TRUE(manager.IsStandAlone());
    // The three holders were used just now and are still candidates, whereas a manager on the
    // engine thread spares recent ones.
    manager.Add(new CSizedLoader(1, 10, 0), true, true);
    manager.Add(new CSizedLoader(2, 0, 4), true, true);
    manager.Add(new CSizedLoader(3, 0, 0), true, true);
    std::vector<CResourceHolder*> all;
    manager.AppendDeletableHolders(all, Library::CResource::MtAll);
    EXPECT_EQ(all.size(), 3u);
    std::vector<CResourceHolder*> video;
    manager.AppendDeletableHolders(video, Library::CResource::MtVideoMem);
    // Key 2 has 4 bytes of video memory. Key 3 has no bytes at all and is listed too; just key 1,
    // with 10 bytes in main memory, is left out.
    EXPECT_EQ(video.size(), 2u);  // the one with bytes only in main memory is no video candidate

    // Starting at -1 shows that the call really writes the values: untouched, they would add up to
    // -5.
    int size = -1, count = -1, minChain = -1, maxChain = -1, empty = -1;
    manager.GetHashTableStats(size, count, minChain, maxChain, empty);
    EXPECT_EQ(size + count + minChain + maxChain + empty, 0);
}

TEST(StandAloneResourceManager, ItsFirstVideoBytesRaiseItsOwnLimit)
{
    CSizedManager manager;
    const auto handle = manager.Add(new CSizedLoader(1, 0, 1000), true, true);
    // Nothing else to clear: the limit of 0 becomes 1.25 times what stayed.
    EXPECT_EQ(manager.GetLimits().m_nMaxSize[Library::CResource::MtVideoMem], 0 + 1250);
    // The raise counts as one reset. The holder being booked is not cleared to meet the limit, so
    // its resource survives.
    EXPECT_EQ(manager.GetLimits().m_nResets[Library::CResource::MtVideoMem], 1u);
    EXPECT_NE(handle.GetHolder()->GetResource(), nullptr);
}
}  // namespace
