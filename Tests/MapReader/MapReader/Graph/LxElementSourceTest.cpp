/*
 * Encodes Lx element records into an upper-level graph file, binds that file as a map and checks
 * the elements read from it in both directions. The tests bind twice: a first map with an empty
 * level-2 file supplies the attribute mask, the records are encoded with it, and a second map with
 * the same header carries them. The last test goes one step further and reaches the records
 * through a junction and the graph reader.
 */
#include "MapReader/Source/MapReader/Graph/LxElementSource.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/GraphReader.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/LxElementRecord.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapReader::GraphElementInfoPtr;

class LxElementSourceTest : public MorvaTest::GraphMapFixture
{
protected:
    // A one-way road (open along its record) with speed profiles, in the map's graph mask.
    uint32_t AttributeWord(const std::shared_ptr<MapReader::CMMFMap>& map) const
    {
        MapReader::CRoadFerryAttribute attributes;
        // The mask comes from the header of a bound map and has to be set before the values, as
        // the resulting word depends on it.
        attributes.SetMask(&map->GetMapFileInfo()->GetDefaultAttributeMask());
        attributes.SetAttribute2(0, 0);
        attributes.SetAttributeValue(MapReader::DirectionTraffic, 1);
        attributes.SetAttributeValue(MapReader::SpeedProfileFlag, 1);
        return attributes.GetAttributeCore();
    }

    // The two ends differ in point, position, road and speed profile, so a field that is not
    // swapped on a reversed read shows up in the comparison.
    MapWriter::LxElementRecord Record(uint32_t attributeWord) const
    {
        MapWriter::LxElementRecord record;
        record.attributeWord = attributeWord;
        record.logistic = 0x00000123;
        record.pointA = 1000;
        record.pointB = 2000;
        record.xA = 10;
        record.yA = -20;
        record.xB = 30;
        record.yB = 40;
        record.road = 5000;
        record.endRoad = 4990;
        // The flag concerns the stored form only: the tests still expect the full offset 4990
        // back.
        record.endRoadAbsolute = false;
        record.averageSpeed = 90;
        record.length = 300;
        record.lengthWidth = 1;
        record.speedProfiles = {{7, 8}};
        return record;
    }

    // The map with the logistic flag in its graph header and one level-2 file of the given records.
    std::shared_ptr<MapReader::CMMFMap> MapWithLevel2(const MapWriter::Bytes& level2)
    {
        MapWriter::GraphHeader header = FiveLevels();
        header.flags = 0x1;
        // The header with the level table sits in the level-0 file, so that file is always bound,
        // even when level 2 is empty and only the mask is wanted.
        return BindGraphMap("deu", {{0, GraphFileWithHeader(header).Content()}, {2, level2}});
    }

    // Takes the value straight from the future, so a failed read throws out of this call, which
    // the EXPECT_THROW checks rely on.
    GraphElementInfoPtr Element(const std::shared_ptr<MapReader::CMMFMap>& map, uint32_t offset, bool reversed,
                                uint8_t level = 2)
    {
        return m_source.GetElement(map, level, offset, reversed, false, nullptr).GetValue();
    }

    MapReader::CLxElementSource m_source;
};

TEST_F(LxElementSourceTest, RecordGivesTheElementAlongAndAgainstItsDirection)
{
    auto map = MapWithLevel2({});  // for its mask
    MapWriter::GraphFile level2 = UpperGraphFile();
    const uint32_t at = level2.Append(MapWriter::EncodeLxElementRecord(Record(AttributeWord(map))));
    // Binding again replaces the map used for the mask. The header is the same in both, so the
    // attribute word encoded above still fits.
    map = MapWithLevel2(level2.Content());

    const GraphElementInfoPtr along = Element(map, at, false);
    ASSERT_TRUE(along);
    const CGraphElement& element = along->element;
    EXPECT_EQ(element.m_nRoadOffset, 5000u);
    EXPECT_EQ(element.m_nEndRoadOffset, 4990u);
    EXPECT_EQ(element.m_nAverageSpeed, 90);
    EXPECT_EQ(element.GetLength(), 300.0);
    EXPECT_EQ(element.m_nFromPointOffset, 1000u);
    EXPECT_EQ(element.GetToPointOffset(), 2000u);
    // The record has x and y for its ends but no height, so z comes back as 0 at both.
    EXPECT_EQ(element.GetFromPosition(), Library::LONGPOSITION_XYZ(10, -20, 0));
    EXPECT_EQ(element.GetToPosition(), Library::LONGPOSITION_XYZ(30, 40, 0));
    EXPECT_EQ(element.m_nSpeedProfilePositive, 7u);
    EXPECT_EQ(element.m_nSpeedProfileNegative, 8u);
    EXPECT_EQ(along->adjacentLogisticOffset, 0x123u);
    EXPECT_EQ(along->directionPos, 1);
    EXPECT_EQ(along->directionNeg, 0);
    EXPECT_STREQ(element.GetIso().GetText(), "deu");

    const GraphElementInfoPtr against = Element(map, at, true);
    ASSERT_TRUE(against);
    // Against its direction the element begins with the record's end road: 5000 and 4990 change
    // places, and so do the points, positions and speed profiles.
    EXPECT_EQ(against->element.m_nRoadOffset, 4990u);
    EXPECT_EQ(against->element.m_nEndRoadOffset, 5000u);
    EXPECT_EQ(against->element.m_nFromPointOffset, 2000u);
    EXPECT_EQ(against->element.GetFromPosition(), Library::LONGPOSITION_XYZ(30, 40, 0));
    EXPECT_EQ(against->element.m_nSpeedProfilePositive, 8u);
    // The top bit marks the reversed direction: 0x123 | 0x80000000 = 0x80000123. Code that uses
    // this value as a plain offset has to take the bit off first.
    EXPECT_EQ(against->adjacentLogisticOffset, 0x80000123u);
    EXPECT_EQ(against->directionPos, 0);
    EXPECT_EQ(against->directionNeg, 1);
}

// A road without a logistics record has none in either direction: read against the record, it must not turn into
// an offset whose record cannot be read.
TEST_F(LxElementSourceTest, ARecordWithoutLogisticsHasNoneAgainstItsDirectionEither)
{
    auto map = MapWithLevel2({});
    MapWriter::LxElementRecord record = Record(AttributeWord(map));
    // The graph header still has its logistic flag set, so this value in the record is the only
    // sign that the road has no logistics.
    record.logistic = CGraphElement::kNoOffset;
    MapWriter::GraphFile level2 = UpperGraphFile();
    const uint32_t at = level2.Append(MapWriter::EncodeLxElementRecord(record));
    map = MapWithLevel2(level2.Content());
    for (const bool reversed : {false, true})
    {
        SCOPED_TRACE(reversed);
        const GraphElementInfoPtr element = Element(map, at, reversed);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->adjacentLogisticOffset, CGraphElement::kNoOffset);
        EXPECT_EQ(element->element.m_nLogisticOffset, CGraphElement::kNoOffset);
    }
}

TEST_F(LxElementSourceTest, RecordsCutShortOrPastTheFileFailAndLevelZeroIsRefused)
{
    auto map = MapWithLevel2({});
    MapWriter::LxElementRecord record = Record(AttributeWord(map));
    MapWriter::GraphFile level2 = UpperGraphFile();
    const uint32_t at = level2.Append(MapWriter::EncodeLxElementRecord(record));
    MapWriter::Bytes cut = level2.Content();
    cut.pop_back();  // the last speed profile loses a byte
    map = MapWithLevel2(cut);
    // The record starts inside the file but its last byte is missing, so nothing of it may be
    // returned, not even the fields that were complete.
    EXPECT_THROW(Element(map, at, false), Library::CFile::read_error);
    // An offset equal to the file size fails here, whereas the level-0 source answers such an
    // offset with a null element.
    EXPECT_THROW(Element(map, static_cast<uint32_t>(cut.size()), false), Library::CFile::read_error);
    EXPECT_THROW(Element(map, at, false, 0), std::logic_error);
    // A level without a file is no error and gives null; level 0 above is refused with a
    // logic_error because this source does not serve it.
    EXPECT_FALSE(Element(map, at, false, 3));  // no level-3 file
}

// A junction of level 2 whose two roads are Lx records of the same file:
//
//   (10,-20) --5000--> J(30,40) <--6000-- (50,60)
TEST_F(LxElementSourceTest, JunctionOfAnUpperLevelReadsItsRoadsThroughTheRecords)
{
    auto map = MapWithLevel2({});
    MapWriter::LxElementRecord first = Record(AttributeWord(map));
    // The copy keeps end B, point 2000 at (30, 40), so both roads meet there. Only the road
    // offsets and the position of end A are changed.
    MapWriter::LxElementRecord second = first;
    second.road = 6000;
    second.endRoad = 6000;
    second.xA = 50;
    second.yA = 60;
    MapWriter::GraphFile level2 = UpperGraphFile();
    const uint32_t firstAt = level2.Append(MapWriter::EncodeLxElementRecord(first));
    const uint32_t secondAt = level2.Append(MapWriter::EncodeLxElementRecord(second));
    MapWriter::JunctionRecord junction;
    junction.level = 2;
    // With true the roads are read against their records, starting at J. That is why the first one
    // gives end road 5000 below, where a read along the record would give 4990.
    junction.roads = {{firstAt, true}, {secondAt, true}};
    // The junction stores the offsets of the two records, so they have to be appended before it.
    const uint32_t junctionAt = level2.Append(MapWriter::EncodeJunctionRecord(junction));
    map = MapWithLevel2(level2.Content());

    // Declared before the reader, so it is destroyed after it.
    MapReader::MapSignals signals;
    MapReader::CGraphReader reader;
    reader.Initialize(m_services, signals, std::make_shared<MapReader::CLxElementSource>());
    MapReader::CAdjacentBufferStart key;
    key.m_iso = Library::CIso("deu");
    key.m_nOffset = static_cast<int32_t>(junctionAt);
    key.m_nGraphLevel = 2;
    const MapReader::AdjacentBufferPtr read = reader.GetAdjacentElements(key).GetValue();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetRoadsCount(), 2);
    EXPECT_EQ(read->GetRawElements()[0].m_nEndRoadOffset, 5000u);
    EXPECT_EQ(read->GetRawElements()[1].m_nEndRoadOffset, 6000u);
    // The junction record is given no position; (30, 40) is end B of its roads, where the reversed
    // elements begin.
    EXPECT_EQ(read->GetPosition(), Library::LONGPOSITION_XYZ(30, 40, 0));
    EXPECT_EQ(read->GetRawElements()[1].GetGraphLevel(), 2);
}
}  // namespace
