/*
 * Tests ReadJunction, which turns a key and a bound map into a junction buffer by reading the
 * record from the level's graph file and asking the element source for each road. A test encodes a
 * record, appends it to a graph file, points m_key at the returned offset and reads it back.
 * Outcomes fall into three kinds that the tests keep apart: a buffer, a null buffer for a junction
 * that is absent, and an exception for a read that failed.
 */
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::AdjacentBufferPtr;
using MapWriter::JunctionRecord;

std::vector<uint32_t> RoadsOf(const CAdjacentBuffer& buffer)
{
    std::vector<uint32_t> roads;
    for (unsigned char i = 0; i < buffer.GetRoadsCount(); ++i)
        roads.push_back(buffer.GetRawElements()[i].m_nRoadOffset);
    return roads;
}

// A record with offsets on both sides of its first road: 1005 is 5 above 1000 and 993 is 7 below.
// The second value of each road says whether it is reversed.
JunctionRecord ThreeRoadsCompact()
{
    JunctionRecord junction;
    junction.compact = true;
    junction.prohibitedOffset = 300;
    junction.upLevelOffset = 400;
    junction.roads = {{1000, true}, {1005, false}, {993, true}};
    return junction;
}

class JunctionReaderTest : public MorvaTest::GraphMapFixture
{
protected:
    // The junction of one record at the end of the level's graph file.
    std::optional<AdjacentBufferPtr> ReadOnly(const JunctionRecord& junction, const std::string& provider = "x",
                                              bool excludeWalkways = true)
    {
        // Both files are prepared, but the record goes into just one. The level 0 file is bound in
        // either case, since it carries the graph header; the upper file is bound only when the
        // junction lies above level 0.
        MapWriter::GraphFile g0 = GraphFileWithHeader();
        MapWriter::GraphFile upper = UpperGraphFile();
        MapWriter::GraphFile& file = junction.level == 0 ? g0 : upper;
        m_key.m_nOffset = static_cast<int32_t>(file.Append(MapWriter::EncodeJunctionRecord(junction)));
        m_key.m_nGraphLevel = junction.level;
        m_key.m_bExcludeWalkways = excludeWalkways;
        std::map<int, MapWriter::Bytes> graphs{{0, g0.Content()}};
        if (junction.level != 0)
            graphs[junction.level] = upper.Content();
        auto map = BindGraphMap("deu", graphs, provider);
        return Read(map);
    }

    // Gives nullopt when the read ended in an exception, and otherwise the answer, which may
    // itself be null. Callers therefore test twice, as in read && *read.
    std::optional<AdjacentBufferPtr> Read(const std::shared_ptr<MapReader::CMMFMap>& map)
    {
        Library::CFuture<AdjacentBufferPtr> future = MapReader::ReadJunction(m_key, map, m_elements);
        EXPECT_TRUE(future.IsReady());
        if (future.HasException())
            return std::nullopt;
        return future.GetValue();
    }

    MapReader::CAdjacentBufferStart m_key = []
    {
        MapReader::CAdjacentBufferStart key;
        key.m_iso = Library::CIso("deu");
        return key;
    }();
};

TEST_F(JunctionReaderTest, LevelZeroJunctionHoldsItsRoadsFlagsAndOffsets)
{
    const std::optional<AdjacentBufferPtr> read = ReadOnly(ThreeRoadsCompact());
    ASSERT_TRUE(read && *read);
    const CAdjacentBuffer& buffer = **read;
    EXPECT_EQ(RoadsOf(buffer), (std::vector<uint32_t>{1000, 1005, 993}));
    EXPECT_EQ(buffer.GetStartPointOffset(), m_key.m_nOffset);
    // The position is that of the first road, 1000, which the test elements place at (1000, 1, 0).
    EXPECT_EQ(buffer.GetPosition(), Library::LONGPOSITION_XYZ(1000, 1, 0));
    EXPECT_TRUE(buffer.IsProhibited());
    EXPECT_TRUE(buffer.IsUpperGraphLevelSaved());
    EXPECT_FALSE(buffer.IsLowerGraphLevelSaved());
    EXPECT_EQ(buffer.GetProhibitedOffset(), 300);
    EXPECT_EQ(buffer.GetToUpLevelOffset(), 400);
    EXPECT_EQ(buffer.GetToDownLevelOffset(), -1);
    // The logistic offset belongs to the road with that index: road 1 is 1005, for which the test
    // elements give 1006.
    EXPECT_EQ(buffer.GetLogisticOffset(1), 1006u);
    // The junction's level replaces the element's flags.
    EXPECT_EQ(buffer.GetRawElements()[0].m_nLevelAndFlags, 0);
    // Both start with the opposite of the expected value, so the checks fail if the call leaves
    // them untouched. Road 0 is reversed, hence backward only.
    bool forward = true;
    bool backward = false;
    CGraphElement element;
    ASSERT_TRUE(buffer.GetGraphElement(0, forward, backward, false, element));
    EXPECT_FALSE(forward);
    EXPECT_TRUE(backward);
}

TEST_F(JunctionReaderTest, KeyWithoutOffsetGivesAJunctionWithoutRoadsAndReadsNothing)
{
    auto map = BindGraphMap("deu", {});
    // Neither offset is positive in any pair, so there is nothing to look up. The map has no graph
    // file at all, yet the answer is an empty junction and not a null one.
    for (const auto& [offset, secondary] : {std::pair{-1, -1}, std::pair{0, 0}, std::pair{0, -1}})
    {
        m_key.m_nOffset = offset;
        m_key.m_nSecondaryOffset = secondary;
        const std::optional<AdjacentBufferPtr> read = Read(map);
        ASSERT_TRUE(read && *read);
        EXPECT_EQ((*read)->GetRoadsCount(), 0);
        EXPECT_EQ((*read)->GetPosition(), Library::LONGPOSITION_XYZ());
    }
}

TEST_F(JunctionReaderTest, TheLongestRecordAtTheEndOfItsFileKeepsItsLastRoad)
{
    // All three optional offsets and 15 roads are present, and nothing follows the record in the
    // file. A read cut short would lose the last road, number 100 + 14 = 114.
    JunctionRecord junction;
    junction.level = 4;
    junction.downLevelOffset = 1;
    junction.prohibitedOffset = 2;
    junction.upLevelOffset = 3;
    for (uint32_t i = 0; i < 15; ++i)
        junction.roads.push_back({100 + i, false});
    const std::optional<AdjacentBufferPtr> read = ReadOnly(junction);
    ASSERT_TRUE(read && *read);
    ASSERT_EQ((*read)->GetRoadsCount(), 15);
    EXPECT_EQ((*read)->GetRawElements()[14].m_nRoadOffset, 114u);
    EXPECT_TRUE((*read)->IsLowerGraphLevelSaved());
}

TEST_F(JunctionReaderTest, RoadsWithoutElementAreLeftOutAndAFailedElementFailsTheJunction)
{
    m_elements->m_absent = {1005};
    const std::optional<AdjacentBufferPtr> read = ReadOnly(ThreeRoadsCompact());
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(RoadsOf(**read), (std::vector<uint32_t>{1000, 993}));

    m_elements->m_failing = {993};
    // The optional itself is empty here: one road whose element fails makes the whole read fail,
    // whereas the absent road 1005 was simply skipped.
    EXPECT_FALSE(ReadOnly(ThreeRoadsCompact()));
}

TEST_F(JunctionReaderTest, WalkwaysLeaveOnlyLevelZeroOfOpenStreetMapMapsWhenExcluded)
{
    m_elements->m_walkways = {1005};
    struct Case
    {
        const char* provider;
        uint8_t level;
        bool exclude;
        size_t roads;
    };
    // Road 1005 is the walkway. It is dropped, leaving 2 of 3 roads, only when provider, level and
    // request all agree; each other case changes one of these and keeps all 3.
    for (const Case test :
         {Case{"os", 0, true, 2}, Case{"os", 0, false, 3}, Case{"x", 0, true, 3}, Case{"os", 2, true, 3}})
    {
        SCOPED_TRACE(std::string(test.provider) + " level " + std::to_string(test.level));
        JunctionRecord junction = ThreeRoadsCompact();
        junction.level = test.level;
        const std::optional<AdjacentBufferPtr> read = ReadOnly(junction, test.provider, test.exclude);
        ASSERT_TRUE(read && *read);
        EXPECT_EQ((*read)->GetRoadsCount(), test.roads);
    }
}

TEST_F(JunctionReaderTest, JunctionsThatCannotBeReadAreAbsent)
{
    MapWriter::GraphHeader disabled = FiveLevels();
    disabled.enabled = 0;
    MapWriter::GraphFile disabledG0 = GraphFileWithHeader(disabled);
    const int32_t atDisabled =
        static_cast<int32_t>(disabledG0.Append(MapWriter::EncodeJunctionRecord(ThreeRoadsCompact())));

    MapWriter::GraphFile g0 = GraphFileWithHeader();
    const int32_t at = static_cast<int32_t>(g0.Append(MapWriter::EncodeJunctionRecord(ThreeRoadsCompact())));
    JunctionRecord lying = ThreeRoadsCompact();
    // The record claims 9 roads but holds 3. It is appended last, so the missing entries lie
    // beyond the file's end; the record at the earlier offset is not affected.
    lying.roadCount = 9;  // entries past the end of the file
    const int32_t atLying = static_cast<int32_t>(g0.Append(MapWriter::EncodeJunctionRecord(lying)));

    struct Case
    {
        const char* name;
        MapWriter::Bytes g0;
        int32_t offset;
        uint8_t level;
        bool withSideData;
    };
    // FiveLevels covers levels 0 to 4, so level 3 exists but has no file bound, while level 5 is
    // the first one past the graph.
    const Case cases[] = {
        {"graph disabled", disabledG0.Content(), atDisabled, 0, true},
        {"no side-data file", g0.Content(), at, 0, false},
        {"level without a graph file", g0.Content(), at, 3, true},
        {"level past the graph", g0.Content(), at, 5, true},
        {"more roads than the record holds", g0.Content(), atLying, 0, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto map = BindGraphMap("deu", {{0, test.g0}});
        if (!test.withSideData)
        {
            std::filesystem::remove(m_roots.Writable(MapPath("deu.cof")));
            // The map is bound again after the removal, through Bind, so that the map being read
            // is one opened without its side file.
            map = Bind("deu.l2g");
        }
        m_key.m_nOffset = test.offset;
        m_key.m_nGraphLevel = test.level;
        const std::optional<AdjacentBufferPtr> read = Read(map);
        // Absence is an answer and not an error: the future holds a null junction and no
        // exception.
        ASSERT_TRUE(read);
        EXPECT_FALSE(*read);
    }
}

TEST_F(JunctionReaderTest, RecordAtOrPastTheEndOfTheFileFailsTheRead)
{
    MapWriter::GraphFile g0 = GraphFileWithHeader();
    auto map = BindGraphMap("deu", {{0, g0.Content()}});
    // The first offset leaves 8 bytes, too few for the read, and the second, 1073741824, lies far
    // beyond the file. Both surface as an exception from GetValue, unlike the absent junctions
    // above.
    for (const int32_t offset : {static_cast<int32_t>(g0.Content().size()) - 8, 1 << 30})
    {
        m_key.m_nOffset = offset;
        Library::CFuture<AdjacentBufferPtr> future = MapReader::ReadJunction(m_key, map, m_elements);
        EXPECT_THROW(future.GetValue(), Library::CFile::read_error) << offset;
    }
}

TEST_F(JunctionReaderTest, LevelFourOfAMapWithLogisticsAsksForTheExtraByte)
{
    // Written before the map is bound, so that the file is already there when the map is opened.
    WriteMapFile("deu.lat", "logistics");
    JunctionRecord junction = ThreeRoadsCompact();
    junction.level = 4;
    MapWriter::GraphFile upper = UpperGraphFile();
    m_key.m_nOffset = static_cast<int32_t>(upper.Append(MapWriter::EncodeJunctionRecord(junction)));
    m_key.m_nGraphLevel = 4;
    auto map = BindGraphMap("deu", {{0, GraphFileWithHeader().Content()}, {4, upper.Content()}}, "x", "logistic");
    ASSERT_TRUE(Read(map));
    EXPECT_TRUE(m_elements->m_bExtraByteAsked);
}
}  // namespace
