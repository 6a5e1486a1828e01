#include "Routing/Source/Routing/Overlay/RouteOverlays.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/TurnPricer.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/Overlay/OverlayCellsOfMap.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace RouteCompute::Overlay
{
namespace
{
constexpr size_t kKeptMetrics = 2;

// Only the car's costs price the roads of a block.
bool TargetInRoadBlock(const RouteComputeBase& search)
{
    const auto& road = search.Target().GetCtrlPtProfile().GetNAPRoad();
    return search.Settings().m_routingSettings.m_eVehicle != Routing::Pedestrian && road &&
           road->GetAttribute().GetAttribute(MapReader::IPMblock) != 0;
}

std::string MetricKey(MapReaderServiceProvider& provider, const RouteComputeBase& search)
{
    Root::JSONObject json;
    search.Settings().SerializeToJson(json["settings"]);
    search.Avoids().SerializeToJson(json["avoids"], *provider.GetMapServices());
    return std::to_string(search.Endpoints().m_nCostScale) + (TargetInRoadBlock(search) ? " block " : " ") +
           json.ToCString().GetBuffer();
}
}  // namespace

std::shared_ptr<const OverlayTopology> RouteOverlays::TopologyFor(MapReaderServiceProvider& provider)
{
    if (provider.GetMapsGeneration() == m_nGeneration)
        return m_pTopology;
    m_metrics.clear();
    m_pTopology.reset();
    std::vector<OverlayTopology::Map> maps;
    for (const std::shared_ptr<const MapReader::CMMFMap>& map : provider.GetMapServices()->GetLoadedMMFMaps())
    {
        if (!map || map->IsWCL())
            continue;
        const MapReader::MapOverlayCells cells = MapReader::LoadOverlayCells(*map);
        if (!cells.refusal.empty())
            MORVA_LOG(Warn) << "Routing: " << map->GetIso() << ": " << cells.refusal << "; its routes are searched";
        if (!cells.cells)
            continue;
        std::shared_ptr<const MapReader::CompactGraph> graph =
            MapReader::BuildCompactGraph(provider.Maps().facade, map->GetIso(), map->GetMapRectangle(), 0, nullptr);
        maps.push_back({map->GetIso(), std::move(graph), cells.cells});
    }
    // Cells that leave out a junction of the map's graph are another build's: none of the maps is planned over.
    try
    {
        if (!maps.empty())
            m_pTopology = std::make_shared<const OverlayTopology>(std::move(maps));
    }
    catch (const std::runtime_error& error)
    {
        MORVA_LOG(Warn) << "Routing: " << error.what() << "; their routes are searched";
    }
    m_nGeneration = provider.GetMapsGeneration();
    return m_pTopology;
}

std::shared_ptr<const OverlayMetric> RouteOverlays::MetricFor(MapReaderServiceProvider& provider,
                                                              const RouteComputeBase& search)
{
    const std::lock_guard lock(m_mutex);
    const std::shared_ptr<const OverlayTopology> topology = TopologyFor(provider);
    if (!topology)
        return nullptr;
    const std::string key = MetricKey(provider, search);
    for (auto kept = m_metrics.begin(); kept != m_metrics.end(); ++kept)
    {
        if (kept->key == key)
        {
            KeptMetric found = std::move(*kept);
            m_metrics.erase(kept);
            m_metrics.push_back(std::move(found));
            return m_metrics.back().metric;
        }
    }
    // Each worker reads the maps through a provider of its own.
    const auto makePrice = [&]
    {
        auto maps = std::make_shared<MapReaderServiceProvider>(provider.Maps());
        auto pricer =
            std::make_shared<TurnPricer>(*maps, search.Settings(), search.Avoids(), search.Endpoints().m_nCostScale,
                                         TargetInRoadBlock(search), topology);
        return PriceTurns([maps, pricer](uint32_t node, std::vector<Turn>& turns) { pricer->TurnsOf(node, turns); });
    };
    auto metric = std::make_shared<const OverlayMetric>(topology, makePrice);
    if (m_metrics.size() == kKeptMetrics)
        m_metrics.erase(m_metrics.begin());
    m_metrics.push_back({key, metric});
    return metric;
}

size_t RouteOverlays::ByteSize() const
{
    const std::lock_guard lock(m_mutex);
    size_t bytes = m_pTopology ? m_pTopology->ByteSize() : 0;
    for (const KeptMetric& kept : m_metrics)
        bytes += kept.metric->ByteSize();
    return bytes;
}
}  // namespace RouteCompute::Overlay
