#include "Routing/Source/Routing/Overlay/RouteOverlays.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/CarTurnPricer.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Overlay/OverlayCellsOfMap.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <string>

namespace RouteCompute::Overlay
{
namespace
{
constexpr size_t kKeptMetrics = 2;

std::string MetricKey(MapReaderServiceProvider& provider, const Routing::CRouteComputeSettings& settings,
                      const Routing::CAvoids& avoids, uint32_t costScale)
{
    Root::JSONObject json;
    settings.SerializeToJson(json["settings"]);
    avoids.SerializeToJson(json["avoids"], *provider.GetMapServices());
    return std::to_string(costScale) + json.ToCString().GetBuffer();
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
    if (!maps.empty())
        m_pTopology = std::make_shared<const OverlayTopology>(std::move(maps));
    m_nGeneration = provider.GetMapsGeneration();
    return m_pTopology;
}

std::shared_ptr<const OverlayMetric> RouteOverlays::MetricFor(MapReaderServiceProvider& provider,
                                                              const Routing::CRouteComputeSettings& settings,
                                                              const Routing::CAvoids& avoids, uint32_t costScale)
{
    const std::lock_guard lock(m_mutex);
    const std::shared_ptr<const OverlayTopology> topology = TopologyFor(provider);
    if (!topology)
        return nullptr;
    const std::string key = MetricKey(provider, settings, avoids, costScale);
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
    CarTurnPricer pricer(provider, settings, avoids, costScale, topology);
    auto metric = std::make_shared<const OverlayMetric>(topology, [&](uint32_t node, std::vector<Turn>& turns)
                                                        { pricer.TurnsOf(node, turns); });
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
