#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"

#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"

#include "AdjacencyPicture.h"
#include "Routing/Support/ClassedPicture.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/Graph/TurnAngle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using RouteCompute::ElementCostContext;

// The turn onto the follower's road as its two vectors give it.
float TurnOf(const ElementCostContext& follower)
{
    return GraphGeometry::ComputeAngle({0, 0}, follower.m_incomingVector, follower.m_roadVector).Get();
}

// AB and BC are main roads (class 0: on every graph level), DB a local road one way north, CE and EF local roads;
// no turn from BC onto CE. Around the small picture the graph-level thresholds are 10, 40 and 80 km.
//
//   A-------B-------C
//           ^       |
//           D       E-------F
class LoadAdjacentElementsTest : public RoutingTest::AdjacencyPicture
{
protected:
    void SetUp() override
    {
        AdjacencyPicture::SetUp();
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B-------C
        ^       |
        D       E-------F
)",
                                                                               {{"AB", 0}, {"BC", 0}});
        picture.bans = {{"B", "C", "E"}};
        Load(picture);
    }

    std::vector<ElementCostContext> Followers(RouteCompute::AdjacentElementFilteringContext context,
                                              Routing::CAvoids* avoids = nullptr)
    {
        RouteCompute::LoadAdjacentElements loader = Loader(avoids);
        std::vector<ElementCostContext> followers;
        loader.FilterAdjacentElements(context, followers);
        return followers;
    }
};

TEST_F(LoadAdjacentElementsTest, TheTargetsSurroundingsGiveTheThresholds)
{
    const RouteCompute::LoadAdjacentElements loader = Loader();
    EXPECT_EQ(loader.Distances().T1(), 10000.0);
    EXPECT_EQ(loader.Distances().T2(), 40000.0);
    EXPECT_EQ(loader.Distances().T3(), 80000.0);
    EXPECT_FALSE(loader.IsToEndDistanceRCEmpty(1));
    EXPECT_TRUE(loader.IsToEndDistanceRCEmpty(4));
    EXPECT_THROW(loader.IsToEndDistanceRCEmpty(6), std::out_of_range);
}

// A search by the thresholds' rules; a car's by default keeps to level 0 near the target (below).
TEST_F(LoadAdjacentElementsTest, TheSearchClimbsFarFromTheTargetAndDescendsNearIt)
{
    m_settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Thresholds;
    const struct
    {
        uint8_t level;  // of the element A to B that arrives at B
        double distance;
        uint16_t nodeFlags;
        int meetingLevel;  // where the backward search met the branch; -1 for nowhere
        const char* followers;
    } cases[] = {
        {0, 5000, 0, -1, "0:BC"},
        {0, 12000, 0, -1, "0:BC 1:BC"},
        {0, 50000, 0, -1, "0:BC 1:BC 2:BC"},
        // From T3 on the climbed roads replace their twins on the finer levels: the map holds every coarse road
        // on level 0 too, and priced beside it the coarse element, never the shorter, would never be driven.
        {0, 90000, 0, -1, "1:BC 2:BC 3:BC"},
        {0, 90000, 0, 1, "1:BC"},
        {0, 90000, 1, -1, "0:BC"},
        {2, 5000, 0, -1, "0:BC"},
        {2, 20000, 0, -1, "1:BC"},
        {2, 50000, 0, -1, "2:BC"},
        {2, 50000, 0, 0, "0:BC"},
        {2, 90000, 0, -1, "3:BC"},
        {2, 90000, 1, -1, "0:BC"},
        {3, 90000, 0, -1, "3:BC"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.distance) + " m");
        auto context = Context(Entry(Element('A', 'B', c.level), c.nodeFlags), c.distance);
        if (c.meetingLevel >= 0)
            context.m_pMeetingEntry = Entry(Element('B', 'C', static_cast<uint8_t>(c.meetingLevel)));
        EXPECT_EQ(Describe(Followers(context)), c.followers);
    }
}

// The coarser levels hold none of the paths a walk takes: a walker keeps to level 0 however far the target, even
// where climbing is allowed. A car keeps to it within T3 of the target, where a coarse branch comes down at its
// first junction: a coarse arrival at a junction refused the fine ones there, and between T1 and T3 the coarse one
// could not turn off onto the local roads that leave it. Farther, it climbs; on level 0 alone, never.
TEST_F(LoadAdjacentElementsTest, AWalkerNeverClimbsAndACarOnlyFarFromTheTarget)
{
    const struct
    {
        uint8_t level;  // of the element A to B that arrives at B
        double distance;
        const char* followers;
    } cases[] = {
        {0, 12000, "0:BC"}, {0, 50000, "0:BC"}, {0, 90000, "1:BC 2:BC 3:BC"},
        {2, 50000, "0:BC"}, {3, 50000, "0:BC"}, {3, 90000, "3:BC"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.distance) + " m");
        EXPECT_EQ(Describe(Followers(Context(Entry(Element('A', 'B', c.level)), c.distance))), c.followers);
    }
    m_settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Level0;
    EXPECT_EQ(Describe(Followers(Context(Entry(Element('A', 'B')), 90000))), "0:BC");

    Routing::CRoutingSettings settings = RoutingTest::CarSettings();
    settings.m_eVehicle = Routing::Pedestrian;
    m_settings = Routing::CRouteComputeSettings(settings);
    m_settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Thresholds;
    EXPECT_EQ(Describe(Followers(Context(Entry(Element('A', 'B')), 90000))), "0:BA 0:BC 0:BD");
}

TEST_F(LoadAdjacentElementsTest, EachFollowerCarriesItsTurnAndLevelCount)
{
    m_settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Thresholds;
    uint32_t roadsRead = 0;
    RouteCompute::LoadAdjacentElements loader = Loader(nullptr, &roadsRead);
    auto context =
        Context(Entry(Element('A', 'B'), 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, 60), 12000);
    context.m_nDepartureTime = 1000;
    std::vector<ElementCostContext> followers;
    loader.FilterAdjacentElements(context, followers);

    const ElementCostContext* straight = Find(followers, "BC");
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(TurnOf(*straight), 180.0f);
    const std::vector<ElementCostContext> deadEnd = Followers(Context(Entry(Element('E', 'F'))));
    ASSERT_NE(Find(deadEnd, "FE"), nullptr);
    EXPECT_EQ(TurnOf(*Find(deadEnd, "FE")), 0.0f);  // turning back
    EXPECT_EQ(straight->m_nLevelElementCount, 3u);  // BA, BC, BD on level 0
    // Its twin on level 1 counts them too, not BA and BC alone: it passes B for no less than BC on level 0.
    const auto climbed = std::find_if(followers.begin(), followers.end(),
                                      [](const ElementCostContext& f) { return f.m_element.GetGraphLevel() == 1; });
    ASSERT_NE(climbed, followers.end());
    EXPECT_EQ(climbed->m_nLevelElementCount, 3u);
    EXPECT_TRUE(straight->m_bJunctionOfMoreThanTwo);
    // C joins two roads, though the store holds the twin of BC on level 1 too: no junction to turn at there.
    const std::vector<ElementCostContext> atC = Followers(Context(Entry(Element('B', 'C')), 12000));
    EXPECT_EQ(Describe(atC), "0:CB 0:CE 1:CB");
    ASSERT_NE(Find(atC, "CE"), nullptr);
    EXPECT_FALSE(Find(atC, "CE")->m_bJunctionOfMoreThanTwo);
    EXPECT_EQ(straight->m_nTimeAtStart, 1060u);
    EXPECT_GT(straight->m_nTimeAtEnd, 60u);
    EXPECT_NEAR(straight->m_dDistanceToTarget, 0.0, 1.0);  // C is the target
    EXPECT_NEAR(straight->m_dDistanceToStart, 160.0, 1.0);
    EXPECT_TRUE(straight->m_bInTargetMap && straight->m_bEntryInStartMap);
    EXPECT_EQ(roadsRead, 5u);  // three on level 0, two on level 1
}

TEST_F(LoadAdjacentElementsTest, OneWaysAndBannedTurnsHoldForCarsButNotForPedestrians)
{
    const struct
    {
        Routing::ERouteVehicle vehicle;
        char from, to;
        bool dropProhibited;
        const char* followers;
        uint32_t bannedOrder;  // of CE
    } cases[] = {
        {Routing::CarBasic, 'A', 'B', false, "0:BC", 0},
        {Routing::Pedestrian, 'A', 'B', false, "0:BA 0:BC 0:BD", 0},
        {Routing::CarBasic, 'B', 'C', false, "0:CB 0:CE", 2},
        {Routing::CarBasic, 'B', 'C', true, "0:CB", 0},
        {Routing::Pedestrian, 'B', 'C', true, "0:CB 0:CE", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.followers);
        Routing::CRoutingSettings settings = RoutingTest::CarSettings();
        settings.m_eVehicle = c.vehicle;
        m_settings = Routing::CRouteComputeSettings(settings);
        auto context = Context(Entry(Element(c.from, c.to)));
        context.m_bDropProhibited = c.dropProhibited;
        const std::vector<ElementCostContext> followers = Followers(context);
        EXPECT_EQ(Describe(followers), c.followers);
        for (const ElementCostContext& follower : followers)
        {
            if (c.vehicle == Routing::Pedestrian)
            {
                EXPECT_TRUE(follower.m_bPositiveDirection && follower.m_bNegativeDirection);
            }
            if (Letters(follower.m_element) == "CE")
            {
                EXPECT_EQ(follower.m_nProhibitedOrder, c.bannedOrder);
            }
        }
    }
}

// A car turns back where it cannot go on (F, or C when the turn onto CE is banned) and where it may choose between
// roads, but not where the road merely goes on: at E, where two roads meet end to end, or at B, whose other road
// DB is one way towards it.
TEST_F(LoadAdjacentElementsTest, ACarTurnsBackOnlyWhereTheRoadDoesNotMerelyGoOn)
{
    const struct
    {
        char from, to;
        bool dropProhibited;
        const char* followers;
    } cases[] = {
        {'C', 'E', false, "0:EF"}, {'E', 'F', false, "0:FE"}, {'A', 'B', false, "0:BC"},
        {'E', 'C', false, "0:CB"}, {'B', 'C', true, "0:CB"},  {'D', 'B', false, "0:BA 0:BC"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.from) + c.to);
        auto context = Context(Entry(Element(c.from, c.to)));
        context.m_bDropProhibited = c.dropProhibited;
        EXPECT_EQ(Describe(Followers(context)), c.followers);
    }
}

TEST_F(LoadAdjacentElementsTest, AHardAvoidDropsTheRoadAndKeepsTheJunctionOnItsLevel)
{
    const struct
    {
        float penalty;
        const char* followers;
        bool soft;
    } cases[] = {
        {254.0f, "0:BA", false},
        {200.0f, "0:BC", false},
        {50.0f, "0:BC", true},
    };
    const CGraphElement bc = Element('B', 'C');
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.penalty);
        Routing::CAvoids avoids;
        avoids.AddTmpRoadAvoid(CRoadAvoid(bc.m_nFromPointOffset, bc.GetToPointOffset(), 0, c.penalty,
                                          Library::CIso("deu"), NoDimensionalRestriction, false, 0.0));
        // Far from the target: a junction that an avoided road leaves does not climb.
        const std::vector<ElementCostContext> followers = Followers(Context(Entry(Element('A', 'B')), 90000), &avoids);
        EXPECT_EQ(Describe(followers), c.followers);
        for (const ElementCostContext& follower : followers)
            EXPECT_EQ(follower.m_wNodeFlags, 5);
        if (const ElementCostContext* avoided = Find(followers, "BC"))
        {
            EXPECT_EQ(avoided->m_fAvoidPenalty, c.penalty);
            EXPECT_EQ(avoided->m_bSoftAvoid, c.soft);
        }
    }
}

TEST_F(LoadAdjacentElementsTest, StretchesOnLocalRoadsAndAfterAvoidedAreasEndAfterThreeKilometres)
{
    const struct
    {
        char from, to;  // the entry's element; the follower is the local road on from its end
        const char* follower;
        RouteCompute::PriorityFrontEntry::RC4EntryRecord record;
        double avoidedArea;
        bool entered;  // the follower starts a new record under the entry road's name
        bool continued;
    } cases[] = {
        {'B', 'C', "CE", RouteCompute::PriorityFrontEntry::kNoRC4Stretch, 0.0, true, false},
        {'B', 'C', "CE", {77, 3001.0}, 0.0, true, false},
        {'C', 'E', "EF", {77, 2990.0}, 2990.0, false, true},
        // Begun from the road whose side data comes first in the map.
        {'C', 'E', "EF", {0, 2990.0}, 2990.0, false, true},
        {'C', 'E', "EF", {77, 3001.0}, 3001.0, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.from) + c.to + " " + std::to_string(c.record.second));
        const CGraphElement entry = Element(c.from, c.to);
        const std::vector<ElementCostContext> followers =
            Followers(Context(Entry(entry, 0, 0, c.avoidedArea, c.record)));
        const ElementCostContext* follower = Find(followers, c.follower);
        ASSERT_NE(follower, nullptr);
        const double length = follower->m_element.GetLength();
        if (c.entered)
        {
            EXPECT_EQ(follower->m_nRC4EntryNameOffset, entry.m_nNameOffset);
            EXPECT_EQ(follower->m_dRC4Distance, length);
        }
        else if (c.continued)
        {
            EXPECT_EQ(follower->m_nRC4EntryNameOffset, c.record.first);
            EXPECT_EQ(follower->m_dRC4Distance, c.record.second + length);
            EXPECT_EQ(follower->m_dDistanceSinceAvoidedArea, c.avoidedArea + length);
        }
        else
        {
            EXPECT_EQ(follower->m_nRC4EntryNameOffset, CGraphElement::kNoOffset);
            EXPECT_EQ(follower->m_dDistanceSinceAvoidedArea, 0.0);
        }
    }
}

// A vehicle whose speed levels are all 0 drives at each road's own speed: the estimate stays finite.
TEST_F(LoadAdjacentElementsTest, ASpeedLevelOfZeroTakesTheRoadsOwnSpeed)
{
    m_settings.m_arrSpeedLevels.fill(0);
    const std::vector<ElementCostContext> followers =
        Followers(Context(Entry(Element('A', 'B'), 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, 60)));
    const ElementCostContext* straight = Find(followers, "BC");
    ASSERT_NE(straight, nullptr);
    const CGraphElement& road = straight->m_element;
    ASSERT_GT(road.m_nAverageSpeed, 0);
    const double metresPerSecond = m_settings.m_arrSpeedChange[0] * road.m_nAverageSpeed / 3.6 * 0.9;
    EXPECT_EQ(straight->m_nTimeAtEnd, static_cast<uint32_t>(60 + road.GetLength() / metresPerSecond));
}

TEST_F(LoadAdjacentElementsTest, AJunctionOfNoLoadedMapHasNoFollowersAndAFailedReadEndsTheExpansion)
{
    CGraphElement elsewhere = Element('A', 'B');
    elsewhere.SetIso(Library::CIso("aut"));
    RouteCompute::LoadAdjacentElements loader = Loader();
    auto context = Context(Entry(elsewhere));
    std::vector<ElementCostContext> followers;
    loader.FilterAdjacentElements(context, followers);
    EXPECT_TRUE(followers.empty());
    EXPECT_EQ(context.m_pEntry, nullptr);

    CGraphElement broken = Element('A', 'B');
    broken.SetToPointOffset(std::numeric_limits<int32_t>::max());
    try
    {
        Followers(Context(Entry(broken)));
        ADD_FAILURE() << "no error";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Reading of adjacent elements failed, maps are not available?");
    }
}

// Takes the place of the backward search that decided an entry gets no followers.
struct SuppressingFilter
{
    void FilterAdjacentElements(RouteCompute::AdjacentElementFilteringContext& context,
                                std::vector<ElementCostContext>& result)
    {
        result.clear();
        context.m_bFilteredAll = true;
    }
};

TEST_F(LoadAdjacentElementsTest, AnExpansionSuppressedBeforeTheLoaderReadsNothing)
{
    uint32_t roadsRead = 0;
    auto filters = RouteCompute::CreateAdjacentElementFilters(SuppressingFilter{}, Loader(nullptr, &roadsRead));
    auto context = Context(Entry(Element('A', 'B')));
    std::vector<ElementCostContext> followers;
    filters->GetAdjacentElements(context, followers);
    EXPECT_TRUE(followers.empty());
    EXPECT_EQ(roadsRead, 0u);

    auto loaderOnly = RouteCompute::CreateAdjacentElementFilters(Loader(nullptr, &roadsRead));
    loaderOnly->GetAdjacentElements(context = Context(Entry(Element('A', 'B'))), followers);
    EXPECT_EQ(Describe(followers), "0:BC");
    EXPECT_EQ(roadsRead, 3u);
}

TEST_F(LoadAdjacentElementsTest, ATargetThatCannotBeReadKeepsTheLoaderFromBeingMade)
{
    RouteCompute::LogicBundle bundle = Bundle('A', 'C');
    bundle.m_toInfo.m_primaryPoint.m_iso = Library::CIso("aut");
    try
    {
        RouteCompute::LoadAdjacentElements(nullptr, *m_maps, bundle, nullptr, m_settings, false);
        ADD_FAILURE() << "no error";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Nullptr funkcia ComputeToEndDistances volanie GetAdjacentElementsForMapOld");
    }
}

// Two main roads (class 0: on every graph level) and no turn from AB onto BC. The search near its target drives
// level 0, far from it the coarse levels: the ban holds on each of them, so a long route keeps it as a short one.
//
//   A-------B
//           |
//           C
class UpperLevelBansTest : public RoutingTest::AdjacencyPicture
{
protected:
    void SetUp() override
    {
        AdjacencyPicture::SetUp();
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-------B
        |
        C
)",
                                                                               {{"AB", 0}, {"BC", 0}});
        picture.bans = {{"A", "B", "C"}};
        Load(picture);
    }
};

TEST_F(UpperLevelBansTest, ABanHoldsOnEveryGraphLevel)
{
    for (uint8_t level = 0; level < MapBuilder::kGraphLevels; ++level)
    {
        SCOPED_TRACE(int{level});
        RouteCompute::LoadAdjacentElements loader = Loader();
        auto context = Context(Entry(Element('A', 'B', level)), 100000);
        std::vector<ElementCostContext> followers;
        loader.FilterAdjacentElements(context, followers);
        const auto turn =
            std::find_if(followers.begin(), followers.end(),
                         [&](const ElementCostContext& follower) { return Letters(follower.m_element) == "BC"; });
        ASSERT_NE(turn, followers.end());
        EXPECT_EQ(turn->m_nProhibitedOrder, 2u);

        context = Context(Entry(Element('A', 'B', level)), 100000);
        context.m_bDropProhibited = true;
        followers.clear();
        loader.FilterAdjacentElements(context, followers);
        EXPECT_EQ(std::count_if(followers.begin(), followers.end(),
                                [&](const ElementCostContext& follower)
                                { return Letters(follower.m_element) == "BC"; }),
                  0);
    }
}
}  // namespace
