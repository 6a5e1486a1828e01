#include "Routing/Source/Routing/Common/InverseScouting/InverseScouting.h"

#include "Routing/Support/CarSettings.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/InverseScouting/AdjacentEdge.h"
#include "Routing/Source/Routing/Common/InverseScouting/BackwardEdgeCost.h"
#include "Routing/Source/Routing/Common/InverseScouting/Internal/ExpansionClassLimit.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using RouteCompute::AdjacentElementFilteringContext;
using RouteCompute::InverseScouting;
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;

TEST(ExpansionClassLimitTest, MinorClassesDropOutAsTheyFillUpBesideTheMainOnes)
{
    const struct
    {
        RouteCompute::ExpansionsByClass expanded;
        uint8_t limit;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 5},         {{0, 0, 0, 51, 301, 0}, 4},      {{0, 0, 0, 50, 301, 0}, 5},
        {{0, 0, 0, 51, 300, 0}, 5},      {{0, 0, 101, 501, 301, 0}, 3},   {{0, 0, 100, 501, 301, 0}, 4},
        {{101, 0, 501, 501, 301, 0}, 2}, {{0, 100, 501, 501, 301, 0}, 3}, {{101, 0, 501, 501, 300, 0}, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.expanded));
        EXPECT_EQ(RouteCompute::ExpansionClassLimit(c.expanded), c.limit);
    }
}

// A backward search towards a target without a road: its first expansion finds no junction, so the tree is its
// start alone. Whatever the forward expansion (far from the target, after the two searches met or the target was
// first reached), the filter keeps its candidates and hands the tree over: dropping them once cut off the cheaper
// drive a branch far from the target led to.
class InverseScoutingFilterTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_provider.emplace(RoutingMaps());
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    Routing::CRouteComputeSettings m_settings{RoutingTest::CarSettings()};
    Routing::CAvoids m_avoids;
    uint32_t m_nVisited = 7;
};

TEST_F(InverseScoutingFilterTest, ATargetWithoutARoadGivesATreeOfItsStartAloneAndKeepsEveryCandidate)
{
    InverseScouting scouting(*m_provider, m_nVisited, m_settings, m_avoids, RouteCompute::LogicBundle(), false);
    EXPECT_EQ(m_nVisited, 8u);
    PriorityFrontEntries entries;
    PriorityFrontEntry* meeting = RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
        entries, 0, 0, CGraphElement(), nullptr, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {},
        nullptr, nullptr);
    for (PriorityFrontEntry* met : {static_cast<PriorityFrontEntry*>(nullptr), meeting})
    {
        for (const double distanceToTarget : {900.0, 20000.0})
        {
            AdjacentElementFilteringContext context;
            context.m_dDistanceToTarget = distanceToTarget;
            context.m_pMeetingEntry = met;
            std::vector<RouteCompute::ElementCostContext> candidates(3);
            scouting.FilterAdjacentElements(context, candidates);
            EXPECT_EQ(candidates.size(), 3u);
            EXPECT_FALSE(context.m_bFilteredAll);
            ASSERT_NE(context.m_pBackwardFront, nullptr);
            EXPECT_TRUE(context.m_pBackwardFront->IsEmpty());
        }
    }
}

// A map drawn for the backward search; the target's road ends at the junction named in the test.
class InverseScoutingMapTest : public RoutingTest::PictureRouting
{
protected:
    void Load(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        LoadPicture(picture);
        m_provider.emplace(RoutingMaps());
        m_settings.m_routingSettings.m_eRouteComputeType = Routing::Fastest;
        m_settings.m_arrSpeedChange.fill(1.0f);
    }

    // The end of the road at the junction.
    Library::LONGPOSITION_XYZ EndAt(const std::string& road, char junction) const
    {
        const auto read = Road(road);
        const Library::LONGPOSITION_XYZ first = read->GetXYZFirstPosition();
        return Library::LONGPOSITION(first.lX, first.lY) == Junction(junction) ? first : read->GetXYZLastPosition();
    }

    RouteCompute::LogicBundle TargetAt(const std::string& road, char junction) const
    {
        const auto read = Road(road);
        const bool atFirst = EndAt(road, junction) == read->GetXYZFirstPosition();
        RouteCompute::LogicBundle bundle;
        bundle.m_nCostScale = 65000;
        RouteCompute::ComputeEndpointInfo& target = bundle.m_toInfo;
        target.m_roadId = read->GetId();
        target.m_nOldId = read->GetOldId();
        target.m_primaryPosition = EndAt(road, junction);
        target.m_primaryPoint.m_nPointOffset = atFirst ? read->GetFromPointOffset() : read->GetToPointOffset();
        target.m_primaryPoint.m_iso = read->GetIso();
        target.m_attributes = read->GetAttribute();
        bundle.m_targetPosition = target.m_primaryPosition;
        return bundle;
    }

    InverseScouting ScoutFrom(const std::string& road, char junction)
    {
        InverseScouting scouting(*m_provider, m_nVisited, m_settings, m_avoids, TargetAt(road, junction), false);
        AdjacentElementFilteringContext context;
        std::vector<RouteCompute::ElementCostContext> candidates;
        scouting.FilterAdjacentElements(context, candidates);
        m_pTree = context.m_pBackwardFront;
        return scouting;
    }

    // Whether the tree holds the road, driven into the junction on the way to the target.
    bool InTree(const std::string& road, char junction) const
    {
        return m_pTree->GetPredecossorOfNode(EndAt(road, junction), m_map->RoadId(road)) != nullptr;
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    Routing::CRouteComputeSettings m_settings{RoutingTest::CarSettings()};
    Routing::CAvoids m_avoids;
    uint32_t m_nVisited = 0;
    RouteCompute::PriorityFront* m_pTree = nullptr;
};

// BD is one-way from B to D, EC from E to C; the target is at A.
//
//   A-------B-------C
//           v       ^
//           D       E
TEST_F(InverseScoutingMapTest, TheTreeGrowsAgainstTrafficFromTheTarget)
{
    Load(RoutingTest::ClassedPicture(R"(
A-------B-------C
        v       ^
        D       E
)"));
    InverseScouting scouting = ScoutFrom("AB", 'A');
    EXPECT_TRUE(InTree("AB", 'A'));
    EXPECT_TRUE(InTree("BC", 'B'));
    EXPECT_TRUE(InTree("CE", 'C'));
    EXPECT_FALSE(InTree("BD", 'B'));
    EXPECT_GT(m_nVisited, 4u);
    EXPECT_TRUE(m_pTree->IsEmpty());
}

// CA and AD are closed to cars, FA and AB open: the tree reaches a target on AB over FA alone, and one on CA over
// AD too.
//
//           F
//           |
//   C-------A-------B
//           |
//           D
TEST_F(InverseScoutingMapTest, ARoadClosedToCarsLeadsOnlyToATargetOnAClosedRoad)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
        F
        |
C-------A-------B
        |
        D
)");
    picture.access = {{"CA", {{"access", "no"}}}, {"AD", {{"access", "no"}}}};
    Load(picture);
    {
        SCOPED_TRACE("the target on an open road");
        InverseScouting scouting = ScoutFrom("AB", 'A');
        EXPECT_TRUE(InTree("FA", 'A'));
        EXPECT_FALSE(InTree("CA", 'A'));
        EXPECT_FALSE(InTree("AD", 'A'));
    }
    {
        SCOPED_TRACE("the target on a closed road");
        InverseScouting scouting = ScoutFrom("CA", 'A');
        EXPECT_TRUE(InTree("FA", 'A'));
        EXPECT_TRUE(InTree("AD", 'A'));
    }
}

// No turn from AB onto BC, nor from CB onto BD.
//
//   A-------B-------C
//           |
//           D
TEST_F(InverseScoutingMapTest, ABannedTurnTowardsTheTargetCostsTheBackwardSearch200)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B-------C
        |
        D
)");
    picture.bans = {{"A", "B", "C"}, {"C", "B", "D"}};
    Load(picture);

    // The backward search stands at B, reached over BD from the target at D.
    PriorityFrontEntries entries;
    const CGraphElement db = ElementInto("BD", 'B');
    PriorityFrontEntry* atB = RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
        entries, 0, 0, db, nullptr, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {}, nullptr,
        nullptr);

    MapReader::CAdjacentBufferStart start;
    start.m_iso = db.GetIso();
    start.m_nOffset = int32_t(db.GetToPointOffset());
    const std::shared_ptr<CAdjacentBuffer> junction = m_provider->GetAdjacentElements(start);
    ASSERT_NE(junction, nullptr);
    const RouteCompute::BackwardEdgeCost cost(
        m_settings, m_avoids, 65000, TargetAt("BD", 'D').m_targetPosition, false,
        [this](int offset, const Library::CIso& iso, const MapReader::CObjectId& road)
        { return m_provider->GetProhibitedManeuver(offset, iso, road, true); });
    const auto costOf = [&](const std::string& road) -> std::optional<double>
    {
        for (unsigned char i = 0; i < junction->GetRoadsCount(); ++i)
        {
            RouteCompute::AdjacentEdgeContext context;
            context.m_nProhibitedOffset = uint32_t(junction->GetProhibitedOffset());
            CGraphElement element;
            junction->GetGraphElementWithInverseDirectionFlag(i, context.m_bPositiveDirection,
                                                              context.m_bNegativeDirection, false, element);
            if (element.m_nRoadOffset == m_map->RoadId(road))
                return cost(RouteCompute::AdjacentEdge(element, context), *atB);
        }
        ADD_FAILURE() << "no road " << road << " at B";
        return std::nullopt;
    };
    const std::optional<double> fromA = costOf("AB");
    const std::optional<double> fromC = costOf("BC");
    ASSERT_TRUE(fromA && fromC);
    EXPECT_LT(*fromA, 1.0);
    EXPECT_NEAR(*fromC - *fromA, 200.0, 0.01);  // the two roads' lengths differ by a little
}
}  // namespace
