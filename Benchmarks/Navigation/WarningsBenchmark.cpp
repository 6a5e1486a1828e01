// The searches of the warnings ahead on the built Monaco, each beside its baseline of the same run, on trajectories of
// routes across the extract: from Avenue Paul Doumer to the west end of the Moyenne Corniche (limits, cameras) and
// along Chemin des Pins, over its level crossing, then to Avenue Paul Doumer (crossings). The searches that start along the way
// take turns among starts 250 m apart.
//
//   BM_SpeedLimitLookup          the speed-limit lookup: the road's limit in time and the next different one ahead
//   BM_SpeedLimitAttributeAlone  the limit attribute alone of the same roads (a baseline); counter roads per lookup
//   BM_CamerasOnTrajectory       the cameras along the whole trajectory: the rectangle walk, its reads and the match
//   BM_CamerasBruteForce         the cameras of the route's box read at once and each projected on every segment of
//                                the trajectory (a baseline); counter cameras matched, for both
//   BM_NearestCrossing           the level crossing within 1000 m, the crossing points of the map about the route given
//   BM_CrossingHashSet           the same walk looking each point up in a hash set of those points (a baseline);
//                                counter found, the share of searches that found one, for both
//   BM_DangerTurnSearch          the dangerous-turn search from the vehicle at 20 m/s, from the west end of the A8 to
//                                Avenue Paul Doumer
//   BM_ThreePointScan            the same stretch ahead (15 s at the speed) scanned three points at a time for a
//                                bend too tight for the speed (a baseline); counter found, for both

#include "Navigation/MonacoRoots.h"

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveRun.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/Brunnel.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"
#include "Navigation/Source/Analyzers/Radar/RadarSearch.h"
#include "Navigation/Source/Analyzers/Railway/CRailwayAnalyzer.h"
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitTask.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Base/CSingleton.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using NavigationBenchmark::MonacoRoots;
using NavigationBenchmark::RequireTrajectory;
using Trajectory = std::shared_ptr<Position::ITrajectory>;

const Library::LONGPOSITION kA8West(734906, 4374413);
const Library::LONGPOSITION kPaulDoumerEast(747433, 4375724);
const Library::LONGPOSITION kMoyenneCornicheWest(734930, 4372650);
const Library::LONGPOSITION kCheminDesPinsWest(735634, 4372226);
const Library::LONGPOSITION kCheminDesPinsEast(735804, 4372227);

constexpr double kStartSpacing = 250.0;  // m between the starts of the speed-limit lookups
constexpr double kCameraMetres = 40.0;   // the farthest a camera lies from the segment it is matched to
constexpr float kCameraDegrees = 45.0f;  // the most a one-way camera's heading differs from its segment's
constexpr double kCrossingMetres = 1000.0;

// The engine over the built Monaco and the trajectory of a route, made once for a benchmark.
class RouteTrajectory
{
public:
    explicit RouteTrajectory(const std::vector<Library::LONGPOSITION>& stops)
    {
        m_trajectory = RequireTrajectory(m_run, stops);
        m_cursor = m_trajectory->Clone();
    }

    // The benchmark's own copy, its cursor at metres from the start; the caller may move it until the next call.
    Trajectory At(double metres)
    {
        m_cursor->SetPosition(units::length::meter_t(metres));
        return m_cursor;
    }
    double Length() const { return m_trajectory->Length().value(); }
    MapReader::ISDKMapReader& Reader() { return m_run.Engine().Context().MapReader(); }
    MapReader::IMapManager& Maps() { return m_run.Engine().Context().Maps(); }
    Library::IExecutor& Pool() { return m_run.Engine().Context().CommonPool(); }

    // Every point of the trajectory, in order.
    std::vector<Library::DOUBLEPOSITION> Points()
    {
        const Trajectory walk = m_trajectory->Clone();
        walk->SetPosition(units::length::meter_t(0.0));
        std::vector<Library::DOUBLEPOSITION> points{walk->CurrentPosition()};
        while (walk->NextPoint())
            points.push_back(walk->CurrentPosition());
        return points;
    }

private:
    CDriveRun m_run{{}};
    Trajectory m_trajectory;
    Trajectory m_cursor;
};

std::vector<double> Starts(RouteTrajectory& route)
{
    std::vector<double> starts;
    for (double at = 0.0; at < route.Length(); at += kStartSpacing)
        starts.push_back(at);
    return starts;
}

void BM_SpeedLimitLookup(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kPaulDoumerEast, kMoyenneCornicheWest});
    const Navigation::CSpeedLimitTask::SpeedLimitMaps maps{route.Reader(), route.Maps(), route.Pool()};
    const std::vector<double> starts = Starts(route);
    size_t next = 0;
    for (auto _ : state)
    {
        Library::CFuture<Navigation::CSpeedLimitTask::Info> lookup = Navigation::CSpeedLimitTask::UpdateSpeedLimit(
            maps, route.At(starts[next++ % starts.size()]), Library::SpeedT<double>(15.0));
        lookup.Wait();
        benchmark::DoNotOptimize(lookup.GetValue());
    }
}
BENCHMARK(BM_SpeedLimitLookup)->Unit(benchmark::kMicrosecond);

// The roads the lookup reads: the one at the cursor, then each next one within the look-ahead of its kind up to the
// first of a different limit.
void BM_SpeedLimitAttributeAlone(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kPaulDoumerEast, kMoyenneCornicheWest});
    const Navigation::CWarningSettings& settings = Root::CSingleton<Navigation::CWarningSettings>::ref();
    const std::vector<double> starts = Starts(route);
    size_t next = 0;
    double roads = 0.0;
    for (auto _ : state)
    {
        const Trajectory trajectory = route.At(starts[next++ % starts.size()]);
        const Position::ITrajectory::Road road = trajectory->CurrentRoad();
        if (!road)
            continue;
        const uint32_t limit = road->GetAttribute().GetAttribute(MapReader::SpeedRestriction);
        const double start = trajectory->DistanceFromStart().value();
        ++roads;
        while (trajectory->NextRoad())
        {
            const MapReader::CRoadFerryAttribute& attributes = trajectory->CurrentRoad()->GetAttribute();
            const double range = attributes.GetAttribute(MapReader::Urban) != 0
                                     ? settings.m_speedLimitDistanceInCity.load()
                                     : settings.m_speedLimitDistance.load();
            if (trajectory->DistanceFromStart().value() - start >= range)
                break;
            ++roads;
            if (attributes.GetAttribute(MapReader::SpeedRestriction) != limit)
                break;
        }
        benchmark::DoNotOptimize(roads);
    }
    state.counters["roads"] = roads / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpeedLimitAttributeAlone)->Unit(benchmark::kMicrosecond);

void BM_CamerasOnTrajectory(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kPaulDoumerEast, kMoyenneCornicheWest});
    const Navigation::CameraSearch search{route.Reader(), route.Pool()};
    size_t cameras = 0;
    for (auto _ : state)
    {
        Library::CFuture<std::vector<Navigation::CRadarInfo>> found =
            Navigation::RadarOnRoute::GetCamerasOnTrajectory(search, route.At(0.0), route.Length());
        found.Wait();
        cameras = found.GetValue().size();
    }
    state.counters["cameras"] = static_cast<double>(cameras);
}
BENCHMARK(BM_CamerasOnTrajectory)->Unit(benchmark::kMicrosecond);

// Whether the camera lies within 40 m of a segment of the polyline that runs its way, projected on every one.
bool OnPolyline(const MapReader::CSpeedCamera& camera, const std::vector<Library::DOUBLEPOSITION>& points)
{
    const Library::DOUBLEPOSITION position = camera.GetPosition().d();
    const bool bothWays = !camera.GetHeading().IsValid() || camera.IsBothWays();
    for (size_t i = 1; i < points.size(); ++i)
    {
        const Library::Geometry::LineProjection projection =
            Library::Geometry::LineProject(points[i - 1], points[i], position);
        if (projection.t < 0.0 || projection.t > 1.0 || !(projection.distance < kCameraMetres))
            continue;
        if (bothWays || std::fabs(camera.GetHeading() - points[i - 1].GetHeading(points[i])) < kCameraDegrees)
            return true;
    }
    return false;
}

void BM_CamerasBruteForce(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kPaulDoumerEast, kMoyenneCornicheWest});
    const std::vector<Library::DOUBLEPOSITION> points = route.Points();
    Library::LONGRECT box(points.front().l().lX, points.front().l().lY, points.front().l().lX, points.front().l().lY);
    for (const Library::DOUBLEPOSITION& point : points)
        box.Grow(point.l().lX, point.l().lY);
    // 40 m and more each way: 1e-5 degree units.
    constexpr int32_t kMargin = 1000;
    box = Library::LONGRECT(box.lLeft - kMargin, box.lTop + kMargin, box.lRight + kMargin, box.lBottom - kMargin);
    size_t cameras = 0;
    for (auto _ : state)
    {
        Library::CFuture<std::vector<MapReader::CSpeedCamera>> read = route.Reader().GetSpeedCameras(box);
        read.Wait();
        cameras = 0;
        for (const MapReader::CSpeedCamera& camera : read.GetValue())
            cameras += OnPolyline(camera, points) ? 1 : 0;
    }
    state.counters["cameras"] = static_cast<double>(cameras);
}
BENCHMARK(BM_CamerasBruteForce)->Unit(benchmark::kMicrosecond);

// Every point of the railway-crossing brunnels of the map about the route.
std::vector<Library::LONGPOSITION> CrossingPoints(RouteTrajectory& route)
{
    const Library::LONGRECT area = Navigation::CRailwayAnalyzer::SearchArea(*route.At(0.0), route.Length());
    Library::CFuture<Root::Enumerator<MapReader::IBrunnelTile::Ptr>> found =
        route.Reader().GetBrunnels(area, MapReader::Lod::FromLegacyCountry(2));
    found.Wait();
    std::vector<Library::LONGPOSITION> points;
    const Root::Enumerator<MapReader::IBrunnelTile::Ptr> tiles = found.GetValue();
    for (MapReader::IBrunnelTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        Library::CFuture<MapReader::IBrunnelTile::Enumerator> read = tile->GetData();
        read.Wait();
        const MapReader::IBrunnelTile::Enumerator brunnels = read.GetValue();
        for (MapReader::IBrunnel::Ptr brunnel = brunnels ? brunnels->GetNext() : nullptr; brunnel;
             brunnel = brunnels->GetNext())
        {
            if (brunnel->IsRailwayCrossing())
                points.insert(points.end(), brunnel->GetPoints().begin(), brunnel->GetPoints().end());
        }
    }
    if (points.empty())
        throw std::runtime_error("no level crossing about the route");
    return points;
}

void BM_NearestCrossing(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kCheminDesPinsWest, kCheminDesPinsEast, kPaulDoumerEast});
    const std::vector<Library::LONGPOSITION> crossings = CrossingPoints(route);
    const std::vector<double> starts = Starts(route);
    size_t next = 0;
    double found = 0.0;
    for (auto _ : state)
    {
        const Navigation::CRailwayInfo crossing = Navigation::CRailwayAnalyzer::NearestCrossing(
            *route.At(starts[next++ % starts.size()]), kCrossingMetres, crossings);
        found += crossing.m_position.IsValid() ? 1.0 : 0.0;
    }
    state.counters["found"] = found / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NearestCrossing)->Unit(benchmark::kMicrosecond);

struct PositionHash
{
    size_t operator()(const Library::LONGPOSITION& position) const
    {
        return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(position.lX)) << 32) |
                                     static_cast<uint32_t>(position.lY));
    }
};

void BM_CrossingHashSet(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kCheminDesPinsWest, kCheminDesPinsEast, kPaulDoumerEast});
    const std::vector<Library::LONGPOSITION> points = CrossingPoints(route);
    const std::unordered_set<Library::LONGPOSITION, PositionHash> crossings(points.begin(), points.end());
    const std::vector<double> starts = Starts(route);
    size_t next = 0;
    double found = 0.0;
    for (auto _ : state)
    {
        const Trajectory trajectory = route.At(starts[next++ % starts.size()]);
        for (const double start = trajectory->DistanceFromStart().value();;)
        {
            const Position::ITrajectory::Road road = trajectory->CurrentRoad();
            if (trajectory->DistanceFromStart().value() - start >= kCrossingMetres || !road)
                break;
            if (road->GetAttribute().GetAttribute(MapReader::ControlledAccess) == 0 &&
                crossings.count(trajectory->CurrentPosition().l()) != 0)
            {
                ++found;
                break;
            }
            if (!trajectory->NextPoint())
                break;
        }
    }
    state.counters["found"] = found / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CrossingHashSet)->Unit(benchmark::kMicrosecond);

constexpr double kTurnSpeed = 20.0;  // m/s

void BM_DangerTurnSearch(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kA8West, kPaulDoumerEast});
    const std::vector<double> starts = Starts(route);
    size_t next = 0;
    double found = 0.0;
    for (auto _ : state)
    {
        const Trajectory trajectory = route.At(starts[next++ % starts.size()])->Clone();
        Position::CLocationBundle fix;
        fix.m_raw.m_position = trajectory->CurrentPosition();
        fix.m_raw.m_speed = Library::SpeedT<double>(kTurnSpeed);
        Navigation::CDangerTurnTask task(trajectory, trajectory->Clone(), nullptr, fix);
        Navigation::CTurnInfo turn;
        found += task.GetDangerTurnInAdvance(turn) ? 1.0 : 0.0;
    }
    state.counters["found"] = found / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DangerTurnSearch)->Unit(benchmark::kMicrosecond);

// The radius of the circle through three points, in their units; infinite on a line.
double CircleRadius(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c)
{
    const double ab = Library::Geometry::EuclideanDistance(a, b);
    const double bc = Library::Geometry::EuclideanDistance(b, c);
    const double ca = Library::Geometry::EuclideanDistance(c, a);
    const double cross = std::fabs(double(b.lX - a.lX) * double(c.lY - a.lY) - double(b.lY - a.lY) * double(c.lX - a.lX));
    return cross > 0.0 ? ab * bc * ca / (2.0 * cross) : INFINITY;
}

void BM_ThreePointScan(benchmark::State& state)
{
    const MonacoRoots roots;
    RouteTrajectory route({kA8West, kPaulDoumerEast});
    const std::vector<double> starts = Starts(route);
    const double tightest = kTurnSpeed * kTurnSpeed / (Navigation::CDangerTurnTask::kDefaultFriction * 9.8);
    size_t next = 0;
    double found = 0.0;
    for (auto _ : state)
    {
        const Trajectory trajectory = route.At(starts[next++ % starts.size()])->Clone();
        const double end = trajectory->DistanceFromStart().value() + 15.0 * kTurnSpeed;
        Library::LONGPOSITION a = trajectory->CurrentPosition().l();
        if (!trajectory->NextPoint())
            continue;
        Library::LONGPOSITION b = trajectory->CurrentPosition().l();
        while (trajectory->DistanceFromStart().value() < end && trajectory->NextPoint())
        {
            const Library::LONGPOSITION c = trajectory->CurrentPosition().l();
            if (CircleRadius(a, b, c) < tightest)
            {
                found += 1.0;
                break;
            }
            a = b;
            b = c;
        }
    }
    state.counters["found"] = found / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThreePointScan)->Unit(benchmark::kMicrosecond);
}  // namespace
