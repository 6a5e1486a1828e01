#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace RouteCompute
{
class MapReaderServiceProvider;

namespace Overlay
{
// Prices the overlay's turns as a search of the settings' vehicle prices its candidates: that search's own adjacency
// filters and cost chain (the car's, or the walker's) over each node's road, as if the search had come by it with
// nothing before it and were near both ends (the car estimate's factors, which grow with the distances to the ends,
// all 1; no stretch after an avoided area or on road class 4 yet; no time of day; a walker's roads for the ends only
// closed). Each of those only adds to a search's cost or takes a road away, so a turn costs here at most what any
// search pays for it. A car search whose start or target lies among the roads of a block has those roads' price
// waived near that end: the metric of such ends waives it everywhere. A car's turns keep to the topology's states of
// the prohibited manoeuvres over via roads (OverlayTopology::Next).
//
//   TurnPricer pricer(provider, search.Settings(), avoids, search.Endpoints().m_nCostScale, false, topology);
//   std::vector<Turn> turns;
//   pricer.TurnsOf(node, turns);
class TurnPricer
{
public:
    // The provider outlives the pricer; the settings and avoids are copied, the settings kept to level 0.
    TurnPricer(MapReaderServiceProvider& provider, const Routing::CRouteComputeSettings& settings,
               const Routing::CAvoids& avoids, uint32_t costScale, bool endInRoadBlock,
               std::shared_ptr<const OverlayTopology> topology);
    ~TurnPricer();

    // Throws what the search's reads throw.
    void TurnsOf(uint32_t node, std::vector<Turn>& turns);

    // Whether the settings' turns keep the prohibited manoeuvres over via roads (a car's, unless it ignores bans).
    static bool KeepsViaRoadBans(const Routing::CRouteComputeSettings& settings);

private:
    std::shared_ptr<const OverlayTopology> m_pTopology;
    Routing::CRouteComputeSettings m_settings;
    Routing::CAvoids m_avoids;
    bool m_bKeepsViaRoadBans = false;
    double m_dClosestDistance = 0.0;
    uint32_t m_nVisited = 0;
    std::unique_ptr<IAdjacentElementFilterManager> m_pFilters;
    std::unique_ptr<IElementCostManager> m_pCosts;
    std::vector<ElementCostContext> m_followers;
};
}  // namespace Overlay
}  // namespace RouteCompute
