/*
 * Checks that LogisticReader::ReadLogistic turns a byte offset in a map's logistic data into an
 * ILogisticInfo, and that a road reaches the same record through its side data. Map() writes a
 * small map with records at known offsets, the fixture loads it, and the tests run once for each
 * way of file handling. Reads deliver futures, so a result must be awaited before use, and a
 * failed read throws when its value is taken. The kind of exception tells whether the map, its
 * data file or the bytes of the record were lacking.
 */
#include "MapReader/Source/MapReader/Logistic/LogisticReader.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Roads/LogisticRecord.h"
#include "MapWriter/Roads/SideData.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using MapReader::CLogisticInfo;
using MapReader::ILogisticInfo;
using MorvaTest::RoadMaps::RoadMap;
namespace Attribute = MapReader::LogisticAttribute;
namespace LogisticReader = MapReader::LogisticReader;

constexpr uint16_t kTruck = 0x400;
// Of a record of five entries of 7 bytes, the file holds the head, two entries and 3 bytes of the third.
constexpr size_t kCutLength = 5 + 7 * 2 + 3;

// A record without entries ("empty"), one with a time-dependent direction whose time domain is in its value word
// and a width limit for the morning ("full"), and, when truncated, the cut record at the end of the file.
struct LogisticsMap
{
    // The two numbers below are byte offsets of records within the logistic data of this map.
    RoadMap map;
    uint32_t empty = 0;
    uint32_t full = 0;
};

LogisticsMap Map(const std::string& code, bool truncated)
{
    LogisticsMap result;
    RoadMap& map = result.map;
    map.code = code;
    MapWriter::NameFile names;
    names.records = {{7, "[(h8){h2}]"}};
    names.languages = {{"eng", 1, {0}}};
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
    map.names = written.content;
    // Entries refer to a time domain by the offset of its text in the name file, so that file has
    // to be encoded before the records.
    const uint32_t morning = written.recordOffsets[0];

    MapWriter::LogisticRecord none;
    // Toll in both ways and delivery; the reader reports these toll bits as direction 0.
    none.flags = 3 << 4 | 1;
    MapWriter::LogisticRecord full;
    full.entries = {{Attribute::DirectionInTime, 0, 2, morning, {}},
                    {Attribute::Width, kTruck, 0, 250, morning},
                    {Attribute::Height, kTruck, 1, 400, {}}};
    MapWriter::LogisticRecord cut;
    cut.entries = std::vector<MapWriter::LogisticEntry>(5, {Attribute::Height, kTruck, 0, 400, {}});
    // The record is encoded whole, so its head still announces five entries; the resize then cuts
    // 5 + 35 = 40 bytes down to 22.
    MapWriter::Bytes cutBytes = MapWriter::EncodeLogisticRecord(cut);
    cutBytes.resize(kCutLength);

    // The filler puts the first record at offset 16. The offset of a record is the size of the
    // data just before it is appended.
    map.logistics = MapWriter::Bytes(16, 0);
    result.empty = static_cast<uint32_t>(map.logistics.size());
    MapWriter::AppendBytes(map.logistics, MapWriter::EncodeLogisticRecord(none));
    result.full = static_cast<uint32_t>(map.logistics.size());
    MapWriter::AppendBytes(map.logistics, MapWriter::EncodeLogisticRecord(full));
    // The cut record has to be the last one, because bytes after it would be read as its remaining
    // entries.
    if (truncated)
        MapWriter::AppendBytes(map.logistics, cutBytes);

    map.level0[0] =
        MorvaTest::RoadMaps::UnitedLevel0Block({MorvaTest::RoadMaps::ShortRoad(), MorvaTest::RoadMaps::ShortRoad()});
    // Only the first of the two roads gets an offset to this side data, so the second one has no
    // logistic info. The offset is computed from the map, which therefore needs its roads and side
    // data in place first.
    map.unitedSideData = MapWriter::EncodeSideDataRecord({{6, result.full}});
    map.level0[0].roads[0].complexOffset = MorvaTest::RoadMaps::UnitedSideDataOffset(map);
    return result;
}

class LogisticReaderTest : public MorvaTest::RoadMapFixture
{
protected:
    // Addresses a road by country, byte offset of the record in block 0 and level, and waits for
    // the result.
    MapReader::IRoadExtended::Ptr Road(const RoadMap& map, size_t record)
    {
        const MapReader::CObjectId id = MapReader::CRoadIdImpl::Create(
            Library::CIso(map.code.c_str()), MorvaTest::RoadMaps::Level0RoadOffset(map, 0, record), MapReader::Lod(0));
        return TakeInTime(m_manager->Facade().GetExtendedRoad(id));
    }
};

TEST_P(LogisticReaderTest, RecordsReadWithTheirEntriesAndTimeDomains)
{
    const LogisticsMap written = Map("deu", false);
    Load(written.map);
    const Library::CIso iso("deu");

    const ILogisticInfo::Ptr none =
        TakeInTime(LogisticReader::ReadLogistic(m_manager, iso, static_cast<int>(written.empty), 0, std::nullopt));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetTollDirection(), 0u);
    EXPECT_TRUE(none->IsToll(true));
    EXPECT_TRUE(none->IsDelivery());
    EXPECT_FALSE(none->HasAttribute(Attribute::Height));
    // An offset without bit 31 reads as Reversed, and the marked offset further down as Along.
    EXPECT_EQ(none->GetDirection(), Attribute::Reversed);

    const MapReader::IRoadExtended::Ptr road = Road(written.map, 0);
    ASSERT_TRUE(road);
    const ILogisticInfo::Ptr full = TakeInTime(road->GetLogisticInfo());
    ASSERT_TRUE(full);
    const auto& info = dynamic_cast<const CLogisticInfo&>(*full);
    ASSERT_EQ(info.GetAttributes().size(), 3u);
    // The direction entry was written with its domain as the value, the width entry with it in the
    // domain field; after reading, both report the same domain.
    EXPECT_EQ(info.GetAttributes()[0].GetTimeDomain(), info.GetAttributes()[1].GetTimeDomain());
    // 09:00 on the fourth day counted from time 0, inside the two hours from 08:00; three hours
    // later is outside.
    constexpr int32_t kNine = 24 * 3600 * 3 + 9 * 3600;
    EXPECT_EQ(info.GetDirectionAtTime(kNine), std::make_pair(true, Attribute::AgainstElement));
    EXPECT_FALSE(info.GetDirectionAtTime(kNine + 3 * 3600).first);
    EXPECT_EQ(info.GetDimensionalRestrictionAtTime(Attribute::Width, kTruck, true, kNine), std::make_pair(true, 250u));
    EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(Attribute::Width, kTruck, true, kNine + 3 * 3600).first);
    EXPECT_EQ(info.GetDimensionalRestriction(Attribute::Height), 400u);

    EXPECT_EQ(TakeInTime(Road(written.map, 1)->GetLogisticInfo()), nullptr);

    // A graph element against its record marks the offset with bit 31: the same record, the other way round.
    const ILogisticInfo::Ptr reversed = TakeInTime(
        LogisticReader::ReadLogistic(m_manager, iso, static_cast<int>(written.full | 0x80000000u), 0, std::nullopt));
    ASSERT_TRUE(reversed);
    EXPECT_EQ(dynamic_cast<const CLogisticInfo&>(*reversed).GetAttributes().size(), 3u);
    EXPECT_EQ(reversed->GetDirection(), Attribute::Along);
    // The info read earlier keeps its orientation, so reading the record the other way round must
    // not turn an object already handed out.
    EXPECT_EQ(full->GetDirection(), Attribute::Reversed);
}

TEST_P(LogisticReaderTest, BadRecordsAndMissingFilesFailWithTheirCause)
{
    const LogisticsMap written = Map("deu", true);
    Load(written.map);
    // The cause is passed for its type alone: EXPECT_THROW compares types, not messages. Waiting
    // first keeps GetValue from being called on a read that has not finished.
    const auto expectFailure = [](Library::CFuture<ILogisticInfo::Ptr> read, auto cause)
    {
        ASSERT_TRUE(ResolvesInTime(read));
        EXPECT_THROW(read.GetValue(), decltype(cause));
    };
    // The cut record ends the data, so it starts kCutLength bytes before the end. Its head can be
    // read, and the entries then run out in the stream.
    const int cut = static_cast<int>(written.map.logistics.size() - kCutLength);
    expectFailure(LogisticReader::ReadLogistic(m_manager, Library::CIso("deu"), cut, 0, std::nullopt),
                  Library::IStream<signed char>::out_of_range());
    // Two bytes before the end not even the 5-byte head is complete, so the file read itself fails
    // and the exception is a different one.
    expectFailure(LogisticReader::ReadLogistic(m_manager, Library::CIso("deu"),
                                               static_cast<int>(written.map.logistics.size() - 2), 0, std::nullopt),
                  Library::CFile::read_error());
    // No map for this country is loaded, which is told apart from a loaded map without logistic
    // data, as below.
    expectFailure(LogisticReader::ReadLogistic(m_manager, Library::CIso("fra"), 0, 0, std::nullopt),
                  LogisticReader::no_map(Library::CIso("fra")));

    LogisticsMap without = Map("aut", false);
    without.map.logistics.clear();
    Load(without.map);
    expectFailure(LogisticReader::ReadLogistic(m_manager, Library::CIso("aut"), 0, 0, std::nullopt),
                  LogisticReader::no_data_file());
}

INSTANTIATE_TEST_SUITE_P(FileHandling, LogisticReaderTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
