/*
 * Checks whether two offline maps count as connected, directly or by way of other bound maps, from
 * the border junctions listed in their graph files. The fixture gives the maps the same rectangle
 * and writes the junction blocks behind the graph header. The search runs on the common pool, and
 * the tests wait for its answer.
 */
#include "MapReader/Source/MapReader/Graph/OfflineMapConnectivity.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
using MapWriter::ConnectionBlock;

// Maps over one box; each lists border junctions per graph level in its level-0 file.
class OfflineMapConnectivityTest : public MorvaTest::GraphMapFixture
{
protected:
    // The search runs on the common pool.
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        GraphMapFixture::SetUp();
        // The map header is used when a map is bound, so a test that needs another rectangle has
        // to change it before binding.
        m_mapHeader.x = 0;
        m_mapHeader.y = 0;
        m_mapHeader.width = 1000;
        m_mapHeader.height = 1000;
    }

    void BindWithBorders(const std::string& iso, const std::map<uint8_t, ConnectionBlock>& blocks)
    {
        MapWriter::GraphHeader header = FiveLevels();
        // The blocks follow the header directly, so the first starts at the header's encoded size
        // and each later one where the previous ended. This needs the size to stay the same once
        // the real offsets are filled in.
        auto start = static_cast<int32_t>(MapWriter::EncodeGraphHeader(header).size());
        MapWriter::Bytes content;
        for (const auto& [level, block] : blocks)
        {
            const MapWriter::Bytes bytes = MapWriter::EncodeConnectionBlock(block);
            header.levels.at(level).connectionsStart = start + static_cast<int32_t>(content.size());
            header.levels.at(level).connectionsEnd = header.levels.at(level).connectionsStart
                                                     + static_cast<int32_t>(bytes.size());
            MapWriter::AppendBytes(content, bytes);
        }
        MapWriter::GraphFile file = GraphFileWithHeader(header);
        file.Append(content);
        // A failed assertion only leaves this helper, not the test that called it.
        ASSERT_TRUE(BindGraphMap(iso, {{0, file.Content()}}));
    }

    bool Joined(const char* from, const char* to)
    {
        Library::CFuture<bool> answer =
            MapReader::ExistOfflineMapConnection(m_services, Library::CIso(from), Library::CIso(to));
        return TakeInTime(answer);
    }
};

// aut and deu meet on level 0, deu and ita on level 2; aut and ita share nothing. che has no graph, and comes
// first among the candidates of aut and deu.
TEST_F(OfflineMapConnectivityTest, MapsJoinThroughANeighbourPastAMapWithoutGraph)
{
    BindWithBorders("aut", {{0, {{{100, 100, 0, 16}}, {}}}});
    // Maps join on a common position at the same level: (100, 100) on level 0 with aut, (300, 300)
    // on level 2 with ita. The last numbers differ between the maps and do not prevent the match.
    BindWithBorders("deu", {{0, {{{100, 100, 0, 24}}, {}}}, {2, {{{300, 300, 0, 40}}, {}}}});
    BindWithBorders("ita", {{2, {{{300, 300, 0, 48}}, {}}}, {1, {{{900, 900, 0, 8}}, {}}}});
    ASSERT_TRUE(BindGraphMap("che", {}));

    EXPECT_TRUE(Joined("aut", "deu"));
    // This works only through deu, and over two different levels.
    EXPECT_TRUE(Joined("aut", "ita"));
    EXPECT_TRUE(Joined("ita", "aut"));
    EXPECT_FALSE(Joined("aut", "che"));
    EXPECT_TRUE(Joined("aut", "aut"));
    EXPECT_FALSE(Joined("aut", "fra"));
    // A map is connected to itself only if it is bound: aut is, fra is not.
    EXPECT_FALSE(Joined("fra", "fra"));
}

TEST_F(OfflineMapConnectivityTest, AJunctionOutsideTheCandidatesRectangleJoinsNothing)
{
    // Both maps list the same junction, but x = 5000 lies outside their rectangle, which ends at
    // 1000, so the match does not count.
    BindWithBorders("aut", {{0, {{{5000, 100, 0, 16}}, {}}}});
    BindWithBorders("deu", {{0, {{{5000, 100, 0, 24}}, {}}}});
    EXPECT_FALSE(Joined("aut", "deu"));
}

TEST_F(OfflineMapConnectivityTest, InvertedOrMissingRectanglesAreInvalid)
{
    m_mapHeader.width = -10;
    ASSERT_TRUE(BindGraphMap("aut", {}));
    EXPECT_EQ(MapReader::GetMapRect(m_services, Library::CIso("aut")), Library::LONGRECT::Invalid);
    EXPECT_EQ(MapReader::GetMapRect(m_services, Library::CIso("fra")), Library::LONGRECT::Invalid);
}
}  // namespace
