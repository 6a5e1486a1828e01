#pragma once

#include "Map/Source/Map/Groups/World/Route/RouteRegion.h"
#include "Map/Source/Map/Groups/World/SmartLabels/IRoutePosition.h"

#include <cstdint>
#include <vector>

namespace Map
{
// A point on a route: the middle point of one of its regions, at first the middle region; each recomputation moves
// it to the middle one of the regions lying wholly in the visible area (those the route layer flagged as overlapping
// another part never), and leaves it where it was when none does.
//
//   Map::ViewPosition anchor(routeLayer.GetCoverRectsById(routeId));
//   anchor.Recompute(view.GetMaxVisibleArea());
//   const Library::LONGPOSITION at = anchor.GetPosition();
class ViewPosition : public IRoutePosition
{
public:
    explicit ViewPosition(const std::vector<RouteRegion>& regions);

    // The invalid position without regions or for a region without points.
    Library::LONGPOSITION GetPosition() const override;
    void Recompute(const Library::LONGRECT& visibleArea) override;

    uint32_t GetCurrent() const { return m_current; }

private:
    std::vector<RouteRegion> m_regions;
    std::vector<uint64_t> m_visible;
    uint32_t m_current;
};
}  // namespace Map
