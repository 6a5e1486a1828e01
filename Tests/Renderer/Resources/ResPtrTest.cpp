/*
 * Checks how typed handles behave on top of a resource manager: when a load happens, which
 * failures are remembered, how references are counted, and what the holder queries and info texts
 * report. The fixture builds one manager on the engine thread, and its tests work on it inside
 * OnEngine. A loader goes in by raw pointer, a handle comes back, and Get on that handle runs the
 * load if Add has not done so. A shared CLoaderLog counts the loads, also across several loaders
 * of one test. The size test at the end needs neither the engine thread nor a manager.
 */
#include "Renderer/Resources/EngineThreadTest.h"
#include "Renderer/Resources/SizedResources.h"

#include "Renderer/Source/Resources/HolderQueries.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace
{
using Library::CResourceHolder;
using RendererTest::CLoaderLog;
using RendererTest::CSizedLoader;
using RendererTest::CSizedManager;
using RendererTest::CSizedResource;

class ResPtrTest : public RendererTest::EngineThreadTest
{
protected:
    // The optional delays construction: a plain member would be built on the thread that creates
    // the fixture instead of inside OnEngine.
    ResPtrTest()
    {
        OnEngine([this] { m_manager.emplace(); });
    }
    // Runs before the members and the base fixture are destroyed, so the manager goes while
    // OnEngine still works.
    ~ResPtrTest() override
    {
        OnEngine([this] { m_manager.reset(); });
    }

    // Loaders hold the log as shared owners too, so one that is destroyed late still has something
    // to count into.
    std::shared_ptr<CLoaderLog> m_log = std::make_shared<CLoaderLog>();
    std::optional<CSizedManager> m_manager;
};

TEST_F(ResPtrTest, AnEmptyHandleYieldsNothing)
{
    OnEngine(
        [&]
        {
            const Library::ResPtr<CSizedResource> empty;
            EXPECT_EQ(empty.Get(), nullptr);
            EXPECT_EQ(empty.GetRefCount(), 0u);
            EXPECT_TRUE(empty.IsEmpty());
        });
}

// A failed load of a loader whose failures are final (a skin object, a file) is remembered: the loader is not asked
// again until the holder is unloaded (cleared) or given another loader, which is what a change of the skin or the
// resources does. Any other failed load is tried again at the next use.
TEST_F(ResPtrTest, TheFirstAccessLoadsOnceAndAFinalFailureWaitsForAChange)
{
    OnEngine(
        [&]
        {
            auto* retried = new CSizedLoader(2, 10, 0, m_log);
            retried->m_bFail = true;
            // Add loads nothing here, so the two loads counted below come from the two Get calls:
            // this failure is not final, and the second call tries again.
            const auto again = m_manager->Add(retried, /*bLoad=*/false, /*bSync=*/true);
            EXPECT_EQ(again.Get(), nullptr);
            EXPECT_EQ(again.Get(), nullptr);
            EXPECT_EQ(m_log->m_nLoads, 2);
            EXPECT_FALSE(again.GetHolder()->HasFailed());
            // Starts the count afresh, so that the numbers below belong to key 1 alone.
            m_log->m_nLoads = 0;

            auto* loader = new CSizedLoader(1, 10, 0, m_log);
            loader->m_bFail = true;
            loader->m_bFailureIsFinal = true;
            const auto handle = m_manager->Add(loader, /*bLoad=*/false, /*bSync=*/true);
            EXPECT_EQ(m_log->m_nLoads, 0);

            EXPECT_EQ(handle.Get(), nullptr);
            EXPECT_EQ(handle.Get(), nullptr);
            // The second loader for key 1 would succeed if it were asked, so a null result shows
            // that the remembered failure of the holder also covers a later Add with bLoad set.
            EXPECT_EQ(m_manager->Add(new CSizedLoader(1, 10, 0), /*bLoad=*/true, /*bSync=*/true).Get(), nullptr);
            EXPECT_EQ(m_log->m_nLoads, 1);
            EXPECT_TRUE(handle.GetHolder()->HasFailed());

            loader->m_bFail = false;
            // Lifts the remembered failure. Clear returns false here, with nothing loaded, and
            // again further down, with a resource loaded; the handle stays usable both times.
            EXPECT_FALSE(handle.GetHolder()->Clear());
            ASSERT_NE(handle.Get(), nullptr);
            EXPECT_EQ(handle->m_nMemory, 10);
            EXPECT_EQ(handle.Get(), handle.Get());
            // One failed load plus one successful load; the repeated Get calls return the resource
            // that is already there.
            EXPECT_EQ(m_log->m_nLoads, 2);
            // Failed attempts are not counted: three loads failed before this one succeeded, and
            // the counter stands at 1.
            EXPECT_EQ(m_manager->GetResourcesLoadedSynchronously(), 1);
            EXPECT_EQ(m_manager->GetResourcesLoadedInMainThread(), 1);

            auto* failing = new CSizedLoader(1, 20, 0, m_log);
            failing->m_bFail = true;
            failing->m_bFailureIsFinal = true;
            // Drops the loaded resource first, so that the next Get has to go to the new loader.
            EXPECT_FALSE(handle.GetHolder()->Clear());
            handle.GetHolder()->SetLoader(failing);
            EXPECT_EQ(handle.Get(), nullptr);
            EXPECT_EQ(handle.Get(), nullptr);
            // Two loads so far plus one by the failing loader; its failure is final, so the second
            // Get adds none.
            EXPECT_EQ(m_log->m_nLoads, 3);
            // A new loader lifts the failure by itself, without a Clear before it.
            handle.GetHolder()->SetLoader(new CSizedLoader(1, 30, 0, m_log));
            ASSERT_NE(handle.Get(), nullptr);
            EXPECT_EQ(handle->m_nMemory, 30);
        });
}

TEST_F(ResPtrTest, CopiesShareTheCountWithTheManagersEntry)
{
    OnEngine(
        [&]
        {
            auto handle = m_manager->Add(new CSizedLoader(1, 10, 0), false, true);
            // One reference is the handle's, the other is held by the manager's entry.
            EXPECT_EQ(handle.GetRefCount(), 2u);
            {
                const auto copy = handle;
                // A handle of the base class refers to the same holder and counts like a plain
                // copy: 2 + 1 + 1 = 4.
                const Library::ResPtr<Library::CResource> base(handle);
                EXPECT_EQ(handle.GetRefCount(), 4u);
                EXPECT_TRUE(copy == base);
            }
            // The raw pointer adds no reference. It stays valid after Reset because the manager's
            // entry still keeps the holder.
            const CResourceHolder* holder = handle.GetHolder();
            handle.Reset();
            EXPECT_EQ(m_manager->GetHolderRefCount(holder->GetPosition()), 1u);
            EXPECT_EQ(m_manager->GetHoldersNum(), 1);
        });
}

TEST_F(ResPtrTest, AResourceOfAnotherClassYieldsNothingThroughATypedHandle)
{
    OnEngine(
        [&]
        {
            m_manager->AddManual(7, new CSizedResource(1, 0), true);
            // The conversion from Find's handle succeeds although the class does not fit; the
            // mismatch shows up as null in Get, while the same holder still yields its resource
            // through a handle of the fitting class.
            const Library::ResPtr<RendererTest::CDerivedSizedResource> derived(m_manager->Find(7));
            EXPECT_EQ(derived.Get(), nullptr);
            EXPECT_NE(m_manager->Find(7).Get(), nullptr);
        });
}

TEST_F(ResPtrTest, HolderQueries)
{
    OnEngine(
        [&]
        {
            const auto loaded = m_manager->Add(new CSizedLoader(1, 10, 0), true, true);
            const auto unloaded = m_manager->Add(new CSizedLoader(2, 10, 0), false, true);
            m_manager->AddManual(3, new RendererTest::CDerivedSizedResource(), true);
            // Find's temporary handle is gone after this statement, which leaves the manager as
            // the one owner of the manual holder.
            const CResourceHolder* manual = m_manager->Find(3).GetHolder();
            // Makes the three holders exactly 5 frames old, so the age query matches at 5 and no
            // longer at 6.
            NextFrames(5);

            struct Case
            {
                const char* name;
                bool forLoaded, forUnloaded, forManual;
                std::function<bool(const CResourceHolder*)> query;
            };
            // The memory query wants bytes in that target: the loaded resource has 10 in main
            // memory and 0 in video memory, the manual one has none. Resource classes are compared
            // exactly, so neither the derived manual resource nor the base class matches. Loader
            // classes also match through a base, and they match before anything is loaded.
            const Case cases[] = {
                {"mem target", true, false, false, Library::CQueryMemTarget(Library::CResource::MtMem)},
                {"video target", false, false, false, Library::CQueryMemTarget(Library::CResource::MtVideoMem)},
                {"old 5", true, true, true, Library::CQueryOld(5, CLowGL::m_dwCurrentFrame)},
                {"old 6", false, false, false, Library::CQueryOld(6, CLowGL::m_dwCurrentFrame)},
                {"old 0", true, true, true, Library::CQueryOld(0, 0)},
                // The loader holders are held by the test too; the manual one only by the manager, but it is manual.
                {"non referenced", false, false, false, Library::CQueryNonReferenced(CLowGL::m_dwCurrentFrame)},
                {"type manual", false, false, true, Library::CQueryHolderType(CResourceHolder::HtManual)},
                {"allocated loader", true, false, false,
                 Library::CQueryAllocatedResourceType(CResourceHolder::HtLoader)},
                {"resource class", true, false, false, Library::CQueryResourceClass(&CSizedResource::m_ClassInfo)},
                {"resource base class", false, false, false,
                 Library::CQueryResourceClass(&Library::CResource::m_ClassInfo)},
                {"loader base class", true, true, false,
                 Library::CQueryLoaderClass(&Library::CResourceLoaderBase::m_ClassInfo)},
                {"loader class", true, true, false, Library::CQueryLoaderClass(&CSizedLoader::m_ClassInfo)},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                EXPECT_EQ(c.query(loaded.GetHolder()), c.forLoaded);
                EXPECT_EQ(c.query(unloaded.GetHolder()), c.forUnloaded);
                EXPECT_EQ(c.query(manual), c.forManual);
            }
        });
}

TEST_F(ResPtrTest, AnUnreferencedLoaderHolderTurnsNonReferencedOnceOld)
{
    OnEngine(
        [&]
        {
            auto handle = m_manager->Add(new CSizedLoader(1, 10, 0), true, true);
            const CResourceHolder* holder = handle.GetHolder();
            handle.Reset();
            // Dropping the last handle is not enough in the frame of the last use. Passing the
            // current frame plus one stands in for a later frame without advancing the engine.
            EXPECT_FALSE(Library::CQueryNonReferenced(CLowGL::m_dwCurrentFrame)(holder));
            EXPECT_TRUE(Library::CQueryNonReferenced(CLowGL::m_dwCurrentFrame + 1)(holder));
        });
}

TEST_F(ResPtrTest, InfoTexts)
{
    OnEngine(
        [&]
        {
            const auto unloaded = m_manager->Add(new CSizedLoader(4, 10, 0), false, true);
            // The key is shown before the load, but the loader's class still reads as empty.
            EXPECT_EQ(std::string(unloaded.GetHolder()->GetInfoStr().GetBuffer()), "res: [empty], loader: [empty](4)");
            unloaded.Get();
            EXPECT_EQ(std::string(unloaded.GetHolder()->GetInfoStr().GetBuffer()),
                      "res: RendererTest::CSizedResource, loader: RendererTest::CSizedLoader(4)");
            // A manual holder has no loader, so its text ends without a key in brackets.
            const CResourceHolder* manual = m_manager->AddManual(5, new CSizedResource(), true);
            EXPECT_EQ(std::string(manual->GetInfoStr().GetBuffer()),
                      "res: RendererTest::CSizedResource, loader: [empty]");
        });
}

TEST(TResourceSizes, AnySizeCountsOnlyPositiveBytes)
{
    struct Case
    {
        int32_t memory, video;
        bool any;
    };
    // The negative case matters: -4 and 0 count as no size, just like 0 and 0.
    for (const Case c : {Case{0, 0, false}, Case{0, 1, true}, Case{2, 0, true}, Case{-4, 0, false}})
    {
        Library::TResourceSizes sizes;
        sizes.m_nSizes[0] = c.memory;
        sizes.m_nSizes[1] = c.video;
        EXPECT_EQ(sizes.AnySize(), c.any) << c.memory << "/" << c.video;
    }
}
}  // namespace
