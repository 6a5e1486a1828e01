#include "Map/BuiltTowns.h"
#include "Map/DrawCallsReplay.h"
#include "Map/MonacoMapView.h"

#include "Support/Engine/ComputedRoute.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "Map/Source/Map/Groups/World/Traffic/CTrafficGroup.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A frame of a town of each extract on a 480 by 320 view straight down from 300 m with a route through it, the
// vehicle on it 150 m before a junction, that junction's arrow and a jam along the route ahead, beside the renderer's
// replay of the same draw calls under the same camera: what the view and its route, arrow and traffic layers add to
// the engine's drawing of their draw calls ("engine_ms" apart from "in_gl_ms", as the roads frame reports them).
namespace
{
using BuiltTowns::Town;

constexpr Library::CSize kSize{480, 320};
// Monte-Carlo's route runs from the Fontvieille harbour round the roundabout east of the casino; the others from the
// town's centre halfway to the end of its pan.
const Library::LONGPOSITION kFontvieille(741950, 4373080);
const Library::LONGPOSITION kBeyondTheRoundabout(743000, 4374300);
// Metres along the route: the vehicle this far before the first junction whose arrow ends beyond kFirstArrowFrom,
// the jam from kJamBehind behind it to kJamAhead ahead.
constexpr double kBeforeTheJunction = 150.0;
constexpr double kFirstArrowFrom = 300.0;
constexpr double kJamBehind = 150.0;
constexpr double kJamAhead = 250.0;
// Below the skin's 500 m, above which the arrows fade out.
constexpr float kCameraDistance = 300.0f;

Library::LONGPOSITION Rounded(const Library::DOUBLEPOSITION& point)
{
    return {static_cast<int32_t>(std::lround(point.lX)), static_cast<int32_t>(std::lround(point.lY))};
}

Library::DOUBLEPOSITION Halfway(const Library::DOUBLEPOSITION& from, const Library::DOUBLEPOSITION& to)
{
    return {(from.lX + to.lX) / 2.0, (from.lY + to.lY) / 2.0};
}

Library::DOUBLEPOSITION Along(const std::shared_ptr<Routing::IRoute>& route, double metres)
{
    Routing::CRouteTrace trace(route, 0, 0);
    trace.ResetToStart();
    trace.MoveByDist(metres, false);
    return trace.GetPosition(false);
}

// A heavy jam along the route between the two distances, on its main roads, as the traffic module takes events.
std::shared_ptr<Traffic::CTrafficEntry> JamAlong(const std::shared_ptr<Routing::IRoute>& route, const char* country,
                                                 double from, double to)
{
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    entry->m_iso = Library::CIso(country);
    for (double metres = from; metres <= to; metres += 10.0)
        entry->m_vecPolyline.push_back(Rounded(Along(route, metres)));
    Library::LONGRECT bounds(entry->m_vecPolyline.front().lX, entry->m_vecPolyline.front().lY,
                             entry->m_vecPolyline.front().lX, entry->m_vecPolyline.front().lY);
    for (const Library::LONGPOSITION& point : entry->m_vecPolyline)
    {
        bounds.lLeft = std::min(bounds.lLeft, point.lX);
        bounds.lRight = std::max(bounds.lRight, point.lX);
        bounds.lBottom = std::min(bounds.lBottom, point.lY);
        bounds.lTop = std::max(bounds.lTop, point.lY);
    }
    entry->m_rcBoundary = bounds;
    entry->GetStyle() = Traffic::CTrafficEntry::TrafficVisualStyle(/*roadClassDetail=*/1, Traffic::JamHard,
                                                                   /*centre=*/false);
    entry->SetValid(true);
    return entry;
}

// The view of the town with the route shown and followed, the vehicle fed onto it before a junction, the jam added,
// the roads, route, arrow and traffic layers alone drawn, and frames run until the arrow and the jam are drawn.
class RoutedTown
{
public:
    explicit RoutedTown(const Town& town)
        : m_map(kSize, BuiltTowns::MapsBeside(town), {Context::EModule::Routing, Context::EModule::Traffic})
    {
        Context::CEngineContext& engine = m_map.Engine();
        const bool monaco = std::string(town.extract.code) == "mco";
        m_route = MorvaTest::ComputeFastestCarRoute(engine, monaco ? kFontvieille : Rounded(town.centre),
                                                    monaco ? kBeyondTheRoundabout
                                                           : Rounded(Halfway(town.centre, town.panEnd)));
        if (m_route == nullptr)
            throw std::runtime_error(std::string("no route through ") + town.extract.name);
        ShowAndFollowTheRoute();
        FeedTheVehicleAt(0.0);
        const double vehicleAt = FirstArrowEnd() - kBeforeTheJunction;
        FeedTheVehicleAt(vehicleAt);
        m_map.OnEngine(
            [&]
            {
                std::shared_ptr<Traffic::CTrafficEntry> jam =
                    JamAlong(m_route, town.extract.code, vehicleAt - kJamBehind, vehicleAt + kJamAhead);
                engine.Traffic().AddUserEntry(jam);
                Map::CViewCamera& camera = m_map.View().GetViewCamera();
                camera.SetPosition(Along(m_route, vehicleAt), {});
                camera.SetDistance(kCameraDistance, {});
            });
        if (!FramesUntil([&] { return Drawn(); }))
            throw std::runtime_error("the junction's arrow, the jam or the roads in view are not drawn");
        // Faded in wholly.
        for (int frame = 0; frame < 30; ++frame)
            m_map.OnEngine([&] { m_map.Window().Update(FrameReplay::kFrameSeconds); });
    }

    const MonacoMapView& Map() const { return m_map; }

private:
    void ShowAndFollowTheRoute()
    {
        m_map.OnEngine(
            [&]
            {
                C3DMapView& view = m_map.View();
                for (const Root::CClassInfo* layer :
                     {&Map::CRoadsGroup::m_ClassInfo, &Map::CRouteGroup::m_ClassInfo,
                      &Map::CJunctionsGroup::m_ClassInfo, &Map::CTrafficGroup::m_ClassInfo})
                {
                    if (view.GetGeometryGroupByClass(layer) == nullptr)
                        view.CreateGeometryGroupByClass(layer);
                }
                for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                {
                    const auto group = static_cast<Map::EGeometryGroup>(kind);
                    view.ToggleGeometryGroup(group, group == Map::EGeometryGroup::Roads ||
                                                        group == Map::EGeometryGroup::Route ||
                                                        group == Map::EGeometryGroup::Junctions ||
                                                        group == Map::EGeometryGroup::Traffic);
                }
                Map::CMapRoute shown(Map::CMapObject{}, m_route, Map::ERouteDisplay::Primary);
                {
                    const std::lock_guard lock(m_map.Model().m_lock);
                    m_map.Model().AddObjectImpl(shown);
                }
                Position::CSDKPosition& position = m_map.Engine().Position();
                position.SetPositionDataSource(m_source);
                position.StartUpdating();
                position.SetCurrentRoute(m_route, 0.0);
            });
    }

    // A fix on the route that far along it, heading along it.
    void FeedTheVehicleAt(double metres)
    {
        const Library::DOUBLEPOSITION vehicle = Along(m_route, metres);
        const Library::DOUBLEPOSITION ahead = Along(m_route, metres + 5.0);
        const double course =
            std::fmod(450.0 - std::atan2(ahead.lY - vehicle.lY, (ahead.lX - vehicle.lX) *
                                                                   std::cos(vehicle.lY / 1e5 * M_PI / 180.0)) *
                                  180.0 / M_PI,
                      360.0);
        m_source->UpdateLocation(
            Position::CLocation(vehicle, units::length::meter_t(0.0), units::length::meter_t(3.0),
                                Library::Heading(static_cast<float>(course)), Library::SpeedT<double>(10.0),
                                Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now()));
    }

    // Where the first arrow beyond kFirstArrowFrom ends, once the junction layer's scan has come to it.
    double FirstArrowEnd() const
    {
        double end = 0.0;
        const bool found = FramesUntil(
            [&]
            {
                const auto& junctions = static_cast<const Map::CJunctionsGroup&>(
                    *m_map.View().GetGeometryGroupByClass(&Map::CJunctionsGroup::m_ClassInfo));
                const std::vector<int32_t>& ends = junctions.GetArrowDistances();
                const auto beyond =
                    std::find_if(ends.begin(), ends.end(),
                                 [](int32_t metres) { return metres > kFirstArrowFrom + kBeforeTheJunction; });
                if (beyond != ends.end())
                    end = *beyond;
                return beyond != ends.end();
            });
        if (!found)
            throw std::runtime_error("the route has no junction arrow beyond its first metres");
        return end;
    }

    // Frames on the engine thread until the condition holds there, or false after 500 of them.
    template <typename CONDITION> bool FramesUntil(const CONDITION& condition) const
    {
        for (int attempt = 0; attempt < 500; ++attempt)
        {
            bool met = false;
            m_map.OnEngine(
                [&]
                {
                    m_map.Window().Update(FrameReplay::kFrameSeconds);
                    met = condition();
                });
            if (met)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Whether the last frame drew the arrow and the jam with every road tile in view loaded (on the engine thread).
    bool Drawn() const
    {
        C3DMapView& view = m_map.View();
        auto* roads = static_cast<Map::CRoadsGroup*>(view.GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
        const auto* junctions =
            static_cast<const Map::CJunctionsGroup*>(view.GetGeometryGroupByClass(&Map::CJunctionsGroup::m_ClassInfo));
        const auto* traffic = view.GetGeometryGroupByClass(&Map::CTrafficGroup::m_ClassInfo);
        return roads->GetGeometryCoverage(MapReader::Lod::FromNew(view.GetLod())) == 1.0f &&
               !junctions->m_vecObjects.empty() && !traffic->m_vecObjects.empty();
    }

    MonacoMapView m_map;
    std::shared_ptr<Position::CPositionDataSourceCustom> m_source =
        std::make_shared<Position::CPositionDataSourceCustom>();
    std::shared_ptr<Routing::IRoute> m_route;
};

// The draw calls of each layer of the last frame, as the benchmark's counters.
void CountDrawCalls(benchmark::State& state, const MonacoMapView& map)
{
    map.OnEngine(
        [&]
        {
            const auto calls = [&](const Root::CClassInfo& layer)
            { return static_cast<double>(map.View().GetGeometryGroupByClass(&layer)->m_vecObjects.size()); };
            state.counters["roads"] = calls(Map::CRoadsGroup::m_ClassInfo);
            state.counters["route"] = calls(Map::CRouteGroup::m_ClassInfo);
            state.counters["arrows"] = calls(Map::CJunctionsGroup::m_ClassInfo);
            state.counters["traffic"] = calls(Map::CTrafficGroup::m_ClassInfo);
        });
}

void BM_RouteArrowTrafficFrame(benchmark::State& state)
{
    const RoutedTown routed(BuiltTowns::TownOf(state));
    FrameReplay::Frames(state, routed.Map());
    CountDrawCalls(state, routed.Map());
}

void BM_RouteArrowTrafficDrawCallsReplay(benchmark::State& state)
{
    const RoutedTown routed(BuiltTowns::TownOf(state));
    CountDrawCalls(state, routed.Map());
    FrameReplay::ReplayDrawCalls(state, routed.Map());
}

BENCHMARK(BM_RouteArrowTrafficFrame)
    ->Apply(BuiltTowns::EachTown)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteArrowTrafficDrawCallsReplay)
    ->Apply(BuiltTowns::EachTown)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
}  // namespace
