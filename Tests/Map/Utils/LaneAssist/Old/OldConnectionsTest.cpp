#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnections.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Map::LaneAssistOld::CConnections;
using MorvaTest::LaneAssistRoad;
using MorvaTest::LaneAssistRoute;

CConnections Connect(const std::vector<LaneAssistRoad>& route)
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    return Map::LaneAssistOld::BuildConnections(settings,
                                                Map::LaneAssistOld::PrepareRoads(settings, LaneAssistRoute(route)));
}

//   A=========B=========C     straight on: lanes that no lane continues end at the start of BC, lanes that continue
//                             none begin at the end of AB; + is the left (north) side, lane indices from the right
TEST(OldConnectionsTest, TapersWhereLanesBeginOrEnd)
{
    const struct
    {
        const char* name;
        std::string ab, bc;
        int32_t offset;
        // Per taper: side, at the start of BC, its lanes' dividers.
        std::vector<std::tuple<bool, bool, std::vector<uint32_t>>> tapers;
    } cases[] = {
        {"equal lanes", "through:true|through:true", "through:true|through:true", 0, {}},
        {"a lane begins on the left",
         "through:true|through:true",
         "through:true:forming|through:true|through:true",
         0,
         {{true, false, {0}}}},
        {"a new lane without the flag", "through:true|through:true", "through:true|through:true|through:true", 0, {}},
        {"a lane ends on the left", "through:true:ending|through:true", "through:true", 0, {{true, true, {0}}}},
        {"two end on the left",
         "through:true:ending|through:true:ending|through:true",
         "through:true",
         0,
         {{true, true, {1, 0}}}},
        {"shifted left by one",
         "through:true:ending|through:true",
         "through:true|through:true:forming",
         -1,
         {{false, false, {1}}, {true, true, {0}}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CConnections connections =
            Connect({{1, {{0, 0}, {100, 0}}, c.ab}, {2, {{100, 0}, {200, 0}}, c.bc, c.offset}});
        ASSERT_EQ(connections.m_vTapers.size(), c.tapers.size());
        for (size_t t = 0; t < c.tapers.size(); ++t)
        {
            const auto& taper = connections.m_vTapers[t];
            const auto& [positive, atStart, dividers] = c.tapers[t];
            EXPECT_EQ(taper.m_bPositiveSide, positive);
            EXPECT_EQ(taper.m_bAtStart, atStart);
            std::vector<uint32_t> actual;
            for (const auto& lane : taper.m_vLanes)
                actual.push_back(lane.m_nDividerType);
            EXPECT_EQ(actual, dividers) << "the outermost lane of a left taper has no divider";
            EXPECT_EQ(taper.m_nHighlightVertices, 3 + 4 * (static_cast<int32_t>(dividers.size()) - 1));
        }
    }
}

//                 C               BC up (left) or down (right) from B, 45 degrees: the join's pivot lies at the
//                /                inner edge of the bend, and a bend to the left stores its lanes reversed
//   A=========B
//                \               .
//                 C'
TEST(OldConnectionsTest, ALeftAndARightBendAreMirroredJoins)
{
    const std::string lanes = "through:true|through:false";
    const CConnections left = Connect({{1, {{0, 0}, {100, 0}}, lanes}, {2, {{100, 0}, {150, 50}}, lanes}});
    const CConnections right = Connect({{1, {{0, 0}, {100, 0}}, lanes}, {2, {{100, 0}, {150, -50}}, lanes}});
    ASSERT_EQ(left.m_vJoins.size(), 1u);
    ASSERT_EQ(right.m_vJoins.size(), 1u);
    const auto& l = left.m_vJoins[0];
    const auto& r = right.m_vJoins[0];
    EXPECT_TRUE(l.m_bReversed);
    EXPECT_FALSE(r.m_bReversed);
    ASSERT_EQ(l.m_vLanes.size(), 2u);
    // The left lane (index 1, highlighted) comes first in the left bend, last in the right one.
    EXPECT_TRUE(l.m_vLanes[0].m_bHighlighted);
    EXPECT_TRUE(r.m_vLanes[1].m_bHighlighted);
    EXPECT_EQ(l.m_nHighlightVertices, 11);
    EXPECT_EQ(r.m_nHighlightVertices, 20);
    // The pivots: on AB's north edge (y −5) for the left bend, on its south edge (y 5) for the right one.
    EXPECT_NEAR(l.m_ptPoint.y, -5.0f, 1e-3f);
    EXPECT_NEAR(r.m_ptPoint.y, 5.0f, 1e-3f);
    EXPECT_NEAR(l.m_ptPoint.x, r.m_ptPoint.x, 1e-3f);
}

//   A=========B           BC turns back sharply: the lane boundary lines meet behind A's last segment's start or
//            /            beyond BC's first segment, and no join is made
//   C-------'
TEST(OldConnectionsTest, AJoinWhoseBoundariesMeetOutsideTheSegmentsIsDropped)
{
    const std::string lanes = "through:true|through:false";
    const CConnections back = Connect({{1, {{0, 0}, {100, 0}}, lanes}, {2, {{100, 0}, {99, -1}, {0, -1}}, lanes}});
    EXPECT_TRUE(back.m_vJoins.empty());
}
}  // namespace
