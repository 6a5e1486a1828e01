/*
 * Tests the traffic module as a whole: decodes and user entries go in, and the change signal comes
 * back on the dispatcher thread. A counter connected to that signal records the announcements, and
 * Changes reads it after the handlers already posted have run. The count is never reset within a
 * test, so each expected value includes the earlier announcements.
 */
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Traffic/Support/TmcSquareMap.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
using MorvaTest::TmcSquare::kChain;
using MorvaTest::TmcSquare::kTile;

struct ChangeCounter : sigslot::has_slots<>
{
    void OnChanged() { ++count; }
    // Raised on the dispatcher thread and read on the test's thread, hence atomic.
    std::atomic<int> count{0};
};

// The module over the test's map manager and its facade.
class SDKTrafficTest : public MorvaTest::TmcSquareFixture
{
protected:
    void SetUp() override
    {
        TmcSquareFixture::SetUp();
        // The dispatcher must exist before the module is built, as the module takes references to
        // it and to the timer.
        ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
        m_traffic = std::make_shared<Traffic::CSDKTraffic>(*m_manager, m_manager->Facade(),
                                                           Root::CSingleton<Library::CDispatcher>::ref(),
                                                           Root::CSingleton<Library::CTimer>::ref(),
                                                           Library::CThreadPoolManager::CommonThreadPool());
        m_traffic->m_sigTrafficChanged.connect(&m_changes, &ChangeCounter::OnChanged);
    }
    void TearDown() override
    {
        // The module stops and the counter is disconnected while the dispatcher still runs; the
        // module is destroyed only after the dispatcher has stopped, so no handler can reach it by
        // then.
        m_traffic->Deinitialize();
        m_traffic->m_sigTrafficChanged.disconnect(&m_changes);
        StopDispatcher();
        m_traffic.reset();
        TmcSquareFixture::TearDown();
    }

    // The count once the handlers posted so far ran.
    int Changes()
    {
        // The empty handler queues behind those already posted, so once it has run they have too.
        OnDispatcher([] {});
        return m_changes.count;
    }

    std::shared_ptr<Traffic::CSDKTraffic> m_traffic;
    ChangeCounter m_changes;
};

TEST_P(SDKTrafficTest, DecodedTilesAndUserEntriesAreAnnouncedOnTheDispatcher)
{
    EXPECT_TRUE(m_traffic->GetEntries(Library::LONGRECT::World).empty());  // not started
    m_traffic->Initialize();

    EXPECT_EQ(TakeInTime(m_traffic->DecodeTile(Traffic::TileTrafficData(kTile, {Message(kChain)}))).size(), 1u);
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(m_traffic->GetEntries(Library::LONGRECT::World).size(), 1u);

    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    entry->m_rcBoundary = {0, 10, 10, 0};
    entry->SetValid(true);
    m_traffic->AddUserEntry(entry);
    EXPECT_EQ(Changes(), 2);
    EXPECT_EQ(m_traffic->GetEntries(Library::LONGRECT::World).size(), 2u);

    m_traffic->ClearAllTraffic();
    // Clearing empties the store without an announcement, so the count stays at 2.
    EXPECT_EQ(Changes(), 2);
    EXPECT_TRUE(m_traffic->GetEntries(Library::LONGRECT::World).empty());

    // An empty decode is announced too.
    EXPECT_TRUE(TakeInTime(m_traffic->DecodeTile(Traffic::TileTrafficData(kTile, {}))).empty());
    EXPECT_EQ(Changes(), 3);
}

TEST_P(SDKTrafficTest, AStoppedModuleKeepsNothingAndStartsAgain)
{
    // Entries are gone as soon as the module stops, and a restart does not bring them back, but
    // decoding works again.
    m_traffic->Initialize();
    TakeInTime(m_traffic->DecodeTile(Traffic::TileTrafficData(kTile, {Message(kChain)})));
    m_traffic->Deinitialize();
    EXPECT_TRUE(m_traffic->GetEntries(Library::LONGRECT::World).empty());
    m_traffic->Initialize();
    EXPECT_TRUE(m_traffic->GetEntries(Library::LONGRECT::World).empty());
    EXPECT_EQ(TakeInTime(m_traffic->DecodeTile(Traffic::TileTrafficData(kTile, {Message(kChain)}))).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, SDKTrafficTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
