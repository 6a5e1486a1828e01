/*
 * Runs traffic records through the whole interface, from reference bytes or positions to finished
 * traffic entries. Decoding is asynchronous on two levels: an outer future gives a list of
 * futures, and each of those gives one entry or null. The fixture waits for both levels and
 * returns plain entries in the order of the records. The interface works only between Initialize
 * and Deinitialize, and the later tests check what happens outside that span, during a shutdown,
 * and when an entry for the same hash code is already held.
 */
#include "Traffic/Source/OpenLR/OpenLRInterface/OpenLRInterface.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Support/Library/CountryCodes.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"
#include "Traffic/Support/PictureReferences.h"
#include "Traffic/Support/TrafficMapFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
using namespace std::chrono_literals;
using MorvaTest::BuiltMaps::MapPicture;
using OpenLR::COpenLRInterface;
using EntryPtr = std::shared_ptr<Traffic::CTrafficEntry>;

// Local roads, two-way; a column is 10 m, a row 20 m:
//
//   C
//   |
//   |
//   A-------B
const MapPicture kCornerPicture{.picture = R"(
C
|
|
A-------B
)",
                                .names = {},
                                .classes = {},
                                .bans = {}};

using MorvaTest::kGermany;
const Traffic::TileId kOpenLRTile(7, kGermany);

class OpenLRInterfaceTest : public MorvaTest::TrafficMapFixture
{
protected:
    // Map and event table are put in place before the interface is created from the services and
    // initialised. Decoding before Initialize would give no entries.
    void SetUp() override
    {
        MorvaTest::TrafficMapFixture::SetUp();
        Load(m_map);
        UseEvents(SampleEvents());
        m_openlr = std::make_unique<COpenLRInterface>(Services());
        m_openlr->Initialize();
    }

    std::vector<EntryPtr> Decode(const std::vector<Traffic::COpenLRData::Ptr>& records)
    {
        Library::CFuture<COpenLRInterface::EntryFutures> decoded = m_openlr->Decode(records);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
        // functions.
        EXPECT_EQ(decoded.WaitFor(10s), Library::EFutureStatus::Ready);
        std::vector<EntryPtr> entries;
        for (Library::CFuture<EntryPtr>& entry : decoded.GetValue())
        {
            EXPECT_EQ(entry.WaitFor(10s), Library::EFutureStatus::Ready);
            // Null entries are kept, so the position in the result still tells which record it
            // belongs to.
            entries.push_back(entry.GetValue());
        }
        return entries;
    }

    Library::LONGPOSITION Junction(char letter) const
    {
        const MapWriter::OpenLRPoint point = MorvaTest::At(kCornerPicture, letter);
        return {point.longitude, point.latitude};
    }

    std::shared_ptr<Traffic::COpenLRData> Reference(const std::string& path, uint16_t eventCode = 101) const
    {
        const MapWriter::Bytes bytes =
            MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kCornerPicture, path, path));
        return std::make_shared<Traffic::COpenLRTMCEvent>(std::vector<uint8_t>(bytes.begin(), bytes.end()), kGermany,
                                                          kOpenLRTile, Traffic::ProviderHere, eventCode, 0);
    }

    std::shared_ptr<Traffic::COpenLRData> Geo(const std::vector<Library::LONGPOSITION>& positions) const
    {
        return std::make_shared<Traffic::CGeoCoordinatesTMCEvent>(positions, kGermany, kOpenLRTile,
                                                                  Traffic::ProviderHere, 101, 0);
    }

    std::vector<std::string> Roads(const EntryPtr& entry) const
    {
        return MorvaTest::NamesOf(m_map, {entry->m_lstRoads.begin(), entry->m_lstRoads.end()});
    }

    const MorvaTest::BuiltMaps::PictureMap m_map = MorvaTest::BuiltMaps::BuildPictureMap(kCornerPicture);
    // Declared after the map, so it is destroyed first, and before the members of the base fixture
    // whose services it was given.
    std::unique_ptr<COpenLRInterface> m_openlr;
};

TEST_F(OpenLRInterfaceTest, RecordsBecomeEntriesOnTheirRoads)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeLineLocation(MorvaTest::PointsAlong(kCornerPicture, "CAB", "CB"));
    const std::vector<uint8_t> reference(bytes.begin(), bytes.end());
    // Two records that must give entries and two that must not. The flow record carries a speed of
    // 14 where the others carry an event code.
    const std::vector<Traffic::COpenLRData::Ptr> records{
        Reference("CAB"),
        std::make_shared<Traffic::COpenLRTrafficFlow>(reference, kGermany, kOpenLRTile, Traffic::ProviderHere, 14, 0),
        std::make_shared<Traffic::COpenLRTMCEvent>(std::vector<uint8_t>(), kGermany, kOpenLRTile, Traffic::ProviderHere,
                                                   101, 0),
        Reference("AB", 999),  // an event the table does not know
    };
    const std::vector<EntryPtr> entries = Decode(records);
    // Four entries for four records: a record that cannot be used leaves a null in its place and
    // does not shorten the list.
    ASSERT_EQ(entries.size(), 4u);
    ASSERT_NE(entries[0], nullptr);
    EXPECT_TRUE(entries[0]->IsValid());
    EXPECT_EQ(entries[0]->m_nId, records[0]->GetHashCode());
    EXPECT_EQ(Roads(entries[0]), (std::vector<std::string>{"CA", "AB"}));
    EXPECT_GE(entries[0]->m_vecPolyline.size(), 2u);
    EXPECT_EQ(entries[0]->m_nEventCode, 101);
    EXPECT_EQ(entries[0]->m_vecInfoTypes, std::vector<int>{5});
    EXPECT_EQ(entries[0]->m_iso, kGermany);
    EXPECT_EQ(entries[0]->m_eProvider, Traffic::ProviderHere);
    EXPECT_FALSE(entries[0]->m_bFlow);
    EXPECT_GE(entries[0]->GetDelay(), 0.0);
    ASSERT_NE(entries[1], nullptr);
    EXPECT_EQ(entries[1]->m_nEventCode, 70);  // from the speed
    EXPECT_TRUE(entries[1]->m_bFlow);
    EXPECT_EQ(entries[2], nullptr);  // no reference bytes
    EXPECT_EQ(entries[3], nullptr);
}

TEST_F(OpenLRInterfaceTest, TwoLocationsOfOneHashCodeKeepTheirOwnRoads)
{
    // Moving the first position north by k and the second west by k leaves the coordinate hash as it is: C and a
    // point on AB share the hash of A and B.
    const Library::LONGPOSITION a = Junction('A');
    const Library::LONGPOSITION b = Junction('B');
    // The distance from A up to C, in coordinate units. Added to A's latitude it gives exactly C;
    // taken from B's longitude it gives a point on AB, as AC is drawn 60 m long and AB 80 m.
    const int32_t k = Junction('C').lY - a.lY;
    const auto first = Geo({a, b});
    const auto second = Geo({{a.lX, a.lY + k}, {b.lX - k, b.lY}});
    // The test means something only if the hash codes really collide, so this is checked before
    // anything is decoded.
    ASSERT_EQ(first->GetHashCode(), second->GetHashCode());

    // The first record is finished before the second starts. Whatever is remembered about the
    // first is then in place, and a lookup by hash code alone would hand the second the road AB
    // only.
    const EntryPtr firstEntry = Decode({first}).at(0);
    const EntryPtr secondEntry = Decode({second}).at(0);
    ASSERT_NE(firstEntry, nullptr);
    ASSERT_NE(secondEntry, nullptr);
    EXPECT_EQ(Roads(firstEntry), (std::vector<std::string>{"AB"}));
    EXPECT_EQ(Roads(secondEntry), (std::vector<std::string>{"CA", "AB"}));
    EXPECT_EQ(secondEntry->m_nId, firstEntry->m_nId);  // the id stays the hash code
}

TEST_F(OpenLRInterfaceTest, AnEntryAlreadyHeldIsRefreshedWithoutMatchingAgain)
{
    const auto record = Reference("AB");
    auto held = std::make_shared<Traffic::CTrafficEntry>();
    held->m_nId = record->GetHashCode();
    // These positions are not on the map, so finding them again in the result shows that the
    // polyline was taken over and not matched anew.
    held->m_vecPolyline = {{1, 1}, {2, 2}};
    held->m_dDelay = 10;
    // Stored under the record's own tile and with its hash code as id, which is how the interface
    // can find it.
    m_entries.Put(kOpenLRTile, held);

    const EntryPtr entry = Decode({record}).at(0);
    ASSERT_NE(entry, nullptr);
    // The refresh yields a new object. The held entry may be in use elsewhere, so it must keep its
    // old values, as the last check confirms for the delay.
    EXPECT_NE(entry, held);
    EXPECT_TRUE(entry->IsValid());
    EXPECT_EQ(entry->m_vecPolyline, held->m_vecPolyline);
    EXPECT_EQ(entry->m_nEventCode, 101);
    EXPECT_EQ(entry->m_dDelay, -1.0);  // the record's: unknown, and no roads to compute it from
    EXPECT_EQ(held->m_dDelay, 10);
}

TEST_F(OpenLRInterfaceTest, WithoutCacheNothingIsDecoded)
{
    m_openlr->Deinitialize();
    EXPECT_TRUE(m_openlr->Exiting());
    // The outer future still becomes ready, since the helper expects that; it just holds an empty
    // list.
    EXPECT_TRUE(Decode({Reference("AB")}).empty());
    m_openlr->Initialize();
    // The same object can be initialised again and then decodes as before. If the list were empty,
    // at would throw and fail the test.
    EXPECT_NE(Decode({Reference("AB")}).at(0), nullptr);
}

TEST_F(OpenLRInterfaceTest, DeinitialisingWhileDecodingFinishesWithoutEntries)
{
    // How far decoding has got when the shutdown comes differs from run to run, so the race is
    // repeated to meet it at different stages.
    for (int round = 0; round < 20; ++round)
    {
        Library::CFuture<COpenLRInterface::EntryFutures> decoded =
            m_openlr->Decode({Reference("CAB"), Reference("AB"), Geo({Junction('C'), Junction('A')})});
        m_openlr->Deinitialize();
        ASSERT_EQ(decoded.WaitFor(10s), Library::EFutureStatus::Ready);
        for (Library::CFuture<EntryPtr>& entry : decoded.GetValue())
        {
            ASSERT_EQ(entry.WaitFor(10s), Library::EFutureStatus::Ready);
            // The value is not compared, as an entry may or may not have been completed in time.
            // Fetching it must merely not throw.
            entry.GetValue();
        }
        // Makes the interface ready for the next round, which would otherwise decode nothing.
        m_openlr->Initialize();
    }
}

TEST(OpenLRInterfaceSpeedTest, FlowSpeedsMapToEventCodes)
{
    // Chosen around the limits: 14 still gives 70 and 15 already 71, 24 gives 71 and 25 gives 72.
    // From 75 up to the largest byte value the code is 124.
    const std::pair<uint8_t, uint16_t> cases[] = {{0, 70},  {14, 70}, {15, 71}, {24, 71},  {25, 72},
                                                  {44, 73}, {54, 74}, {64, 75}, {74, 76}, {75, 124},
                                                  {255, 124}};
    for (const auto& [speed, code] : cases)
        EXPECT_EQ(COpenLRInterface::GetTMCEventCode(speed), code) << int(speed);
}
}  // namespace
