/*
 * Checks the lookup of connections, the records that tie a border position to a junction offset on
 * one level. Header writes a graph file with a chosen block, binds it as a map and returns its
 * graph header, which Connection then queries; Junctions asks across the bound maps. GetConnection
 * scans the block until LoadConnections has filled the level's table, and the tests pin where the
 * two answers differ.
 */
#include "MapReader/Source/MapReader/Graph/Connections.h"

#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using MapReader::GraphHeaderPtr;
using MapWriter::ConnectionBlock;

const Library::LONGPOSITION_XYZ kBorder(500, -100, 3);

class ConnectionsTest : public MorvaTest::GraphMapFixture
{
protected:
    void SetUp() override
    {
        GraphMapFixture::SetUp();
        m_mapHeader.x = 0;
        m_mapHeader.y = -1000;
        m_mapHeader.width = 500;  // the border point lies on the east edge
        m_mapHeader.height = 2000;
    }

    GraphHeaderPtr Header(const std::string& iso, uint8_t level, const ConnectionBlock& block)
    {
        // The map is bound with m_mapHeader as it stands now, so a test sets the box before it
        // calls Header.
        auto map = BindGraphMap(iso, {{0, GraphFileWithConnections(level, block).Content()}});
        return map->GetMapFileInfo()->GetGraphHeader().GetValue();
    }

    int Connection(const GraphHeaderPtr& header, uint8_t level, const Library::LONGPOSITION_XYZ& position)
    {
        // The second member is the junction offset, or -1 when the position has no record.
        return MapReader::GetConnection(m_services, header, level, position).GetValue().second;
    }

    std::vector<std::pair<std::string, int32_t>> Junctions(const Library::CIso& from, uint8_t level)
    {
        const MapReader::ConnectionsPtr found = MapReader::GetConnections(m_services, kBorder, from, level).GetValue();
        std::vector<std::pair<std::string, int32_t>> junctions;
        // A null result counts as no junctions.
        if (found)
        {
            for (const auto& [iso, offset] : found->junctions)
                junctions.emplace_back(iso.GetText(), offset);
        }
        return junctions;
    }
};

TEST_F(ConnectionsTest, ScanFindsTheFirstRecordAndTheLoadedTableTheLast)
{
    const GraphHeaderPtr header = Header("deu", 0, {{{500, -100, 3, 11}, {500, -100, 4, 22}, {500, -100, 3, 33}}, {}});
    EXPECT_EQ(Connection(header, 0, kBorder), 11);
    EXPECT_EQ(Connection(header, 0, {500, -100, 5}), -1);  // same x and y, other z
    // From here on the table answers. It has one entry per position, so the later record at z 3
    // replaces the earlier one: three records give two entries, and the answer changes from 11 to
    // 33.
    EXPECT_EQ(MapReader::LoadConnections(m_services, header, 0).GetValue(), header);
    EXPECT_EQ(header->m_vecLevels[0].m_connections.size(), 2u);
    EXPECT_EQ(Connection(header, 0, kBorder), 33);
    EXPECT_EQ(Connection(header, 1, kBorder), -1);  // a level without a block
}

TEST_F(ConnectionsTest, BlocksWithoutRecordsOrWithALyingCount)
{
    const GraphHeaderPtr empty = Header("deu", 0, {});
    // A block without records loads nothing: the result is null, the table stays empty and a
    // lookup still gives -1.
    EXPECT_FALSE(MapReader::LoadConnections(m_services, empty, 0).GetValue());
    EXPECT_TRUE(empty->m_vecLevels[0].m_connections.empty());
    EXPECT_EQ(Connection(empty, 0, kBorder), -1);

    // Records past the block are not read, whatever it claims.
    const GraphHeaderPtr lying = Header("aut", 2, {{{1, 1, 0, 5}, {500, -100, 3, 7}}, 100000});
    // The block claims 100000 records but holds two. Both the scan here and the loading below have
    // to stop at its end.
    EXPECT_EQ(Connection(lying, 2, kBorder), 7);
    ASSERT_TRUE(MapReader::LoadConnections(m_services, lying, 2).GetValue());
    EXPECT_EQ(lying->m_vecLevels[2].m_connections.size(), 2u);
    EXPECT_FALSE(MapReader::LoadConnections(m_services, nullptr, 2).GetValue());
    EXPECT_FALSE(MapReader::LoadConnections(m_services, lying, 5).GetValue());
}

TEST_F(ConnectionsTest, OtherMapsHoldingThePositionAnswerInTheirOrder)
{
    for (const uint8_t level : {0, 2})
    {
        SCOPED_TRACE(int(level));
        // Starts the round with no maps bound, so that nothing from the level 0 round can answer
        // for level 2.
        m_services.m_maps.clear();
        Header("deu", level, {{{500, -100, 3, 1}}, {}});
        Header("aut", level, {{{500, -100, 3, 40}}, {}});
        Header("che", level, {{{499, -100, 3, 50}}, {}});  // no junction at the position
        m_mapHeader.x = 600;
        Header("ita", level, {{{500, -100, 3, 60}}, {}});  // its box does not hold the position
        // Back to the common box, which the maps of the next round need.
        m_mapHeader.x = 0;
        // The asking map is left out although it holds the position too. che drops out by its
        // record, at x 499, and ita by its box, which starts at x 600.
        EXPECT_EQ(Junctions(Library::CIso("deu"), level), (std::vector<std::pair<std::string, int32_t>>{{"aut", 40}}));
        EXPECT_EQ(Junctions(Library::CIso("aut"), level), (std::vector<std::pair<std::string, int32_t>>{{"deu", 1}}));
        EXPECT_TRUE(Junctions(Library::CIso("deu"), 1).empty());
    }
}
}  // namespace
