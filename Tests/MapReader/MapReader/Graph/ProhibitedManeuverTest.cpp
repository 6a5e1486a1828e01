/*
 * Reads blocks of prohibited maneuvers, each record a sequence of road offsets, and checks which
 * sequences are returned for a given road. The normal direction selects sequences that end with
 * the road, the inverse one those that begin with it. The result is a flat list without the road
 * itself, closed after each sequence by an empty id. Helpers write a block into a level-0 graph,
 * read it back and turn the ids into plain numbers for comparison.
 */
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapReader::ProhibitedManeuver;

// Road offsets are unsigned 32-bit values, so in 64 bits -1 cannot be mistaken for one.
constexpr int64_t kSeparator = -1;

MapReader::CObjectId RoadId(uint32_t offset)
{
    return MapReader::CRoadIdImpl::Create(Library::CIso("deu"), offset, MapReader::Lod(0));
}

// The offsets of the list, kSeparator for each empty id.
std::vector<int64_t> Offsets(const ProhibitedManeuver& result)
{
    std::vector<int64_t> offsets;
    for (const MapReader::CObjectId& id : result.roadIds)
    {
        MapReader::CRoadIdVisitor road;
        // An id that is not a road does not accept the visitor, which is how the empty ids between
        // sequences are recognised.
        offsets.push_back(id.Accept(road) ? int64_t{road.Get()->GetOffset()} : kSeparator);
    }
    return offsets;
}

class ProhibitedManeuverTest : public MorvaTest::GraphMapFixture
{
protected:
    // A map whose level-0 graph holds the block, at the offset this returns.
    int WriteBlock(const MapWriter::ProhibitedManeuverBlock& block, const MapWriter::GraphHeader& header = FiveLevels())
    {
        MapWriter::GraphFile g0 = GraphFileWithHeader(header);
        const auto at = static_cast<int>(g0.Append(MapWriter::EncodeProhibitedManeuvers(block)));
        // Replaces the map that Read uses, so an offset from an earlier WriteBlock no longer
        // belongs to the current map.
        m_map = BindGraphMap("deu", {{0, g0.Content()}});
        return at;
    }

    ProhibitedManeuver::Ptr Read(int offset, const MapReader::CObjectId& road, bool inverse = false)
    {
        Library::CFuture<ProhibitedManeuver::Ptr> future =
            MapReader::ReadProhibitedManeuvers(m_map, offset, road, inverse);
        // The read must be finished when the call returns; nothing here waits for it.
        EXPECT_TRUE(future.IsReady());
        return future.GetValue();
    }

    std::shared_ptr<MapReader::CMMFMap> m_map;
};

TEST_F(ProhibitedManeuverTest, SequencesEndingOrBeginningWithTheRoad)
{
    // For road 13 the first two records give 11, 12 and 14, 15. The third holds only the road, so
    // just its separator remains, and the empty record adds nothing at all.
    const int at = WriteBlock({{{11, 12, 13}, {14, 15, 13}, {13}, {}}, {}});
    struct Case
    {
        uint32_t road;
        bool inverse;
        std::vector<int64_t> list;
        int32_t longest;
    };
    const Case cases[] = {
        {13, false, {11, 12, kSeparator, 14, 15, kSeparator, kSeparator}, 2},
        {11, true, {12, 13, kSeparator}, 2},
        {12, false, {}, 0},
        {12, true, {}, 0},
        {14, true, {15, 13, kSeparator}, 2},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.road) + (test.inverse ? " inverse" : " normal"));
        const ProhibitedManeuver::Ptr result = Read(at, RoadId(test.road), test.inverse);
        ASSERT_TRUE(result);
        EXPECT_EQ(Offsets(*result), test.list);
        EXPECT_EQ(result->maxSequenceLength, test.longest);
    }
    // Another kind of id matches nothing.
    EXPECT_TRUE(Offsets(*Read(at, MapReader::CRoadIdImpl::CreateEmpty())).empty());
}

TEST_F(ProhibitedManeuverTest, EveryRecordOfALongBlockIsRead)
{
    // 200 records of 9 bytes and the longest record, over several parts of a read.
    MapWriter::ProhibitedManeuverBlock block;
    std::vector<int64_t> expected;
    for (uint32_t i = 1; i <= 200; ++i)
    {
        block.records.push_back({i, 7});
        expected.insert(expected.end(), {i, kSeparator});
    }
    block.records.emplace_back(31, 1000);
    // The road asked for must come last to match. Of the 31 entries the other 30 stay 1000, which
    // gives the expected run and the longest length of 30.
    block.records.back().back() = 7;
    expected.insert(expected.end(), 30, 1000);
    expected.push_back(kSeparator);
    const ProhibitedManeuver::Ptr result = Read(WriteBlock(block), RoadId(7));
    ASSERT_TRUE(result);
    EXPECT_EQ(Offsets(*result), expected);
    EXPECT_EQ(result->maxSequenceLength, 30);
}

TEST_F(ProhibitedManeuverTest, EmptyBlockIsLoggedAndGivesAnEmptyResult)
{
    const int at = WriteBlock({});
    // The capture starts after the map is bound, so the exact comparison below covers the lines
    // logged by the read alone.
    CLogCapture log;
    const ProhibitedManeuver::Ptr result = Read(at, RoadId(1));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->roadIds.empty());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E Saved prohibited maneuver with zero entries on offset " +
                                                     std::to_string(at) + " [iso=deu]"}));
}

TEST_F(ProhibitedManeuverTest, NoOffsetNoGraphAndBlocksPastTheFile)
{
    const int at = WriteBlock({{{1, 2}}, {}});
    // Offset 0 means that there are no maneuvers and gives an empty result, while a null map gives
    // no result at all.
    ASSERT_TRUE(Read(0, RoadId(2)));
    EXPECT_TRUE(Read(0, RoadId(2))->roadIds.empty());
    EXPECT_FALSE(MapReader::ReadProhibitedManeuvers(nullptr, at, RoadId(2), false).GetValue());

    // One byte precedes the records, and the single record of two roads takes 9, so this is the
    // first offset past the file.
    const int fileEnd = at + 1 + 9;
    for (const int offset : {fileEnd, fileEnd + 100})
        EXPECT_THROW(Read(offset, RoadId(2)), Library::CFile::read_error) << offset;
    // The block announces 3 records but holds one, so reading the second runs past the end of the
    // file.
    MapWriter::ProhibitedManeuverBlock lying{{{1, 2}}, 3};
    const int lyingAt = WriteBlock(lying);
    EXPECT_THROW(Read(lyingAt, RoadId(2)), Library::CFile::read_error);

    MapWriter::GraphHeader disabled = FiveLevels();
    // The block is intact, but with the graph disabled the answer is null instead of a list.
    disabled.enabled = 0;
    const int disabledAt = WriteBlock({{{1, 2}}, {}}, disabled);
    EXPECT_FALSE(Read(disabledAt, RoadId(2)));
}
}  // namespace
