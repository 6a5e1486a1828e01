#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "LoopCollaborators.h"
#include "Routing/Support/CarSettings.h"
#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/SearchEnds.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{
using LoopTest::LoopSearch;
using RouteCompute::PriorityFrontEntry;
using RouteCompute::RouteComputeBase;
using RouteCompute::Track::CWaypoint;
using Routing::CComputeStatus;

class RouteComputeBaseTest : public RoutingTest::PictureSearch
{
protected:
    struct Outcome
    {
        bool computed = false;
        std::string path;
        uint32_t visited = 0xFFFF;
        int32_t arrival = -1;
        CComputeStatus::EResult result = CComputeStatus::csESuccess;
    };

    void Load(const std::string& picture, std::map<std::string, uint8_t> classes = {})
    {
        LoadPicture(RoutingTest::ClassedPicture(picture, std::move(classes)));
        m_provider.emplace(RoutingMaps());
    }

    Outcome Compute(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                    LoopSearch::Options options = {})
    {
        const auto start = CWaypoint::Create(*m_provider, from, m_settings);
        const auto target = CWaypoint::Create(*m_provider, to, m_settings);
        LoopSearch search(m_status, *m_provider, start.get(), target.get(), m_avoids, m_settings, std::move(options),
                          RoutingTest::NoTrafficAvoids());
        Outcome outcome;
        std::list<CGraphElement> path;
        outcome.computed = search.ComputeMinPath(path, outcome.visited, outcome.arrival);
        outcome.path = Names(path);
        outcome.result = m_status.GetLastError();
        return outcome;
    }

    // A search between two roads, for the steps it opens to the tests.
    std::unique_ptr<LoopSearch> SearchBetween(const std::string& from, const std::string& to)
    {
        m_start = CWaypoint::Create(*m_provider, RequestOn(from), m_settings);
        m_target = CWaypoint::Create(*m_provider, RequestOn(to), m_settings);
        return std::make_unique<LoopSearch>(m_status, *m_provider, m_start.get(), m_target.get(), m_avoids, m_settings,
                                            LoopSearch::Options{}, RoutingTest::NoTrafficAvoids());
    }

    // The end of the road at the junction, as the map stores it.
    Library::LONGPOSITION_XYZ EndAt(const std::string& road, char junction) const
    {
        const Library::LONGPOSITION_XYZ first = Road(road)->GetXYZFirstPosition();
        return Library::LONGPOSITION(first.lX, first.lY) == Junction(junction) ? first
                                                                               : Road(road)->GetXYZLastPosition();
    }

    CGraphElement Level0(const std::string& road) const { return RouteCompute::GraphElementOfRoad(*Road(road)); }

    // A level-1 element that runs from the junction over the first road to the last.
    CGraphElement Level1(const std::string& first, const std::string& last, char from) const
    {
        CGraphElement element;
        element.m_nRoadOffset = m_map->RoadId(first);
        element.m_nEndRoadOffset = m_map->RoadId(last);
        element.SetIso(Library::CIso("deu"));
        element.SetGraphLevel(1);
        element.SetFromPosition(EndAt(first, from));
        return element;
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;  // reads the maps, so made once they are up
    Routing::CRouteComputeSettings m_settings{RoutingTest::CarSettings()};
    Routing::CAvoids m_avoids;
    CComputeStatus m_status{nullptr, {}};
    std::shared_ptr<CWaypoint> m_start;
    std::shared_ptr<CWaypoint> m_target;
};

// One-way roads east along the top; the way round through F and G is longer.
//
//   A--->---B--->---C--->---D--->---E
//           |               |
//           F---------------G
constexpr const char* kDetour = R"(
A--->---B--->---C--->---D--->---E
        |               |
        F---------------G
)";

TEST_F(RouteComputeBaseTest, TheLegRunsOverTheCheapestRoadsBetweenTheEndsOfTheWaypointRoads)
{
    Load(kDetour);
    const Outcome outcome = Compute(RequestOn("AB"), RequestOn("DE"));
    ASSERT_TRUE(outcome.computed);
    EXPECT_EQ(outcome.path, "BC CD");
    EXPECT_EQ(outcome.visited, 4u);  // B, F, C and D
    // The start's half of AB at the car's speed of the road (24 s), then BC and CD at the followers' second a metre.
    EXPECT_NEAR(outcome.arrival, 184, 1);
    EXPECT_EQ(outcome.result, CComputeStatus::csESuccess);
    EXPECT_EQ(m_status.GetPhase(), CComputeStatus::Reconstruction);
    EXPECT_EQ(m_status.GetProgressTotal(), 2);
}

//   A--->---B--->---C      D--->---E
TEST_F(RouteComputeBaseTest, AFrontThatRunsEmptyStopsTheComputation)
{
    Load("A--->---B--->---C      D--->---E");
    const Outcome outcome = Compute(RequestOn("AB"), RequestOn("DE"));
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.visited, 2u);
    EXPECT_EQ(outcome.result, CComputeStatus::csETargetCutOff);  // the later -11 does not replace it
}

// The destination XY lies behind a block at X that no car passes: its side is XY alone, smaller than the start's
// loop, though the roads behind the block are many. Walked back through the block, the destination's side was the
// larger and the start was named.
//
//   P---Q       A---B---C---D
//   |   |       |   |   |   |
//   S---T       E---F---G---H---X---Y
//               |   |   |   |
//               I---J---K---L
TEST_F(RouteComputeBaseTest, ABarrierBeforeTheDestinationCutsItsSideOffThere)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
P---Q       A---B---C---D
|   |       |   |   |   |
S---T       E---F---G---H---X---Y
            |   |   |   |
            I---J---K---L
)");
    picture.barriers = {{'X', {{"barrier", "block"}}}};
    LoadPicture(picture);
    m_provider.emplace(RoutingMaps());
    const Outcome outcome = Compute(RequestOn("PQ"), RequestOn("XY"));
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.result, CComputeStatus::csETargetCutOff);
}

// A leg told it has no route (as the overlay tells one its turns find no way for) names the destination cut off once
// the walk back from it ends within the junctions the search took, and only where that walk missed the junctions the
// start leaves by: XY is cut off, but S leads to TU, its side as small, and the leg is routed though told otherwise,
// kept to TU's side once the walk is done.
//
//   P--->---S------------->-------------T---U
//           v
//           A---B       X---Y
//           |   |
//           C---D
TEST_F(RouteComputeBaseTest, ALegToldItHasNoRouteNamesTheDestinationCutOffOnlyWhereItsSideMissesTheStart)
{
    Load(R"(
P--->---S------------->-------------T---U
        v
        A---B       X---Y
        |   |
        C---D
)");
    const struct
    {
        const char* target;
        bool computed;
        const char* path;
    } cases[] = {{"XY", false, ""}, {"TU", true, "ST TU"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target);
        m_status.Reset();
        std::unique_ptr<LoopSearch> search = SearchBetween("PS", c.target);
        search->EndOnceCutOffEndKnown();
        std::list<CGraphElement> path;
        uint32_t visited = 0;
        int32_t arrival = -1;
        EXPECT_EQ(search->ComputeMinPath(path, visited, arrival), c.computed);
        EXPECT_EQ(Names(path), c.path);
        EXPECT_EQ(search->CutOffEndNamed().has_value(), !c.computed);
        if (!c.computed)
        {
            EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csETargetCutOff);
            EXPECT_LT(search->ExpandedEntries(), 5u);  // of S, A, B, C, D, T and U
        }
    }
}

// A run told to give up past a count of visited vertices stops before the visit past it, names no end and leaves the
// computation to a search set up again; with room for its visits it runs as any.
//
//   A--->---B--->---C      D--->---E
TEST_F(RouteComputeBaseTest, ARunGivenUpPastItsVisitsNamesNoEndAndStopsNothing)
{
    Load("A--->---B--->---C      D--->---E");
    for (const uint32_t visits : {0u, 2u})
    {
        SCOPED_TRACE(visits);
        m_status.Reset();
        std::unique_ptr<LoopSearch> search = SearchBetween("AB", "DE");
        search->EndOnceCutOffEndKnown();
        search->GiveUpPast(visits);
        std::list<CGraphElement> path;
        uint32_t visited = 0;
        int32_t arrival = -1;
        EXPECT_FALSE(search->ComputeMinPath(path, visited, arrival));
        const bool gaveUp = visits == 0;  // the run out counts two
        EXPECT_EQ(search->GaveUp(), gaveUp);
        EXPECT_EQ(search->CutOffEndNamed().has_value(), !gaveUp);
        EXPECT_EQ(m_status.IsComputeStoped(), !gaveUp);
    }
}

TEST_F(RouteComputeBaseTest, FailedSearchesRecordTheirResult)
{
    Load(kDetour);
    const auto stuckAfter = [this](LoopSearch& search, PriorityFrontEntry* reached)
    {
        // Entered at D, the run never meets its last road.
        CGraphElement run = Level1("DE", "BC", 'D');
        run.SetFromPosition({});
        return search.MakeEntry(run, reached, false);
    };
    const auto cycle = [](LoopSearch& search, PriorityFrontEntry* reached)
    {
        CGraphElement other = reached->Road().Element();
        other.m_nRoadOffset += 1000;
        PriorityFrontEntry* a = search.MakeEntry(reached->Road().Element(), nullptr, true);
        PriorityFrontEntry* b = search.MakeEntry(other, nullptr, true);
        search.Front().TryUpdateNode(a, b);
        search.Front().TryUpdateNode(b, a);
        return a;
    };
    const struct
    {
        const char* name;
        LoopSearch::Options options;
        Routing::CComputeRequest target;
        CComputeStatus::EResult result;
    } cases[] = {
        {"front gives up", {.everFurther = true, .pick = {}}, RequestOn("DE"), RouteComputeBase::kTargetUnreachable},
        {"result without a way back",
         {.pick = [](LoopSearch& search, PriorityFrontEntry* reached)
          { return search.MakeEntry(reached->Road().Element(), nullptr, false); }},
         RequestOn("DE"),
         RouteComputeBase::kBrokenPredecessorChain},
        {"predecessors in a ring", {.pick = cycle}, RequestOn("DE"), RouteComputeBase::kBrokenPredecessorChain},
        {"reconstruction stuck", {.pick = stuckAfter}, RequestOn("DE"), CComputeStatus::csEReconstructRouteFailed},
        {"stop requested",
         {.pick =
              [this](LoopSearch&, PriorityFrontEntry* reached)
          {
              m_status.StopCompute(CComputeStatus::csEUserCanceled);
              return reached;
          }},
         RequestOn("DE"),
         CComputeStatus::csEUserCanceled},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_status.Reset();
        const Outcome outcome = Compute(RequestOn("AB"), c.target, c.options);
        EXPECT_FALSE(outcome.computed);
        EXPECT_EQ(outcome.result, c.result);
    }
}

// A map read that fails with the map reader's error, as the map access reads.
template <class TError> [[noreturn]] void ReadFails(const TError& error)
{
    RouteCompute::AwaitMapRead(Library::MakeExceptionalFuture<int>(std::make_exception_ptr(error)),
                               "Reading of adjacent elements failed, maps are not available?");
    throw std::logic_error("the failed read gave a value");
}

TEST_F(RouteComputeBaseTest, AFaultDuringTheSearchEndsItWithItsCodeInsteadOfAThrow)
{
    Load(kDetour);
    const struct
    {
        const char* name;
        std::function<void()> fault;
        CComputeStatus::EResult result;
    } cases[] = {
        {"a map read does not answer",
         [] { throw RouteCompute::MapReadError("Reading of adjacent elements failed, maps are not available?"); },
         CComputeStatus::csEMapNotLoaded},
        {"a read of a map no longer loaded", [] { ReadFails(MapReader::no_map(Library::CIso("mco"))); },
         CComputeStatus::csEMapNotLoaded},
        // Loaded, but its file is spoilt: no missing map.
        {"a read of a spoilt map file",
         [] { ReadFails(MapReader::no_file_handle(Library::CIso("mco"), "the road file (.cof) is cut off")); },
         CComputeStatus::csEGeneral},
        {"a road class past the tables", [] { throw std::out_of_range("array::at"); }, CComputeStatus::csEGeneral},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_status.Reset();
        const auto search = SearchBetween("AB", "DE");
        search->FailExpansions(c.fault);
        std::list<CGraphElement> path{Level0("AB")};
        uint32_t visited = 0;
        int32_t arrival = -1;
        EXPECT_FALSE(search->ComputeMinPath(path, visited, arrival));
        EXPECT_TRUE(path.empty());
        EXPECT_EQ(visited, 1u);
        EXPECT_EQ(m_status.GetLastError(), c.result);
        EXPECT_TRUE(m_status.IsComputeStoped());
    }
}

// An expansion reads the distance to the target its candidate measured, unless the candidate measured it to
// another position (a recompute's rejoin moves the target during the search): then it measures it again.
TEST_F(RouteComputeBaseTest, AnExpansionReadsItsCandidatesDistanceOnlyWhereItWasMeasuredToTheTarget)
{
    Load(kDetour);
    using LoopTest::KeptDistanceFollowers;
    for (const bool toTheTarget : {true, false})
    {
        SCOPED_TRACE(toTheTarget ? "measured to the target" : "measured to another position");
        const auto search = SearchBetween("AB", "DE");
        const Library::LONGPOSITION_XYZ target = search->Logic().m_targetPosition;
        const Library::LONGPOSITION_XYZ elsewhere(target.lX + 100, target.lY, target.lZ);
        auto followers = std::make_unique<KeptDistanceFollowers>(*m_provider, target, toTheTarget ? target : elsewhere);
        const KeptDistanceFollowers& seen = *followers;
        search->ExpandWith(std::move(followers));
        std::list<CGraphElement> path;
        uint32_t visited = 0;
        int32_t arrival = -1;
        ASSERT_TRUE(search->ComputeMinPath(path, visited, arrival));
        size_t claimsRead = 0;
        for (const KeptDistanceFollowers::Expansion& expansion : seen.Expansions())
        {
            const bool readsTheClaim = toTheTarget && !expansion.seed;
            const double measured = Library::Geometry::HaversineDistance(expansion.node, target);
            EXPECT_DOUBLE_EQ(expansion.distance,
                             readsTheClaim ? measured + KeptDistanceFollowers::kClaimedExtra : measured);
            claimsRead += readsTheClaim ? 1 : 0;
        }
        EXPECT_EQ(claimsRead > 0, toTheTarget);
    }
}

// The traffic avoids of the set-up cannot be had: the search is not set up, and the status tells why.
TEST_F(RouteComputeBaseTest, ASetUpFaultIsRecordedInsteadOfThrown)
{
    Load(kDetour);
    const auto start = CWaypoint::Create(*m_provider, RequestOn("AB"), m_settings);
    const auto target = CWaypoint::Create(*m_provider, RequestOn("DE"), m_settings);
    const RouteCompute::TrafficAvoidSource failing = [](const Routing::CRouteComputeSettings&)
    {
        return Library::MakeExceptionalFuture<std::list<CRoadAvoid>>(
            std::make_exception_ptr(std::runtime_error("traffic gone")));
    };
    LoopSearch search(m_status, *m_provider, start.get(), target.get(), m_avoids, m_settings, {}, failing);
    std::list<CGraphElement> path;
    uint32_t visited = 0;
    int32_t arrival = -1;
    EXPECT_FALSE(search.ComputeMinPath(path, visited, arrival));
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEGeneral);
    EXPECT_TRUE(m_status.IsComputeStoped());
}

TEST_F(RouteComputeBaseTest, ARefusedInexactTargetIsNotSearchedFor)
{
    Load(kDetour);
    const Library::LONGRECT aroundD(Junction('D').lX - 50, Junction('D').lY + 50, Junction('D').lX + 50,
                                    Junction('D').lY - 50);
    const Outcome outcome = Compute(RequestOn("AB"), RequestOn("DE", Routing::CarBasic, Routing::TravelVia, aroundD),
                                    {.acceptInexactTarget = false, .everFurther = false, .pick = {}});
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.visited, 0u);
    EXPECT_EQ(outcome.result, RouteComputeBase::kNoResult);  // a fresh front never gives up
}

// The main road AB-BC-CD (class 2) is on graph level 1; the side roads BE and CF (class 4) are not.
//
//   A-------B-------C-------D
//           |       |
//           E       F
class ReconstructionTest : public RouteComputeBaseTest
{
protected:
    void SetUp() override
    {
        RouteComputeBaseTest::SetUp();
        Load(R"(
A-------B-------C-------D
        |       |
        E       F
)",
             {{"AB", 2}, {"BC", 2}, {"CD", 2}});
    }
};

TEST_F(ReconstructionTest, HigherLevelElementsBecomeTheirLevel0Roads)
{
    const auto search = SearchBetween("BE", "CF");
    const struct
    {
        const char* name;
        std::list<CGraphElement> path;
        const char* roads;
    } cases[] = {
        {"level 0 only", {Level0("AB"), Level0("BC")}, "AB BC"},
        {"one run", {Level1("AB", "CD", 'A')}, "AB BC CD"},
        {"run after a road", {Level0("AB"), Level1("BC", "CD", 'B')}, "AB BC CD"},
        {"road after a run", {Level1("AB", "BC", 'A'), Level0("CD")}, "AB BC CD"},
        {"run not entered at its first junction", {Level0("AB"), Level1("CD", "CD", 'C'), Level0("BC")}, "AB BC"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::list<CGraphElement> path = c.path;
        ASSERT_TRUE(search->_ReconstructRoute(path));
        EXPECT_EQ(Names(path), c.roads);
    }
}

TEST_F(ReconstructionTest, ARoadAfterARunLeavesTheJunctionTheRunEndsAt)
{
    const auto search = SearchBetween("BE", "CF");
    CGraphElement cd = Level0("CD");
    cd.m_nFromPointOffset = 12345;
    std::list<CGraphElement> path{Level1("AB", "BC", 'A'), cd};
    ASSERT_TRUE(search->_ReconstructRoute(path));
    EXPECT_EQ(path.back().m_nFromPointOffset, m_map->junctionOffsets.at('C')[0]);
}

TEST_F(ReconstructionTest, ARunThatCannotReachItsLastRoadFails)
{
    const auto search = SearchBetween("BE", "CF");
    CGraphElement offItsRoad = Level1("CD", "CD", 'C');
    offItsRoad.SetFromPosition(EndAt("AB", 'A'));
    const struct
    {
        const char* name;
        CGraphElement run;
    } cases[] = {
        {"last road off the level", Level1("AB", "BE", 'A')},  // stops at D, where nothing leads on
        {"first run starts at no end of its road", offItsRoad},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::list<CGraphElement> path{c.run};
        EXPECT_FALSE(search->_ReconstructRoute(path));
    }
}

// The level-1 roads ring round B, C, D and E; AB is one-way into the ring, CG (class 4) leaves it.
//
//   A--->---B-------C-------G
//           |       |
//           E-------D
TEST_F(RouteComputeBaseTest, ARunThatGoesRoundARingFails)
{
    Load(R"(
A--->---B-------C-------G
        |       |
        E-------D
)",
         {{"AB", 2}, {"BC", 2}, {"CD", 2}, {"DE", 2}, {"BE", 2}});
    const auto search = SearchBetween("DE", "CG");
    std::list<CGraphElement> path{Level1("AB", "CG", 'A')};
    EXPECT_FALSE(search->_ReconstructRoute(path));
}

TEST_F(RouteComputeBaseTest, AStopRequestEndsTheReconstruction)
{
    Load(kDetour);
    const auto search = SearchBetween("AB", "DE");
    m_status.StopCompute(CComputeStatus::csEUserCanceled);
    std::list<CGraphElement> path{Level0("BC")};
    EXPECT_FALSE(search->_ReconstructRoute(path));
    EXPECT_EQ(m_status.GetLastError(), CComputeStatus::csEUserCanceled);
}

struct LegCase
{
    Routing::ERouteVehicle vehicle;
    double metresPerColumn;
    Routing::ERouteComputeType type;
    uint32_t costScale;
    Routing::ERouteComputeType searchedType;
};

class LegSettingsTest : public RouteComputeBaseTest, public ::testing::WithParamInterface<LegCase>
{
};

// The air distance is the road BC, six columns long: it follows the scale of the picture.
//
//   A->-B------C->-D
TEST_P(LegSettingsTest, TheReferenceSpeedAndTheComputeTypeFollowTheVehicleAndTheAirDistance)
{
    const LegCase& c = GetParam();
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture("A->-B------C->-D");
    picture.metresPerColumn = c.metresPerColumn;
    LoadPicture(picture);
    m_provider.emplace(RoutingMaps());
    Routing::CRoutingSettings routing = RoutingTest::CarSettings();
    routing.m_eVehicle = c.vehicle;
    routing.m_eRouteComputeType = c.type;
    m_settings = Routing::CRouteComputeSettings(routing);

    const auto search = SearchBetween("AB", "CD");
    EXPECT_EQ(search->Logic().m_nCostScale, c.costScale);
    EXPECT_EQ(m_settings.m_routingSettings.m_eRouteComputeType, c.searchedType);
    if (c.costScale == 65'000)
    {
        EXPECT_EQ(m_settings.m_arrSpeedChange, (std::array<float, 6>{1.0f, 0.96f, 0.91f, 0.88f, 0.8f, 0.7f}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Legs, LegSettingsTest,
    ::testing::Values(LegCase{Routing::CarBasic, 1'000, Routing::Shortest, 65'000, Routing::Shortest},   // 6 km
                      LegCase{Routing::CarBasic, 10'000, Routing::Shortest, 95'000, Routing::Shortest},  // 60 km
                      LegCase{Routing::CarBasic, 100'000, Routing::Shortest, 95'000, Routing::Fastest},  // 600 km
                      LegCase{Routing::CarBasic, 100'000, Routing::Economic, 95'000, Routing::Economic},
                      LegCase{Routing::Pedestrian, 1'000, Routing::Shortest, 4'500, Routing::Shortest},
                      LegCase{Routing::Bicycle, 1'000, Routing::Shortest, 35'000, Routing::Shortest}));
}  // namespace
