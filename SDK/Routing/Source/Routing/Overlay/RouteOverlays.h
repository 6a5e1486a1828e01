#pragma once

#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/OverlayTopology.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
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
// may come from any compute thread and blocks while it reads or customizes.
//
//   const auto metric = overlays.MetricFor(provider, search);
//   if (metric) ... FindOverlayPath(*metric, sources, targets) ...
class RouteOverlays
{
public:
    // The metric of a set-up car search over the loaded maps: its settings, avoids and reference speed, and whether
    // its target lies among the roads of a block, whose price the costs waive near it. Null when no loaded map has
    // overlay cells. Throws what the maps' reads throw.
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

    mutable std::mutex m_mutex;
    uint64_t m_nGeneration = UINT64_MAX;
    std::shared_ptr<const OverlayTopology> m_pTopology;  // null: no map with overlay cells
    std::vector<KeptMetric> m_metrics;                   // the last asked for last
};
}  // namespace Overlay
}  // namespace RouteCompute
