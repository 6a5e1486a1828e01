/*
 * Runs the traffic manager on the fixture's TMC map: tests feed it tiles of messages, then check
 * what it stores, shows and forgets. The DecodeTile helper takes the finished result of the
 * asynchronous decode, so the store can be examined right after it. GetEntry looks up one id in
 * one tile, while GetVisibleEntries asks by rectangle and leaves out invalid entries. Time is a
 * counter the tests move, so expiry needs no waiting.
 */
#include "Traffic/Source/Manager/TrafficManager.h"

#include "Traffic/Source/Struct/OpenLRData.h"
#include "Traffic/Support/TmcSquareMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace
{
using MorvaTest::kGermany;
using MorvaTest::TmcSquare::kAfterChain;
using MorvaTest::TmcSquare::kChain;
using MorvaTest::TmcSquare::kTile;
using Traffic::CTrafficManager;
using Records = std::vector<std::shared_ptr<Traffic::CTrafficData>>;

class TrafficManagerTest : public MorvaTest::TmcSquareFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the manager is built from its map manager, events and
        // pool.
        TmcSquareFixture::SetUp();
        m_pTraffic = std::make_unique<CTrafficManager>(m_manager->Facade(), *m_manager, *m_pEvents, m_pool, m_pool, 2,
                                                       [this] { return m_nNow.load(); });
        m_pTraffic->Initialize();
    }
    void TearDown() override
    {
        m_pTraffic->Deinitialize();
        m_pool.TryInvalidateAndDestroy();  // before the manager its steps use goes
        m_pTraffic.reset();
        // Last, because the manager held references to what the base fixture owns.
        TmcSquareFixture::TearDown();
    }

    CTrafficManager::Entries DecodeTile(const Traffic::TileId& tile, Records records)
    {
        return TakeInTime(m_pTraffic->DecodeTile(Traffic::TileTrafficData(tile, std::move(records))));
    }

    // Sorted, so that comparisons do not depend on the order of the store; a null entry counts as
    // id 0.
    static std::vector<uint32_t> Ids(const CTrafficManager::Entries& entries)
    {
        std::vector<uint32_t> ids;
        for (const auto& entry : entries)
            ids.push_back(entry ? entry->m_nId : 0);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The id is left unset, as AddUserEntry assigns it.
    static std::shared_ptr<Traffic::CTrafficEntry> UserEntry(const Library::LONGRECT& rect)
    {
        auto entry = std::make_shared<Traffic::CTrafficEntry>();
        entry->m_nEventCode = 401;
        entry->m_rcBoundary = rect;
        entry->SetValid(true);
        return entry;
    }

    // Atomic because the manager's clock callback may read it from a pool thread while a test
    // moves it.
    std::atomic<uint32_t> m_nNow{5000};  // the app tick in milliseconds, moved by the tests
    std::unique_ptr<CTrafficManager> m_pTraffic;
};

TEST_P(TrafficManagerTest, ADecodedTileIsStoredAndItsValidEntriesAreVisible)
{
    const CTrafficManager::Entries entries = DecodeTile(kTile, {Message(kChain), Message(999), Message(kAfterChain)});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[1]);  // an unknown event: no entry, kept in order
    EXPECT_EQ(Ids(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World)),
              (std::vector<uint32_t>{kChain, kAfterChain}));
    // The store holds the very entry the decode returned, which is why SetValid on entries[0]
    // below changes what is visible.
    EXPECT_EQ(m_pTraffic->GetEntry(kChain, kTile, false), entries[0]);
    EXPECT_FALSE(m_pTraffic->GetEntry(kChain, Traffic::TileId(8, kGermany), false));

    // Touching at an edge counts; a rectangle beside it does not.
    EXPECT_EQ(m_pTraffic->GetVisibleEntries({100100, 4100200, 100200, 4100100}).size(), 2u);
    EXPECT_TRUE(m_pTraffic->GetVisibleEntries({100101, 4100200, 100200, 4100101}).empty());

    // Invalid entries stay stored but are not shown.
    entries[0]->SetValid(false);
    EXPECT_EQ(Ids(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World)), (std::vector<uint32_t>{kAfterChain}));
    EXPECT_TRUE(m_pTraffic->GetEntry(kChain, kTile, true));
}

// One message gives two entries here: its own location and a further one reached through the
// extent.
TEST_P(TrafficManagerTest, AMessageWithExtentAlsoDecodesItsFurtherLocations)
{
    TmcProcessor::MessagePtr message = Message(kChain);
    message->m_nExtent = 3;
    const CTrafficManager::Entries entries = DecodeTile(kTile, {message});
    EXPECT_EQ(Ids(entries), (std::vector<uint32_t>{kChain, kAfterChain}));
}

TEST_P(TrafficManagerTest, ANewBatchReplacesTheTileAndAnUnloadedCountryChangesNothing)
{
    // Decodes for a country without a map and for an invalid tile return nothing and leave the
    // stored tile alone. An empty batch for the stored tile itself does replace it, and so clears
    // it.
    DecodeTile(kTile, {Message(kChain)});
    EXPECT_TRUE(DecodeTile(Traffic::TileId(7, Library::CIso("aut")), {}).empty());
    EXPECT_TRUE(DecodeTile(Traffic::TileId(), {}).empty());
    EXPECT_EQ(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).size(), 1u);

    EXPECT_TRUE(DecodeTile(kTile, {}).empty());
    EXPECT_TRUE(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).empty());
}

// Of a tile with OpenLR records only those are kept; its TMC messages before the first one are still decoded, and
// a newer message of a location with another extent ends the entry stored for it.
TEST_P(TrafficManagerTest, TheTmcMessagesOfAnOpenLRTileEndTheEntriesTheySupersede)
{
    DecodeTile(kTile, {Message(kChain), Message(kAfterChain)});
    ASSERT_EQ(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).size(), 2u);

    // Only the start offset differs from the message stored under kTile, and the new one arrives
    // under tile 8, so superseding works across tiles.
    TmcProcessor::MessagePtr moved = Message(kChain);
    moved->m_nStartOffset = 1;
    const std::vector<uint8_t> line{0x0B, 0, 0, 1, 0, 0, 1, 0x1A, 0x6C, 0x09, 0, 0, 0, 0, 0x2B, 0};
    auto openLR = std::make_shared<Traffic::COpenLRTMCEvent>(line, kGermany, Traffic::TileId(8, kGermany),
                                                             Traffic::ProviderMorva, 101, 0);
    const CTrafficManager::Entries entries = DecodeTile(Traffic::TileId(8, kGermany), {moved, openLR});
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(Ids(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World)), (std::vector<uint32_t>{kAfterChain}));
    // The superseded entry is ended, not removed: it is no longer visible but can still be looked
    // up in its tile.
    EXPECT_TRUE(m_pTraffic->GetEntry(kChain, kTile, false));
}

// The manager is built with room for 2 tiles. The last argument of GetEntry decides whether a
// lookup renews the tile: the first tile is read without renewal and goes when the third arrives,
// while the renewed second outlives the third when the first is decoded again.
TEST_P(TrafficManagerTest, TheStoreForgetsTheLeastRecentTile)
{
    const Traffic::TileId second(8, kGermany);
    const Traffic::TileId third(9, kGermany);
    DecodeTile(kTile, {Message(kChain)});
    DecodeTile(second, {Message(kChain, 101, second)});
    EXPECT_TRUE(m_pTraffic->GetEntry(kChain, kTile, false));  // does not renew the first
    DecodeTile(third, {Message(kChain, 101, third)});
    EXPECT_FALSE(m_pTraffic->GetEntry(kChain, kTile, false));
    EXPECT_TRUE(m_pTraffic->GetEntry(kChain, second, true));  // renews the second
    DecodeTile(kTile, {Message(kChain)});
    EXPECT_TRUE(m_pTraffic->GetEntry(kChain, second, false));
    EXPECT_FALSE(m_pTraffic->GetEntry(kChain, third, false));
}

TEST_P(TrafficManagerTest, TilesExpireFifteenMinutesAfterTheirDecodeOnTheAppTick)
{
    DecodeTile(kTile, {Message(kChain)});
    // One millisecond short of the limit the tile stays; at exactly the limit it goes.
    m_nNow += CTrafficManager::kTileExpiryMs - 1;
    m_pTraffic->RemoveExpired();
    EXPECT_TRUE(m_pTraffic->GetEntry(kChain, kTile, false));
    ++m_nNow;
    m_pTraffic->RemoveExpired();
    EXPECT_FALSE(m_pTraffic->GetEntry(kChain, kTile, false));
}

TEST_P(TrafficManagerTest, UserEntriesTakeIdsThatWrapAndAreFilledFromTheEventTable)
{
    const auto first = UserEntry({0, 10, 10, 0});
    m_pTraffic->AddUserEntry(first);
    EXPECT_EQ(first->m_nId, 0xEEFF0001u);
    EXPECT_TRUE(first->m_bAutoAvoid);
    EXPECT_EQ(first->m_vecInfoTypes, std::vector<int>{18});
    // With the first entry this makes 4096, which uses up the ids. The next one starts again at
    // 0xEEFF0001 and takes the place of the first, so the count stays at 4096.
    for (int i = 2; i <= 4096; ++i)
        m_pTraffic->AddUserEntry(UserEntry({0, 10, 10, 0}));
    const auto wrapped = UserEntry({0, 10, 10, 0});
    m_pTraffic->AddUserEntry(wrapped);
    EXPECT_EQ(wrapped->m_nId, 0xEEFF0001u);
    EXPECT_EQ(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).size(), 4096u);
    EXPECT_FALSE(m_pTraffic->GetEntry(wrapped->m_nId, Traffic::TileId(), false));  // the user tile is not searched

    m_pTraffic->Reset();
    EXPECT_TRUE(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).empty());
}

TEST_P(TrafficManagerTest, NothingIsStoredOrFoundWhileStopped)
{
    m_pTraffic->Deinitialize();
    EXPECT_TRUE(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).empty());
    // A stopped manager still decodes and returns the entry, but does not store it, so starting
    // again finds an empty store.
    const CTrafficManager::Entries entries = DecodeTile(kTile, {Message(kChain)});
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_FALSE(m_pTraffic->GetEntry(kChain, kTile, false));
    m_pTraffic->Initialize();
    EXPECT_TRUE(m_pTraffic->GetVisibleEntries(Library::LONGRECT::World).empty());
}

INSTANTIATE_TEST_SUITE_P(FileHandling, TrafficManagerTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
