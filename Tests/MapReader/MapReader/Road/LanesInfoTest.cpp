/*
 * Checks how lanes, their directions and their connections are read from a map's sign file through
 * GetInfo, which delivers them in a future. The fixture writes a map with lane records and the
 * time-domain texts they refer to, loads it into the map manager and reads records by the offsets
 * that WriteMap returns. Which direction a lane reports depends on the time periods of its
 * entries, judged by the installed clock and the zone passed with the request. A separate test
 * covers that choice without a map.
 */
#include "MapReader/Source/MapReader/Road/LanesInfo.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Lanes/LaneRecord.h"
#include "MapWriter/Names/NameFile.h"
#include "PAL/System/CVirtualClock.h"
#include "PAL/System/ClockSource.h"
#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GatedFile.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using MapReader::LanesInfo::CVechDirInfo;
using MorvaTest::RoadMaps::kBogotaZone;
using MorvaTest::RoadMaps::kTokyoZone;
using MorvaTest::RoadMaps::kUtcZone;

MapWriter::Bytes Compressed(const MapWriter::Bytes& content)
{
    return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(content).Build();
}

// Entry word of direction d and vehicle types v; bit 0 is left to the list.
uint16_t Entry(uint16_t direction, uint16_t vehicles)
{
    // Entry(1, 5) is 5 << 3 | 1 << 1 = 0x2A. The direction has two bits, so 3 is its largest
    // value, and the vehicle types take the 13 bits above it, at most 0x1FFF.
    return static_cast<uint16_t>(vehicles << 3 | direction << 1);
}

// The result packs the direction into the low 16 bits and the vehicle types into the high 16, so 2
// | 6 << 16 means direction 2 for types 6. An empty list gives 0.
TEST(LanesInfoDetailTest, TheLastEntryInItsPeriodWinsElseTheLastEntry)
{
    const uint32_t holds = 1, doesNot = 2;
    // Stands in for the clock: a period counts as current only if it equals holds.
    const auto inPeriod = [&](uint32_t period) { return period == holds; };
    struct Case
    {
        std::vector<CVechDirInfo> entries;
        uint32_t chosen;
    };
    // The last case is the subtle one: an entry without a period does not beat an earlier entry
    // whose period holds. It is chosen only as the last entry when no period holds, as in the
    // second case.
    const Case cases[] = {
        {{}, 0},
        {{{Entry(1, 5), CVechDirInfo::kNoPeriod}, {Entry(2, 6), CVechDirInfo::kNoPeriod}}, 2 | 6 << 16},
        {{{Entry(1, 5), holds}, {Entry(2, 6), doesNot}}, 1 | 5 << 16},
        {{{Entry(1, 5), holds}, {Entry(2, 6), holds}}, 2 | 6 << 16},
        {{{Entry(1, 5), doesNot}, {Entry(2, 6), doesNot}}, 2 | 6 << 16},
        {{{Entry(3, 0x1FFF), doesNot}}, 3 | 0x1FFFu << 16},
        {{{Entry(1, 5), holds}, {Entry(2, 6), CVechDirInfo::kNoPeriod}}, 1 | 5 << 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        const std::list<CVechDirInfo> entries(c.entries.begin(), c.entries.end());
        EXPECT_EQ(MapReader::LanesInfo::Detail::GetDirectionForVehicle(entries, inPeriod), c.chosen);
    }
}

// A map "deu" whose sign file holds lane records and whose names file the time-domain texts they use.
class LanesInfoTest : public MorvaTest::MapManagerFixture
{
protected:
    // Offsets of the records in the sign file.
    std::vector<uint32_t> WriteMap(const std::vector<MapWriter::LaneRecord>& records)
    {
        MapWriter::MapFolder folder = MorvaTest::CountryMapFolder("deu");
        const MapWriter::WrittenRecords lanes = MapWriter::EncodeLaneRecords(MapWriter::Bytes(5, 0), records);
        folder.files.files[MapWriter::EMapFileKind::Sign] = Compressed(lanes.content);
        folder.files.files[MapWriter::EMapFileKind::Name] = Compressed(m_texts.content);
        Write(folder);
        // Loading must come after the files are written, since SignFile() asks the manager for the
        // loaded map.
        EXPECT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
        return lanes.offsets;
    }

    // Blocks until the future resolves and hands out its value, so the lanes are complete on
    // return.
    MapReader::LanesInfo::Lanes Read(uint32_t offset, uint8_t zone = kUtcZone)
    {
        Library::CFuture<MapReader::LanesInfo::Lanes> lanes =
            MapReader::LanesInfo::GetInfo(m_manager, m_iso, SignFile(), static_cast<int>(offset), zone);
        return TakeInTime(lanes);
    }

    std::shared_ptr<Library::CFile> SignFile() const { return m_manager->GetMMFMap(m_iso)->GetFileHandle(MfpSignFile); }

    const Library::CIso m_iso{"deu"};
    // Always (a century from 2001), never (January 2001 only) and 08:00-10:00.
    const MapWriter::WrittenNameFile m_texts =
        MapWriter::EncodeNameFile({0,
                                   {},
                                   MapWriter::ENameTableLayout::Plain,
                                   {{7, "[(y2001){y100}]", MapWriter::ENameEncoding::EightBit},
                                    {7, "[(y2001M1){M1}]", MapWriter::ENameEncoding::EightBit},
                                    {7, "[(h8){h2}]", MapWriter::ENameEncoding::EightBit}},
                                   {{"eng", 1, {0, 1, 2}}},
                                   {},
                                   {},
                                   {}});
};

TEST_F(LanesInfoTest, LanesDirectionsAndConnectionsOfARecordWithTimePeriods)
{
    // An entry refers to its period by the offset of a text in the names file. That offset takes
    // two bytes in the record, hence the narrowing.
    const uint16_t always = static_cast<uint16_t>(m_texts.recordOffsets[0]);
    const uint16_t never = static_cast<uint16_t>(m_texts.recordOffsets[1]);
    MapWriter::LaneRecord record;
    record.timePeriods = true;
    // Lane 0 has one entry whose period holds, and it wins although it is not the last. In lane 1
    // neither holds, so the last entry is chosen: direction 2 for types 9. Bit 29 of the first
    // lane word is what GetFormingEnding reports as Forming.
    record.lanes = {
        {0x00000001 | 1u << 29, {{1, 5, always}, {2, 6, never}}},
        {0x00000040, {{3, 7, never}, {2, 9, never}}},
        {0x00000100, {}},
    };
    record.connections = std::vector<MapWriter::LaneConnectionSet>{{{0x40, 0x80}, {0x01, 0x12}}, {{0x44}, {}}};
    const std::vector<uint32_t> offsets = WriteMap({MapWriter::LaneRecord{}, record});

    const MapReader::LanesInfo::Lanes lanes = Read(offsets[1]);
    const CLanesDirections& directions = lanes.first;
    ASSERT_EQ(directions.GetDirectionsCount(), 3u);
    EXPECT_EQ(directions.GetDirection(0), 1);
    EXPECT_EQ(directions.GetVehicleType(0), 5);
    EXPECT_EQ(directions.GetDirection(1), 2);
    EXPECT_EQ(directions.GetVehicleType(1), 9);
    EXPECT_EQ(directions.GetDirection(2), 0);
    // A lane without entries reports 0xFFFF, a value no entry can produce because its vehicle
    // types have only 13 bits.
    EXPECT_EQ(directions.GetVehicleType(2), 0xFFFF);

    const CLanesConectivity& connectivity = lanes.second;
    ASSERT_EQ(connectivity.GetLanesCount(), 3);
    EXPECT_EQ(connectivity.GetLane(0).GetFormingEnding(), CLaneInfo::Forming);
    EXPECT_EQ(connectivity.GetLane(2).GetLaneData(), 0x100u);
    // The connection sets are read through a copy, so they have to survive copying of the whole
    // connectivity.
    CLanesConectivity copy = connectivity;
    ASSERT_EQ(copy.GetConectivityCount(), 2u);
    EXPECT_EQ(copy.GetConnectivity(0).GetIdAt(1),
              MapReader::CRoadIdImpl::Create(m_iso, 0x80, MapReader::Lod::FromNew(0)));
    // The second pair is 0x12: the high four bits are the lane on the from side, 1, and the low
    // four bits the one on the to side, 2.
    EXPECT_EQ(copy.GetConnectivity(0).GetToRoadIndex(1), 2u);
    EXPECT_EQ(copy.GetConnectivity(1).GetCLanesCount(), 0u);

    const MapReader::LanesInfo::Lanes empty = Read(offsets[0]);
    EXPECT_EQ(empty.first.GetDirectionsCount(), 0u);
    EXPECT_EQ(empty.second.GetLanesCount(), 0);
}

TEST_F(LanesInfoTest, LaneDirectionsInTimeHoldInTheRoadsZoneWhateverTheHosts)
{
    const uint16_t morning = static_cast<uint16_t>(m_texts.recordOffsets[2]);
    const uint16_t never = static_cast<uint16_t>(m_texts.recordOffsets[1]);
    MapWriter::LaneRecord record;
    record.timePeriods = true;
    // In the morning the first entry's period holds and gives direction 1. At noon neither holds,
    // so the last entry gives direction 2.
    record.lanes = {{0x00000001, {{1, 5, morning}, {2, 6, never}}}};
    const uint32_t offset = WriteMap({record})[0];

    struct Case
    {
        uint8_t zone;
        int morningHour;  // UTC hours of Monday 6 January 2025 at which it is 09:00 on the road, and 12:00
        int noonHour;
    };
    // Tokyo is nine hours ahead of UTC, so 0:00 UTC is 09:00 there; Bogota is five hours behind,
    // so 14:00 UTC is 09:00.
    const Case cases[] = {{kTokyoZone, 0, 3}, {kBogotaZone, 14, 17}, {kUtcZone, 9, 12}};
    const auto directionAt = [&](uint8_t zone, int hour)
    {
        PAL::CVirtualClock clock(std::chrono::sys_days{std::chrono::year{2025} / 1 / 6} + std::chrono::hours(hour));
        // The clock must stay installed until the direction has been chosen. Read waits for the
        // value, so both objects outlive the work, and the installation ends before the clock it
        // refers to.
        const PAL::CInstalledClock installed(clock);
        return Read(offset, zone).first.GetDirection(0);
    };
    for (const char* host : {"UTC", "Asia/Tokyo", "America/Bogota", "Europe/Prague"})
    {
        // Changes the zone of the host while the expected directions stay the same: only the zone
        // passed to Read may count.
        const MorvaTest::ScopedTimeZone hostZone(host);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(host) + " zone " + std::to_string(c.zone));
            EXPECT_EQ(directionAt(c.zone, c.morningHour), 1);
            EXPECT_EQ(directionAt(c.zone, c.noonHour), 2);
        }
    }
}

// The reads that must complete the lanes never wait on a thread: the caller gets its future at once, and a read
// that fails, comes short or runs past its record fails it with the reason.
TEST_F(LanesInfoTest, FailedShortAndOverlongRecordsFailTheFuture)
{
    MapWriter::LaneRecord overlong;  // claims more payload than its lanes need: the file ends first
    overlong.lanes = {{0x1, {{1, 1, std::nullopt}}}};
    overlong.lengthOverride = 40;
    MapWriter::LaneRecord cut;  // claims one byte less than its lane needs
    cut.lanes = {{0x1, {{1, 1, std::nullopt}}}};
    // The lane needs seven bytes: one head byte, four for the lane word and two for the entry.
    // With 6 the entry is cut in half.
    cut.lengthOverride = 6;
    // The overlong record goes last, so no bytes of another record follow it.
    const std::vector<uint32_t> offsets = WriteMap({cut, overlong});

    Library::CFuture<MapReader::LanesInfo::Lanes> past =
        MapReader::LanesInfo::GetInfo(m_manager, m_iso, SignFile(), static_cast<int>(offsets[0]), kUtcZone);
    ASSERT_TRUE(ResolvesInTime(past));
    // All claimed bytes could be read here, so the error comes from parsing them; the next case
    // fails in the read itself, with read_error.
    EXPECT_THROW(past.GetValue(), Library::IStream<unsigned char>::out_of_range);

    Library::CFuture<MapReader::LanesInfo::Lanes> shortRead =
        MapReader::LanesInfo::GetInfo(m_manager, m_iso, SignFile(), static_cast<int>(offsets[1]), kUtcZone);
    ASSERT_TRUE(ResolvesInTime(shortRead));
    EXPECT_THROW(shortRead.GetValue(), Library::CFile::read_error);

    const std::string path = m_roots.Writable("lanes.sig");
    MapWriter::WriteFile(path, MapWriter::EncodeLaneRecord(cut));
    auto gated = std::make_shared<MorvaTest::GatedFile>();
    ASSERT_TRUE(gated->Open(Root::CFilePath(path.c_str()), Library::CFile::EAccessMode::Read).IsSuccess());
    Library::CFuture<MapReader::LanesInfo::Lanes> failed =
        MapReader::LanesInfo::GetInfo(m_manager, m_iso, gated, 0, kUtcZone);
    // The gate is still closed, so an unready future shows that GetInfo returned without waiting
    // for the read.
    EXPECT_FALSE(failed.IsReady());
    gated->OpenGate(/*fail=*/true);
    ASSERT_TRUE(ResolvesInTime(failed));
    // The record in this file is the cut one, which would give out_of_range if it were parsed.
    // read_error shows that the failed read is what reaches the caller.
    EXPECT_THROW(failed.GetValue(), Library::CFile::read_error);
}
}  // namespace
