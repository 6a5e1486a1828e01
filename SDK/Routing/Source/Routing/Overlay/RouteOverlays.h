#pragma once

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/OverlayTopology.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RouteCompute
{
class MapReaderServiceProvider;
class RouteComputeBase;

namespace Overlay
{
// The routing overlays of the loaded maps, one per metric asked for: the topology read once per set of loaded maps
// (each map's level-0 graph and the cells of its overlay file), and the metrics customized over it the first time a
// search asks for them, the two last asked kept. Made by the routing module, shared by its computations; every call
// may come from any compute thread.
//
//   const auto metric = overlays.MetricFor(provider, search);
//   if (metric) ... FindOverlayPath(*metric, sources, targets) ...
class RouteOverlays
{
public:
    // Where a metric not yet made is customized: on the thread that asks for it, which waits (a customization takes
    // tens of milliseconds on a town's map); or so for maps of up to largeTopology roads, and on a thread of the
    // overlays' own for larger ones (seconds: the searches that ask meanwhile go over the whole graph).
    enum class ECustomization
    {
        OnTheCaller,
        LargeInTheBackground,
    };
    static constexpr size_t kLargeTopology = 250000;

    explicit RouteOverlays(ECustomization customization = ECustomization::OnTheCaller,
                           size_t largeTopology = kLargeTopology);
    // Stops a customization in the background and waits for it.
    ~RouteOverlays();
    RouteOverlays(const RouteOverlays&) = delete;
    RouteOverlays& operator=(const RouteOverlays&) = delete;

    // The metric of a set-up search over the loaded maps: its vehicle, settings, avoids and reference speed, and
    // whether a car's start or target lies among the roads of a block, whose price the car's costs waive near it.
    // Null when no loaded map has overlay cells, and while the metric is customized in the background. Throws what
    // the maps' reads throw.
    std::shared_ptr<const OverlayMetric> MetricFor(MapReaderServiceProvider& provider, const RouteComputeBase& search);
    // The overlay's memory, for the benchmarks: the topology and the metrics kept.
    size_t ByteSize() const;

private:
    struct KeptMetric
    {
        std::string key;
        std::shared_ptr<const OverlayMetric> metric;
    };

    std::shared_ptr<const OverlayTopology> TopologyFor(MapReaderServiceProvider& provider);
    void Keep(std::string key, std::shared_ptr<const OverlayMetric> metric);
    // Starts the metric's customization on the overlays' thread unless one runs.
    void CustomizeInTheBackground(const RoutingMaps& maps, const RouteComputeBase& search, std::string key,
                                  std::shared_ptr<const OverlayTopology> topology);

    const ECustomization m_eCustomization;
    const size_t m_nLargeTopology;
    mutable std::mutex m_mutex;
    uint64_t m_nGeneration = UINT64_MAX;
    std::shared_ptr<const OverlayTopology> m_pTopology;  // null: no map with overlay cells
    std::vector<KeptMetric> m_metrics;                   // the last asked for last
    std::thread m_customizer;
    std::atomic<bool> m_bCustomizing{false};
    std::atomic<bool> m_bStop{false};
};
}  // namespace Overlay
}  // namespace RouteCompute
