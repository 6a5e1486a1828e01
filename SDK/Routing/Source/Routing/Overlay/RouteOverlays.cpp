/*
 * Gives a search the overlay metric that fits its settings, building and keeping whatever is
 * missing. Under the mutex, MetricFor brings the topology up to the provider's map generation,
 * looks for a kept metric by a key made of what the pricing is given, and on a miss customizes
 * one, on the spot or on a single background thread. That thread prices without the mutex and
 * takes it only to store its result, which it drops if the generation has moved on. Metrics are
 * handed out as shared pointers, so a search keeps its own even after it is dropped here.
 */
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/TurnPricer.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/Overlay/OverlayCellsOfMap.h"
#include "PAL/System/CLowMem.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <string>

namespace RouteCompute::Overlay
{
namespace
{
constexpr size_t kKeptMetrics = 2;

// Only the car's costs price the roads of a block, and waive the price near an end that lies among them.
bool EndInRoadBlock(const RouteComputeBase& search)
{
    if (search.Settings().m_routingSettings.m_eVehicle == Routing::Pedestrian)
        return false;
    // Either end is enough. Without a target road the start alone decides.
    const auto& road = search.Target().GetCtrlPtProfile().GetNAPRoad();
    return (road && road->GetAttribute().GetAttribute(MapReader::IPMblock) != 0) ||
           search.Endpoints().m_fromInfo.m_attributes.GetAttribute(MapReader::IPMblock) != 0;
}

// A pricer for each worker of a customization, each reading the maps through a provider of its own.
MakePriceTurns PricersOf(const RoutingMaps& maps, const Routing::CRouteComputeSettings& settings,
                         const Routing::CAvoids& avoids, uint32_t scale, bool endInRoadBlock,
                         const std::shared_ptr<const OverlayTopology>& topology)
{
    // The function refers to the caller's maps, settings, avoids and topology pointer, so it may
    // be called only while those live; the scale and the flag are copied.
    return [&maps, &settings, &avoids, scale, endInRoadBlock, &topology]
    {
        auto provider = std::make_shared<MapReaderServiceProvider>(maps);
        auto pricer = std::make_shared<TurnPricer>(*provider, settings, avoids, scale, endInRoadBlock, topology);
        // The pricer reads through the provider by reference, so the function holds both to keep
        // the provider alive as long as the pricer.
        return PriceTurns([provider, pricer](uint32_t node, std::vector<Turn>& turns)
                          { pricer->TurnsOf(node, turns); });
    };
}

// Equal keys share a metric, so whatever changes a price has to show in the text. A cost scale of
// 130 with an end in a road block starts the key with "130 block ", otherwise with "130 ", and the
// JSON follows.
std::string MetricKey(MapReaderServiceProvider& provider, const RouteComputeBase& search)
{
    Root::JSONObject json;
    search.Settings().SerializeToJson(json["settings"]);
    search.Avoids().SerializeToJson(json["avoids"], *provider.GetMapServices());
    return std::to_string(search.Endpoints().m_nCostScale) + (EndInRoadBlock(search) ? " block " : " ") +
           json.ToCString().GetBuffer();
}
}  // namespace

// Needs m_mutex held. A null topology is remembered for its generation too, so maps without cells
// are not read again for each search.
std::shared_ptr<const OverlayTopology> RouteOverlays::TopologyFor(MapReaderServiceProvider& provider)
{
    if (provider.GetMapsGeneration() == m_nGeneration)
        return m_pTopology;
    // The metrics are priced over the old topology's nodes and mean nothing over a new one, so
    // they go with it.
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
        // The cells alone decide, whether or not a refusal was logged: a map without them is left
        // out and the rest are still planned over.
        if (!cells.cells)
            continue;
        std::shared_ptr<const MapReader::CompactGraph> graph =
            MapReader::BuildCompactGraph(provider.Maps().facade, map->GetIso(), map->GetMapRectangle(), 0, nullptr);
        maps.push_back({map->GetIso(), std::move(graph), cells.cells});
    }
    // Cells that leave out a junction of the map's graph are another build's: none of the maps is planned over.
    try
    {
        // With no maps the pointer stays null, as reset above. It also does when the constructor
        // throws a runtime_error; other exceptions go on to the caller.
        if (!maps.empty())
            m_pTopology = std::make_shared<const OverlayTopology>(std::move(maps));
    }
    catch (const std::runtime_error& error)
    {
        MORVA_LOG(Warn) << "Routing: " << error.what() << "; their routes are searched";
    }
    // Set last: if a read above throws, the old generation stays and the next call builds again.
    m_nGeneration = provider.GetMapsGeneration();
    return m_pTopology;
}

RouteOverlays::RouteOverlays(ECustomization customization, size_t largeTopology)
    : m_eCustomization(customization), m_nLargeTopology(largeTopology)
{
}

RouteOverlays::~RouteOverlays()
{
    // The flag goes up before the join, so that a running customization can break off instead of
    // being waited for in full. The mutex is not taken here, because the thread may need it to
    // finish.
    m_bStop = true;
    if (m_customizer.joinable())
        m_customizer.join();
}

void RouteOverlays::Keep(std::string key, std::shared_ptr<const OverlayMetric> metric)
{
    // Needs m_mutex held. The front is the metric asked for longest ago: with A and B kept, adding
    // C leaves B and C.
    if (m_metrics.size() == kKeptMetrics)
        m_metrics.erase(m_metrics.begin());
    m_metrics.push_back({std::move(key), std::move(metric)});
}

std::shared_ptr<const OverlayMetric> RouteOverlays::MetricFor(MapReaderServiceProvider& provider,
                                                              const RouteComputeBase& search)
{
    // Held during a customization on the caller too, so a second search for the same metric waits
    // and then finds it kept.
    const std::lock_guard lock(m_mutex);
    const std::shared_ptr<const OverlayTopology> topology = TopologyFor(provider);
    if (!topology)
        return nullptr;
    const std::string key = MetricKey(provider, search);
    for (auto kept = m_metrics.begin(); kept != m_metrics.end(); ++kept)
    {
        if (kept->key == key)
        {
            // Moved to the back as the latest asked for: A, B becomes B, A, and the next new
            // metric pushes out B. The erase invalidates the iterator, so the loop is left at
            // once.
            KeptMetric found = std::move(*kept);
            m_metrics.erase(kept);
            m_metrics.push_back(std::move(found));
            return m_metrics.back().metric;
        }
    }
    // A topology of exactly m_nLargeTopology nodes is still customized by the caller.
    if (m_eCustomization == ECustomization::LargeInTheBackground && topology->NodeCount() > m_nLargeTopology)
    {
        CustomizeInTheBackground(provider.Maps(), search, key, topology);
        return nullptr;
    }
    // If this throws, nothing is kept and the next search tries again.
    auto metric = std::make_shared<const OverlayMetric>(
        topology, PricersOf(provider.Maps(), search.Settings(), search.Avoids(), search.Endpoints().m_nCostScale,
                            EndInRoadBlock(search), topology));
    Keep(key, metric);
    return metric;
}

void RouteOverlays::CustomizeInTheBackground(const RoutingMaps& maps, const RouteComputeBase& search, std::string key,
                                             std::shared_ptr<const OverlayTopology> topology)
{
    // A request made while another metric is customized is dropped, not queued; a later search
    // asks again. The caller holds m_mutex, so two searches cannot both pass this check.
    if (m_bCustomizing)
        return;
    // A finished thread stays joinable, and assigning over it would end the program. Joining under
    // m_mutex cannot deadlock: the thread clears m_bCustomizing only after it has released the
    // mutex.
    if (m_customizer.joinable())
        m_customizer.join();
    m_bCustomizing = true;
    // What the pricers read is copied: the search goes on without waiting.
    auto settings = std::make_shared<const Routing::CRouteComputeSettings>(search.Settings());
    auto avoids = std::make_shared<const Routing::CAvoids>(search.Avoids());
    const uint32_t scale = search.Endpoints().m_nCostScale;
    const bool endInRoadBlock = EndInRoadBlock(search);
    // The generation TopologyFor has just set under this same lock, so it belongs to the topology
    // passed in.
    const uint64_t generation = m_nGeneration;
    m_customizer = std::thread(
        [this, maps, settings, avoids, scale, endInRoadBlock, generation, key = std::move(key),
         topology = std::move(topology)]
        {
            try
            {
                // Runs without the mutex, so other searches still get the metrics already kept.
                auto metric = std::make_shared<const OverlayMetric>(
                    topology, PricersOf(maps, *settings, *avoids, scale, endInRoadBlock, topology), &m_bStop);
                const std::lock_guard lock(m_mutex);
                // Maps loaded or released meanwhile have another topology.
                if (m_nGeneration == generation)
                    Keep(key, std::move(metric));
                // The workers' scratch (their junctions, the turns by run) was freed on threads of their own.
                CLowMem::MemReleaseFree();
            }
            catch (...)
            {
                // An exception leaving the thread would end the program. A failure while stopping
                // is not reported; after any other, the next search that misses this metric may
                // start it again.
                if (!m_bStop)
                    MORVA_LOG(Warn) << "Routing: the overlay's customization failed: "
                                    << Library::ErrorText(std::current_exception());
            }
            m_bCustomizing = false;
        });
}

size_t RouteOverlays::ByteSize() const
{
    const std::lock_guard lock(m_mutex);
    size_t bytes = m_pTopology ? m_pTopology->ByteSize() : 0;
    // A metric still being customized is not counted.
    for (const KeptMetric& kept : m_metrics)
        bytes += kept.metric->ByteSize();
    return bytes;
}
}  // namespace RouteCompute::Overlay
