/*
 * Loads a one-byte resource on a one-thread pool and waits for it to appear in its holder. Sync,
 * manager and handle are used inside OnDispatcher, while the test thread only polls from outside.
 * Teardown then runs in a fixed order, handle, sync, manager, and the captured log shows what it
 * removed.
 */
#include "Context/Source/ContextResources/CResourceSync.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CByte : public Library::CResource
{
public:
    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 1 : 0; }
};

class CByteLoader : public Library::CResourceLoader<int>
{
public:
    explicit CByteLoader(int key) : CResourceLoader(key) {}
    Library::CResource* Load() override { return new CByte(); }
    Root::CString GetKeyStr() const override { return Root::CString("byte"); }
};

using CByteManager = Library::CResourceManager<int, CByte>;

class CResourceSyncTest : public CRunningDispatcherTest
{
};

// A background load reaches its holder by the timer alone; stopping clears everything without a leak report.
TEST_F(CResourceSyncTest, TheTimerHandsBackgroundLoadsOver)
{
    // Declared first, so it is destroyed last: the manager is given its address.
    Library::LFThreadPool pool("Resource loads", 1);
    pool.TryCreate();
    Context::CResourceSync sync(Root::CSingleton<Library::CTimer>::ref());
    std::unique_ptr<CByteManager> manager;
    Library::ResPtr<CByte> handle;
    OnDispatcher(
        [&]
        {
            sync.Start();
            manager = std::make_unique<CByteManager>(&pool);
            handle = manager->Add(new CByteLoader(1), /*bLoad=*/true, /*bSync=*/false);
        });
    // Each poll is a short dispatcher call that returns, which leaves the dispatcher free to run
    // the timer in between.
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            bool loaded = false;
            OnDispatcher([&] { loaded = handle.GetHolder()->GetResource() != nullptr; });
            return loaded;
        }));
    // Opened after the load, so the counts below cover the teardown.
    CLogCapture log;
    OnDispatcher(
        [&]
        {
            EXPECT_EQ(manager->GetResourcesLoadedAsynchronously(), 1);
            // Released before Stop, since the holder count must be 0 while the manager still
            // exists.
            handle.Reset();
            sync.Stop();
            EXPECT_FALSE(sync.IsRunning());
            EXPECT_EQ(manager->GetHoldersNum(), 0);
            manager.reset();
        });
    EXPECT_EQ(log.CountContaining("there are still some"), 0u);
    EXPECT_EQ(log.CountContaining("removed 1 holders & 1 resources"), 1u);
}
}  // namespace
