// The guidance walks on the built Monaco, each beside its baseline in the same run:
//
//   BM_HighwayExitSearch     the exit walk of the A8 trajectory west of Monaco, its signs read
//   BM_PlainRoadWalk         a walk of the same trajectory road by road reading each road's attributes (baseline)
//   BM_SignpostWalk          the signpost walk of the A8 trajectory down exit 56, each road's signs read and paired
//                            with the roads ahead, records made
//   BM_SignpostReads         the same reads of each road's signs along the same trajectory, unpaired (baseline)
//   BM_PoiReachability       the reachability task over every POI within a kilometre of the route across Monaco:
//                            snapping, both graph walks, names; counter kept, the POIs reachable
//   BM_PoiCorridor           brute force over the same POIs: those within 2 km of a point of the route (baseline)

#include "MonacoRoots.h"

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveRun.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitSearch.h"
#include "Navigation/Source/Analyzers/NaviSign/CNaviSignTask.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CAnalyzePoisTask.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using NavigationBenchmark::MonacoRoots;
using NavigationBenchmark::RequireRoute;
using NavigationBenchmark::TrajectoryAlong;
using NavigationBenchmark::TrajectoryOf;
using NavigationBenchmark::Walked;

// Places are longitude first, then latitude, in hundred-thousandths of a degree: (742790, 4373960)
// is 7.42790 east, 43.73960 north. Swapping the two would put a stop far from the built map, and
// RequireRoute would then throw.
const Library::LONGPOSITION kA8West(734906, 4374413);
const Library::LONGPOSITION kAfter57(737831, 4374367);
const Library::LONGPOSITION kDownExit56(736945, 4374425);  // the end of the A 500 ramp
const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kStadium(741600, 4372800);

// The route and its trajectory are made before the loop, so the measure holds only the search's
// construction, its update and the copy of the walk.
void BM_HighwayExitSearch(benchmark::State& state)
{
    // Declared before the run on purpose: the engine then starts with the maps already in place
    // and, as locals are destroyed in reverse order, is gone before the file roots are taken down.
    const MonacoRoots roots;
    CDriveRun run({});
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf(run, {kA8West, kAfter57});
    for (auto _ : state)
    {
        // Each pass gets a copy set back to metre 0, because a walk moves as it is read. Sharing
        // one would leave the second pass starting where the first had stopped.
        Navigation::CHighwayExitSearch search(Walked(*trajectory), run.Engine().Context().MapReader());
        search.Update();
        benchmark::DoNotOptimize(search.Current().size());
    }
}
BENCHMARK(BM_HighwayExitSearch)->Unit(benchmark::kMicrosecond);

// Uses the same stops as BM_HighwayExitSearch, so that the two times compare over the same
// stretch. Keep the stops of both equal when changing either.
void BM_PlainRoadWalk(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf(run, {kA8West, kAfter57});
    for (auto _ : state)
    {
        const std::shared_ptr<Position::ITrajectory> walk = Walked(*trajectory);
        uint32_t motorways = 0;
        while (walk->NextRoad())
            motorways += walk->CurrentRoad()->GetAttribute().GetAttribute(MapReader::ControlledAccess);
        // The sum serves only to keep the attribute reads from being optimised away; it is not
        // reported.
        benchmark::DoNotOptimize(motorways);
    }
}
BENCHMARK(BM_PlainRoadWalk)->Unit(benchmark::kMicrosecond);

// The task needs a trace of the route beside the trajectory, so the route is computed by itself
// here and the trajectory laid along that same route, where TrajectoryOf would hand back the
// trajectory alone.
void BM_SignpostWalk(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    const std::shared_ptr<Routing::IRoute> route = RequireRoute(run, {kA8West, kDownExit56});
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryAlong(run, route);
    size_t signs = 0;
    for (auto _ : state)
    {
        Navigation::CNaviSignTask task(Walked(*trajectory), std::make_shared<Routing::CRouteTrace>(route, 0, 0),
                                       run.Engine().Context().MapReader());
        Navigation::CNaviSignTask::Signs found;
        task.UpdateSigns(found);
        // Assigned, not added up, so the counter is the count of the last pass however many
        // iterations the library chooses.
        signs = found.size();
    }
    state.counters["signs"] = static_cast<double>(signs);
}
BENCHMARK(BM_SignpostWalk)->Unit(benchmark::kMicrosecond);

// The signposts counter adds up the raw signs on each road, while BM_SignpostWalk counts the
// records its task made, so the two numbers need not agree.
void BM_SignpostReads(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf(run, {kA8West, kDownExit56});
    MapReader::ISDKMapReader& reader = run.Engine().Context().MapReader();
    size_t signs = 0;
    for (auto _ : state)
    {
        signs = 0;
        const std::shared_ptr<Position::ITrajectory> walk = Walked(*trajectory);
        // Starts from the current road, so the first road is read before the walk moves on; a null
        // road ends it.
        for (auto road = walk->CurrentRoad(); road; road = walk->NextRoad())
        {
            const std::shared_ptr<MapReader::IRoadExtended> extended = reader.GetExtendedRoad(road).GetValue();
            // A road with no extended data, or with no signs, adds zero and the walk goes on.
            const auto read = extended ? extended->GetSigns().GetValue() : nullptr;
            signs += read ? read->GetCount() : 0;
        }
    }
    state.counters["signposts"] = static_cast<double>(signs);
}
BENCHMARK(BM_SignpostReads)->Unit(benchmark::kMicrosecond);

// The POIs within a kilometre of the route's box, and the route's points.
struct Corridor
{
    Navigation::CAnalyzePoisTask::Candidates candidates;
    std::vector<Library::LONGPOSITION> route;
};

// Walks a copy of the trajectory point by point, so the caller's own position stays put, then asks
// the map for the POIs around the box of those points. Both POI benchmarks call it outside their
// timed loops.
Corridor CorridorOf(CDriveRun& run, Position::ITrajectory& trajectory)
{
    Corridor corridor;
    const std::shared_ptr<Position::ITrajectory> walk = Walked(trajectory);
    Library::LONGRECT box = Library::LONGRECT::Invalid;
    do
    {
        const Library::LONGPOSITION at = walk->CurrentPosition().l();
        corridor.route.push_back(at);
        // The first point replaces the invalid box with one of no size, and later points widen it:
        // (10, 5) then (4, 9) gives 4 to 10 across and 5 to 9 up.
        box = box.IsValid() ? box : Library::LONGRECT(at.lX, at.lY, at.lX, at.lY);
        box.Grow(Library::LONGRECT(at.lX, at.lY, at.lX, at.lY));
    } while (walk->NextPoint());
    // The margin is put around the box and not the line of the route, so on a bending route a POI
    // in a corner of the box can be a candidate though it lies more than a kilometre from every
    // point.
    box.GrowByDistance(1000);
    MapReader::ISDKMapReader::PoiTiles tiles =
        run.Engine().Context().MapReader().GetPois(box, MapReader::Lod::FromNew(0)).GetValue();
    // A null enumerator, here or for the POIs of a tile, counts as an empty one, so an area
    // without POIs gives an empty candidate list and no failure.
    while (const MapReader::IPoiTile::Ptr tile = tiles ? tiles->GetNext() : nullptr)
    {
        Root::Enumerator<MapReader::IPoi::Ptr> pois = tile->GetData({MapReader::EPoiType::Unknown}).GetValue();
        while (const MapReader::IPoi::Ptr poi = pois ? pois->GetNext() : nullptr)
            corridor.candidates.push_back(std::make_shared<Navigation::CPoiQuickInfo>(
                poi->GetPosition(), poi->GetCategory(), poi->GetGroup(), poi->GetMapIso(), poi->GetId()));
    }
    return corridor;
}

void BM_PoiReachability(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf(run, {kStadium, kCasino});
    const Corridor corridor = CorridorOf(run, *trajectory);
    Library::IExecutor& pool = run.Engine().Context().CommonPool();
    const Navigation::CAnalyzePoisTask::World world{*run.Engine().Context().Search().GetReverseGeocoder(),
                                                    run.Engine().Context().MapReader(), pool, pool};
    size_t kept = 0;
    // Waits for the task's result inside the loop, so the work it hands to the pool is part of the
    // time.
    for (auto _ : state)
        kept = Navigation::CAnalyzePoisTask::CreateTask(corridor.candidates, trajectory, 0.0, world).GetValue().size();
    state.counters["pois"] = static_cast<double>(corridor.candidates.size());
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_PoiReachability)->Unit(benchmark::kMillisecond)->Iterations(5);

// Distance is measured straight to the route's points, with no regard to roads, so its kept count
// may differ from that of BM_PoiReachability over the same candidates.
void BM_PoiCorridor(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf(run, {kStadium, kCasino});
    const Corridor corridor = CorridorOf(run, *trajectory);
    size_t kept = 0;
    for (auto _ : state)
    {
        kept = 0;
        for (const auto& candidate : corridor.candidates)
        {
            for (const Library::LONGPOSITION& point : corridor.route)
            {
                if (Library::Geometry::EuclideanDistance(point, candidate->GetPosition()) <= 2000.0)
                {
                    ++kept;
                    // One near point is enough, so a POI counts once at most. The cost depends on
                    // where it lies: with 300 points, a POI near the third takes 3 measurements,
                    // one out of reach takes all 300.
                    break;
                }
            }
        }
    }
    state.counters["pois"] = static_cast<double>(corridor.candidates.size());
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_PoiCorridor)->Unit(benchmark::kMicrosecond);
}  // namespace
