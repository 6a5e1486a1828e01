#include "Map/DrawCallsReplay.h"
#include "Map/MonacoMapView.h"

#include "Support/MapView/ComputedRoute.h"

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
#include <thread>
#include <vector>

// A frame of Monaco on a 480 by 320 view straight down from 300 m with a route from the Fontvieille harbour round the
// roundabout east of the casino, the vehicle on it before the roundabout, that junction's arrow and a jam along the
// route ahead, beside the renderer's replay of the same draw calls under the same camera: what the view and its
// route, arrow and traffic layers add to the engine's drawing of their draw calls ("engine_ms" apart from
// "in_gl_ms", as the roads frame reports them).
namespace
{
constexpr Library::CSize kSize{480, 320};
const Library::LONGPOSITION kFontvieille(741950, 4373080);
const Library::LONGPOSITION kBeyondTheRoundabout(743000, 4374300);
// Metres along the route: the vehicle 150 m before the roundabout, whose arrow ends 1,851 m along; the jam ahead.
constexpr double kVehicleAt = 1650.0;
constexpr double kJamFrom = 1500.0;
constexpr double kJamTo = 1900.0;
// Below the skin's 500 m, above which the arrows fade out.
constexpr float kCameraDistance = 300.0f;

Library::DOUBLEPOSITION Along(const std::shared_ptr<Routing::IRoute>& route, double metres)
{
    Routing::CRouteTrace trace(route, 0, 0);
    trace.ResetToStart();
    trace.MoveByDist(metres, false);
    return trace.GetPosition(false);
}

// A heavy jam along the route between the two distances, on its main roads, as the traffic module takes events.
std::shared_ptr<Traffic::CTrafficEntry> JamAlong(const std::shared_ptr<Routing::IRoute>& route)
{
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    entry->m_iso = Library::CIso("mco");
    for (double metres = kJamFrom; metres <= kJamTo; metres += 10.0)
    {
        const Library::DOUBLEPOSITION point = Along(route, metres);
        entry->m_vecPolyline.emplace_back(static_cast<int32_t>(std::lround(point.lX)),
                                          static_cast<int32_t>(std::lround(point.lY)));
    }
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

// The view with the route shown and followed, the vehicle fed onto it, the jam added, the roads, route, arrow and
// traffic layers alone drawn, and frames run until the arrow is drawn.
class RoutedMonaco
{
public:
    RoutedMonaco() : m_map(kSize, {}, {Context::EModule::Routing, Context::EModule::Traffic})
    {
        Context::CEngineContext& engine = m_map.Engine();
        m_route = MorvaTest::ComputeFastestCarRoute(engine, kFontvieille, kBeyondTheRoundabout);
        if (m_route == nullptr)
            throw std::runtime_error("no route from Fontvieille round the roundabout");
        const Library::DOUBLEPOSITION vehicle = Along(m_route, kVehicleAt);
        const Library::DOUBLEPOSITION ahead = Along(m_route, kVehicleAt + 5.0);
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
                engine.Position().SetPositionDataSource(m_source);
                engine.Position().StartUpdating();
                engine.Position().SetCurrentRoute(m_route, 0.0);
                std::shared_ptr<Traffic::CTrafficEntry> jam = JamAlong(m_route);
                engine.Traffic().AddUserEntry(jam);
                Map::CViewCamera& camera = view.GetViewCamera();
                camera.SetPosition(vehicle, {});
                camera.SetDistance(kCameraDistance, {});
            });
        const double course =
            std::fmod(450.0 - std::atan2(ahead.lY - vehicle.lY, (ahead.lX - vehicle.lX) *
                                                                   std::cos(vehicle.lY / 1e5 * M_PI / 180.0)) *
                                  180.0 / M_PI,
                      360.0);
        m_source->UpdateLocation(Position::CLocation(
            vehicle, units::length::meter_t(0.0), units::length::meter_t(3.0), Library::Heading(static_cast<float>(course)),
            Library::SpeedT<double>(10.0), Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now()));
        for (int attempt = 0; attempt < 500 && !Drawn(); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!Drawn())
            throw std::runtime_error("the roundabout's arrow, the jam or the roads in view are not drawn");
        // Faded in wholly.
        for (int frame = 0; frame < 30; ++frame)
            m_map.OnEngine([&] { m_map.Window().Update(FrameReplay::kFrameSeconds); });
    }

    const MonacoMapView& Map() const { return m_map; }

private:
    // A frame, and whether it drew the arrow and the jam with every road tile in view loaded.
    bool Drawn() const
    {
        bool drawn = false;
        m_map.OnEngine(
            [&]
            {
                m_map.Window().Update(FrameReplay::kFrameSeconds);
                C3DMapView& view = m_map.View();
                auto* roads =
                    static_cast<Map::CRoadsGroup*>(view.GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                const auto* junctions = static_cast<const Map::CJunctionsGroup*>(
                    view.GetGeometryGroupByClass(&Map::CJunctionsGroup::m_ClassInfo));
                const auto* traffic = view.GetGeometryGroupByClass(&Map::CTrafficGroup::m_ClassInfo);
                drawn = roads->GetGeometryCoverage(MapReader::Lod::FromNew(view.GetLod())) == 1.0f &&
                        !junctions->IsScanPending() && !junctions->m_vecObjects.empty() &&
                        !traffic->m_vecObjects.empty();
            });
        return drawn;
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
    const RoutedMonaco routed;
    FrameReplay::Frames(state, routed.Map());
    CountDrawCalls(state, routed.Map());
}

void BM_RouteArrowTrafficDrawCallsReplay(benchmark::State& state)
{
    const RoutedMonaco routed;
    CountDrawCalls(state, routed.Map());
    FrameReplay::ReplayDrawCalls(state, routed.Map());
}

BENCHMARK(BM_RouteArrowTrafficFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteArrowTrafficDrawCallsReplay)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
}  // namespace
