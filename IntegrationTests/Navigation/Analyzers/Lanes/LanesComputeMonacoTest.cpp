// The lane computation along routes of the built maps. The "monaco-guidance" map carries arrowed lanes on the A8
// east of where the extract's A8 begins, where the motorway's three lanes part at exit 56 and again at exit 57; its
// through lanes keep their numbers from road to road, and past each exit a new exit lane begins beside lane 2:
//
//   A8 west ===(lanes 3 2 1)===> exit 56 ===(lanes 3 2 1)===> exit 57 ===(3 lanes)===> A8 east
//                                    \\==(lane 1)==> exit road   \\==(lane 1)==> exit road    lane 1 the rightmost
//
// The default map has no lane records, so there the computation reads every junction once and shows nothing.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Lanes/LanePaths.h"
#include "Support/Lanes/LaneParts.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace
{
using Navigation::CRouteRoadData;
using Navigation::LanesAnalyzerCompute;

const Library::LONGPOSITION kA8West(734906, 4374413);   // where the extract's A8 begins
// Where exit 57's ramp comes into the roundabout beyond it: the route there leaves the A8 by the ramp.
const Library::LONGPOSITION kAfter57(738446, 4374715);

// The highlighted lanes of a road, 0 the rightmost.
std::set<size_t> Highlighted(const Navigation::CRoadData& road)
{
    std::set<size_t> lanes;
    for (size_t lane = 0; lane < road.m_lanes.size(); ++lane)
    {
        if (road.m_lanes[lane].IsHighlighted())
            lanes.insert(lane);
    }
    return lanes;
}

// A facade that fails one extended-road read, the nth from now on, as a map released in the middle of a read does.
class FailingRoadReads : public MapReader::CSDKMapReader
{
public:
    explicit FailingRoadReads(MapReader::CSDKMapReader& facade) : CSDKMapReader(facade.Manager()) {}

    Library::CFuture<MapReader::IRoadExtended::Ptr> GetExtendedRoad(const MapReader::CObjectId& roadId) override
    {
        if (m_failIn > 0 && --m_failIn == 0)
            return Library::MakeExceptionalFuture<MapReader::IRoadExtended::Ptr>(
                std::make_exception_ptr(std::runtime_error("the map was released")));
        return CSDKMapReader::GetExtendedRoad(roadId);
    }
    using CSDKMapReader::GetExtendedRoad;

    int m_failIn = 0;
};

class LanesComputeMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    std::shared_ptr<Position::ITrajectory> Along(const std::vector<Library::LONGPOSITION>& stops)
    {
        const std::shared_ptr<Routing::IRoute> route = CarRoute(stops);
        if (!route)
            return nullptr;
        return TakeInTime(Trajectories().Create(Position::Trajectory::Policy::Whole,
                                                std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
    }

    // The vehicle at distance along a copy of the trajectory, as each analyzer run gets its own.
    static std::shared_ptr<Position::ITrajectory> At(const Position::ITrajectory& trajectory, double distance)
    {
        std::shared_ptr<Position::ITrajectory> copy = trajectory.Clone();
        copy->SetPosition(units::length::meter_t(distance));
        return copy;
    }

    struct Found
    {
        double distance = -1;
        std::vector<CRouteRoadData> roads;
        LanesAnalyzerCompute::LanesVector parts;  // as read, before the phases
    };

    // Drives the trajectory in 10 m steps, reading as the computation does, up to the first junction that makes a
    // result; its parts are kept as read.
    Found FirstResult(const Position::ITrajectory& trajectory)
    {
        LanesAnalyzerCompute compute(&Facade(), m_manager.get());
        LanesAnalyzerCompute::LanesVector parts;
        for (double distance = 0; distance < trajectory.Clone()->Length().value(); distance += 10)
        {
            std::shared_ptr<Position::ITrajectory> vehicle = At(trajectory, distance);
            const int32_t count = compute._ReadData(vehicle, parts);
            if (count <= 0)
                continue;
            Found found{distance, {}, MorvaTest::CopyLaneParts({parts.begin(), parts.begin() + count})};
            compute.ComputeFromParts(MorvaTest::CopyLaneParts(found.parts), found.roads);
            return found;
        }
        return {};
    }

    // The route road with its leaving roads: the one before the junction where the lanes part.
    static const CRouteRoadData* PartingRoad(const std::vector<CRouteRoadData>& roads)
    {
        for (const CRouteRoadData& road : roads)
        {
            if (road.m_lanes.size() == 3 && !road.m_leavingRoads.empty())
                return &road;
        }
        return nullptr;
    }

    // The highlight of the parts against every lane path over them, strict and relaxed.
    void ExpectTheHighlightOfEveryLanePath(const LanesAnalyzerCompute::LanesVector& parts)
    {
        LanesAnalyzerCompute compute(&Facade(), m_manager.get());
        LanesAnalyzerCompute::LanesVector copy = MorvaTest::CopyLaneParts(parts);
        std::vector<CRouteRoadData> prepared;
        ASSERT_TRUE(compute.PrepareRoads(copy, prepared));
        for (auto& r : prepared)
        {
            printf("route:");
            for (bool b : r.m_routeLanes)
                printf(" %d", b);
            printf(" conn:");
            for (auto& row : r.m_lanesConnectivity)
            {
                printf(" [");
                for (bool b : row)
                    printf("%d", (int)b);
                printf("]");
            }
            printf(" w %lld\n", (long long)r.m_nLengthWeight);
        }
        for (const bool relaxed : {false, true})
        {
            std::vector<CRouteRoadData> roads = prepared;
            compute._FillHighlight(roads, relaxed);
            const MorvaTest::LanePathHighlight expected = MorvaTest::EnumerateLanePaths(prepared, relaxed);
            EXPECT_GT(expected.paths, 0u);
            EXPECT_TRUE(expected.Admits(roads)) << (relaxed ? "relaxed" : "strict");
        }
    }
};

class LanesComputeGuidanceMap : public LanesComputeMonaco
{
protected:
    std::filesystem::path MapsFolder() const override { return MorvaTest::GuidanceMapsFolder(); }

    // The road that lane 3 of the part's from-road leads into: on past exit 57, the motorway.
    static MapReader::CObjectId IntoFromLane3(const Navigation::CLanesAnalyzedPart& part)
    {
        MapReader::CObjectId into = MapReader::CreateEmptyId(MapReader::EIdType::Road);
        CLanesConectivity sets = part.m_roads[static_cast<size_t>(part.m_fromIndex)]->m_conectivity;
        for (uint32_t set = 0; set < sets.GetConectivityCount(); ++set)
        {
            const CConectedArray& connection = sets.GetConnectivity(set);
            for (uint32_t pair = 0; pair < connection.GetCLanesCount(); ++pair)
            {
                if (connection.GetFromRoadIndex(pair) == 3)
                    into = connection.GetIdAt(0);
            }
        }
        return into;
    }
};

// The parts read along the A8 up to the road between exits 56 and 57, as a route that ends on that road, or goes on
// along the motorway past exit 57, would read them. The through lanes 2 and 3 are highlighted on both roads. With
// the lanes of the way's next road lined up on the right, lane 2 led into exit 57's lane, and the road between the
// exits was highlighted on lanes 1 and 2.
TEST_F(LanesComputeGuidanceMap, AtTheExitTheLanesThatStayOnTheMotorwayAreHighlightedAndTheExitLaneNot)
{
    const std::shared_ptr<Position::ITrajectory> along = Along({kA8West, kAfter57});
    ASSERT_NE(along, nullptr);
    const Found through = FirstResult(*along);
    ASSERT_GE(through.parts.size(), 2u);
    for (const bool past57 : {false, true})
    {
        SCOPED_TRACE(past57 ? "on past exit 57" : "ending before exit 57");
        LanesAnalyzerCompute::LanesVector parts = MorvaTest::CopyLaneParts({through.parts[0], through.parts[1]});
        Navigation::CLanesAnalyzedPart& at57 = *parts[1];
        const MapReader::CObjectId motorway = IntoFromLane3(at57);
        ASSERT_NE(motorway, at57.m_toId) << "the route itself takes exit 57";
        at57.m_toId = past57 ? motorway : MapReader::CreateEmptyId(MapReader::EIdType::Road);
        at57.m_toIndex = -1;
        for (size_t road = 0; past57 && road < at57.m_roads.size(); ++road)
        {
            if (at57.m_roads[road]->m_road->GetId() == motorway)
                at57.m_toIndex = static_cast<int32_t>(road);
        }
        ASSERT_EQ(at57.m_toIndex >= 0, past57);

        std::vector<CRouteRoadData> roads;
        LanesAnalyzerCompute(&Facade(), m_manager.get()).ComputeFromParts(MorvaTest::CopyLaneParts(parts), roads);
        ASSERT_EQ(roads.size(), 2u);
        const CRouteRoadData* parting = PartingRoad(roads);
        ASSERT_EQ(parting, &roads[0]);
        EXPECT_EQ(Highlighted(*parting), (std::set<size_t>{1, 2}));
        ASSERT_EQ(parting->m_leavingRoads.size(), 1u);
        EXPECT_EQ(parting->m_leavingRoads[0].m_lanes.size(), 1u);
        EXPECT_TRUE(Highlighted(parting->m_leavingRoads[0]).empty());
        EXPECT_EQ(roads[1].m_nConnectedLanesOffset, 0) << "the through lanes keep their numbers";
        EXPECT_EQ(Highlighted(roads[1]), (std::set<size_t>{1, 2}));
        ExpectTheHighlightOfEveryLanePath(parts);
    }
}

// The route to the toll booth leaves by exit 57: past exit 56 it keeps to lane 2, beside the exit lane that begins
// there, and takes that lane to the exit.
TEST_F(LanesComputeGuidanceMap, ToExit57TheLaneBesideItsExitLaneIsHighlightedAtExit56)
{
    const std::shared_ptr<Position::ITrajectory> along = Along({kA8West, kAfter57});
    ASSERT_NE(along, nullptr);
    const Found found = FirstResult(*along);
    ASSERT_EQ(found.roads.size(), 3u);
    EXPECT_EQ(Highlighted(found.roads[0]), (std::set<size_t>{1}));
    EXPECT_EQ(Highlighted(found.roads[1]), (std::set<size_t>{0}));
    ExpectTheHighlightOfEveryLanePath(found.parts);
}

TEST_F(LanesComputeGuidanceMap, OnARouteThatTakesTheExitOnlyTheRightmostLaneIsHighlighted)
{
    const std::shared_ptr<Position::ITrajectory> along = Along({kA8West, kAfter57});
    ASSERT_NE(along, nullptr);
    const Found motorway = FirstResult(*along);
    const CRouteRoadData* parting = PartingRoad(motorway.roads);
    ASSERT_NE(parting, nullptr);
    ASSERT_EQ(parting->m_leavingRoads.size(), 1u);
    // The exit road's far end, in the direction the route would drive it.
    const Library::LONGPOSITION exitEnd = parting->m_leavingRoads[0].m_geometry.back();

    const std::shared_ptr<Position::ITrajectory> exiting = Along({kA8West, exitEnd});
    ASSERT_NE(exiting, nullptr);
    const Found found = FirstResult(*exiting);
    const CRouteRoadData* road = PartingRoad(found.roads);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->m_id, parting->m_id);
    EXPECT_EQ(road->m_toId, parting->m_leavingRoads[0].m_id) << "the route takes the exit";
    ASSERT_EQ(road->m_leavingRoads.size(), 1u);
    EXPECT_EQ(road->m_leavingRoads[0].m_id, parting->m_toId) << "the motorway leaves the route";
    EXPECT_EQ(Highlighted(*road), (std::set<size_t>{0}));
    ExpectTheHighlightOfEveryLanePath(found.parts);
}

// The driver itself: the result appears ahead of the junction and is kept while the vehicle has not passed it.
TEST_F(LanesComputeGuidanceMap, TheResultAppearsAheadOfTheJunctionAndStaysWhileItIsAhead)
{
    const std::shared_ptr<Position::ITrajectory> trajectory = Along({kA8West, kAfter57});
    ASSERT_NE(trajectory, nullptr);
    const Found expected = FirstResult(*trajectory);
    ASSERT_FALSE(expected.roads.empty());

    LanesAnalyzerCompute compute(&Facade(), m_manager.get());
    std::vector<CRouteRoadData> roads;
    for (double distance = 0; distance <= expected.distance; distance += 10)
    {
        std::shared_ptr<Position::ITrajectory> vehicle = At(*trajectory, distance);
        compute.Compute(vehicle, roads);
    }
    ASSERT_EQ(roads.size(), expected.roads.size());
    for (size_t k = 0; k < roads.size(); ++k)
        EXPECT_EQ(Highlighted(roads[k]), Highlighted(expected.roads[k]));
    const double junction = PartingRoad(roads)->m_dRouteStartDistance.value();
    std::vector<CRouteRoadData> later;
    std::shared_ptr<Position::ITrajectory> before = At(*trajectory, junction);
    compute.Compute(before, later);
    EXPECT_EQ(later.size(), roads.size()) << "kept while the junction is ahead";

    std::set<MapReader::CObjectId> read;
    for (const auto& part : compute.Parts())
        EXPECT_TRUE(read.insert(part->m_fromId).second) << part->m_fromId << " read twice";
}

// A read that fails in the middle of a junction ends the run with its error; the next run reads that junction
// again, once, and comes to the same lanes as a computation that never failed.
TEST_F(LanesComputeGuidanceMap, AJunctionWhoseReadFailedIsReadAgainOnceByTheNextRun)
{
    const std::shared_ptr<Position::ITrajectory> trajectory = Along({kA8West, kAfter57});
    ASSERT_NE(trajectory, nullptr);
    const Found expected = FirstResult(*trajectory);
    ASSERT_FALSE(expected.roads.empty());

    FailingRoadReads reader(Facade());
    LanesAnalyzerCompute compute(&reader, m_manager.get());
    std::vector<CRouteRoadData> roads;
    int failures = 0;
    for (const int failIn : {2, 0})  // the second road of the first junction fails, then nothing does
    {
        reader.m_failIn = failIn;
        std::shared_ptr<Position::ITrajectory> vehicle = At(*trajectory, expected.distance);
        try
        {
            compute.Compute(vehicle, roads);
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "the map was released");
            ++failures;
        }
    }
    EXPECT_EQ(failures, 1);
    std::set<MapReader::CObjectId> read;
    for (const auto& part : compute.Parts())
        EXPECT_TRUE(read.insert(part->m_fromId).second) << part->m_fromId << " read twice";
    ASSERT_EQ(roads.size(), expected.roads.size());
    for (size_t k = 0; k < roads.size(); ++k)
        EXPECT_EQ(Highlighted(roads[k]), Highlighted(expected.roads[k]));
}

TEST_F(LanesComputeMonaco, ACrossTheDefaultMapNoLanesAreShownAndEveryRoadIsReadOnce)
{
    const std::shared_ptr<Position::ITrajectory> trajectory =
        Along({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(trajectory, nullptr);
    LanesAnalyzerCompute compute(&Facade(), m_manager.get());
    std::set<MapReader::CObjectId> read;
    for (double distance = 0; distance < trajectory->Clone()->Length().value(); distance += 25)
    {
        std::shared_ptr<Position::ITrajectory> vehicle = At(*trajectory, distance);
        std::vector<CRouteRoadData> roads;
        compute.Compute(vehicle, roads);
        EXPECT_TRUE(roads.empty()) << "at " << distance << " m";
        for (const auto& part : compute.Parts())
            read.insert(part->m_fromId);
    }
    EXPECT_GT(read.size(), 20u) << "the junctions along the route were read";
    std::set<MapReader::CObjectId> held;
    for (const auto& part : compute.Parts())
        EXPECT_TRUE(held.insert(part->m_fromId).second) << part->m_fromId << " read twice";
}
}  // namespace
