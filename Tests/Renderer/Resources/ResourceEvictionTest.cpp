/*
 * Checks what happens when video memory passes its limit: old holders are cleared down to two
 * thirds of the limit, and the limit is raised if too little can be cleared. The limits belong to
 * the global manager, and the fixture sets them before each test because an eviction may change
 * them. Adding a loaded holder or resizing a resource books its bytes, and that booking starts the
 * check. NextFrames ages the holders, which decides who may go. The last tests cover the list of
 * managers, its sums, and the messages on Destroy.
 */
#include "Renderer/Resources/EngineThreadTest.h"
#include "Renderer/Resources/SizedResources.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
using Library::CGlobalManager;
using Library::CResource;
using RendererTest::CSizedLoader;
using RendererTest::CSizedManager;

// Sizes are int32_t, so products with this constant must stay below 2048.
constexpr int32_t kMiB = 1024 * 1024;

class ResourceEvictionTest : public RendererTest::EngineThreadTest
{
protected:
    ResourceEvictionTest()
    {
        OnEngine(
            [this]
            {
                CGlobalManager::ref().GetLimits().m_nMaxSize[CResource::MtVideoMem] = 75 * kMiB;
                CGlobalManager::ref().GetLimits().m_bIgnoreLimits = false;
                m_manager.emplace();
            });
    }
    ~ResourceEvictionTest() override
    {
        OnEngine([this] { m_manager.reset(); });
    }

    // A holder of that many MiB of video memory, used in the current frame; the test keeps no handle.
    void AddVideo(int key, int32_t mib) { m_manager->Add(new CSizedLoader(key, 0, mib * kMiB), true, true); }
    // Find comes first because an evicted holder without handles is gone altogether. GetResource
    // only looks, whereas Get on the handle would load the resource again and hide the eviction.
    bool Loaded(int key) const { return m_manager->Find(key) && m_manager->Find(key).GetHolder()->GetResource(); }

    std::optional<CSizedManager> m_manager;
};

// Seven holders of 10 MiB, each one frame younger than the one before; the eighth goes past 75 MiB.
TEST_F(ResourceEvictionTest, TheOldestGoUntilTwoThirdsOfTheLimitAreLeft)
{
    OnEngine(
        [&]
        {
            // Seven times 10 MiB is 70 and stays under 75. The eighth makes 80, and clearing runs
            // down to 75 x 2/3 = 50, which takes the three oldest, keys 0 to 2.
            for (int key = 0; key < 7; ++key)
            {
                AddVideo(key, 10);
                NextFrames(1);
            }
            // Ages key 6 as well, so that the recent-use protection spares none of the seven and
            // age alone decides.
            NextFrames(5);
            AddVideo(7, 10);

            EXPECT_LE(m_manager->GetSize(CResource::MtVideoMem), 50 * kMiB);
            EXPECT_EQ(m_manager->GetSize(CResource::MtVideoMem), 50 * kMiB);
            for (int key = 0; key < 8; ++key)
            {
                EXPECT_EQ(Loaded(key), key >= 3) << key;
            }
            EXPECT_EQ(m_manager->GetHoldersNum(), 5);
            // Enough could be cleared, so the limit keeps its value although the reset was
            // counted.
            EXPECT_EQ(CGlobalManager::ref().GetLimits().m_nMaxSize[CResource::MtVideoMem], 75 * kMiB);
            EXPECT_EQ(CGlobalManager::ref().GetLimits().m_nResets[CResource::MtVideoMem], 1u);
        });
}

// Only the 10 MiB of the first frame may go; the rest was used in this frame or the one before.
TEST_F(ResourceEvictionTest, WhatCannotBeClearedRaisesTheLimit)
{
    OnEngine(
        [&]
        {
            // The total reaches 10 + 30 + 40 = 80 MiB. Clearing key 0 leaves 70, which is 20 above
            // the target of 50. The tolerance of 8 bytes below is the spacing of single-precision
            // values near 100 MiB.
            AddVideo(0, 10);
            NextFrames(10);
            for (int key = 1; key < 4; ++key)
                AddVideo(key, 10);
            NextFrames(1);
            for (int key = 4; key < 8; ++key)
                AddVideo(key, 10);

            EXPECT_FALSE(Loaded(0));
            for (int key = 1; key < 8; ++key)
                EXPECT_TRUE(Loaded(key)) << key;
            // 75 MiB + (70 - 50) MiB x 1.25, in the single precision the limit is computed in.
            EXPECT_NEAR(CGlobalManager::ref().GetLimits().m_nMaxSize[CResource::MtVideoMem], 100 * kMiB, 8);
        });
}

TEST_F(ResourceEvictionTest, AReferencedHolderLosesItsResourceButStays)
{
    OnEngine(
        [&]
        {
            const auto held = m_manager->Add(new CSizedLoader(0, 0, 40 * kMiB), true, true);
            NextFrames(10);
            AddVideo(1, 40);
            // The handle keeps the holder in the manager, so both holders remain while 40 of the
            // 80 MiB are released.
            EXPECT_EQ(held.GetHolder()->GetResource(), nullptr);
            EXPECT_EQ(m_manager->GetHoldersNum(), 2);
            EXPECT_EQ(Library::CResourceManagers::ms_TotalSizes.m_nSizes[CResource::MtVideoMem], 40 * kMiB);
        });
}

TEST_F(ResourceEvictionTest, IgnoredLimitsEvictNothingUntilTheNextChange)
{
    OnEngine(
        [&]
        {
            const auto old = m_manager->Add(new RendererTest::CSizedLoader(0, 0, 40 * kMiB), true, true);
            NextFrames(10);
            // With the limits ignored, the total may reach 80 MiB against a limit of 75.
            CGlobalManager::ref().IgnoreLimitsRef() = true;
            const auto grown = m_manager->Add(new CSizedLoader(1, 0, 40 * kMiB), true, true);
            EXPECT_NE(old.GetHolder()->GetResource(), nullptr);
            // Switching the limits back on evicts nothing by itself; the check waits for the next
            // booking.
            CGlobalManager::ref().IgnoreLimitsRef() = false;
            EXPECT_NE(old.GetHolder()->GetResource(), nullptr);
            // Books one more MiB, 81 in total, and so triggers the eviction that was held back.
            grown->Resize(0, 41 * kMiB);
            EXPECT_EQ(old.GetHolder()->GetResource(), nullptr);
            EXPECT_NE(grown.GetHolder()->GetResource(), nullptr);  // the holder being re-booked is never a candidate
        });
}

TEST_F(ResourceEvictionTest, TheGlobalManagerSumsTheManagersOfTheMainList)
{
    OnEngine(
        [&]
        {
            // Built on the engine thread, it enters the main list by itself, as the fixture's
            // manager did.
            CSizedManager other;
            AddVideo(0, 1);
            other.Add(new CSizedLoader(1, 3, 0), true, true);
            const auto& managers = CGlobalManager::ref().GetResourceManagers();
            EXPECT_EQ(std::count(managers.begin(), managers.end(), &*m_manager), 1);
            int holders = 0;
            int resources = 0;
            CGlobalManager::ref().GetHoldersAndResourcesNum(holders, resources);
            // A lower bound, because the list may contain further managers with holders of their
            // own.
            EXPECT_GE(holders, 2);
            EXPECT_FALSE(CGlobalManager::ref().IsEmpty(true, false));
            // Just the 3 bytes of the second manager count here; the 1 MiB of key 0 is video
            // memory.
            EXPECT_EQ(Library::CResourceManagers::GetSize(managers, CResource::MtMem), 3u);

            CLogCapture log;
            CGlobalManager::ref().PrintStats(false, CResource::MtAll, false);
            EXPECT_EQ(log.CountContaining("RendererTest"), 0u);  // test managers carry the template's class name
            EXPECT_EQ(log.Lines().size(), managers.size());
        });
}

TEST_F(ResourceEvictionTest, DestroyReportsReferencedHoldersApartFromAllocatedResources)
{
    OnEngine(
        [&]
        {
            // A held handle without a resource separates the two messages: the holder is
            // referenced, but nothing is allocated.
            const auto unloaded = m_manager->Add(new CSizedLoader(0, 0, 0), false, true);
            CLogCapture log;
            CGlobalManager::ref().Destroy();
            EXPECT_EQ(log.CountContaining("there are still some referenced resource holders"), 1u);
            EXPECT_EQ(log.CountContaining("there are still some allocated resources"), 0u);
        });
}

// Makes the two registration calls of the base class callable from the test.
class RegisteringManager : public CSizedManager
{
public:
    using CSizedManager::RegisterManager;
    using CSizedManager::UnregisterManager;
};

TEST_F(ResourceEvictionTest, AManagerIsListedOnce)
{
    OnEngine(
        [&]
        {
            RegisteringManager manager;
            // The constructor has already listed the manager, so this second registration must not
            // add another entry.
            manager.RegisterManager();
            const auto& managers = CGlobalManager::ref().GetResourceManagers();
            EXPECT_EQ(std::count(managers.begin(), managers.end(), &manager), 1);
            manager.UnregisterManager();
            // Repeating the call is harmless: the manager is no longer in the list, and its
            // destructor later meets the same state.
            manager.UnregisterManager();
            EXPECT_EQ(std::count(managers.begin(), managers.end(), &manager), 0);
        });
}
}  // namespace
