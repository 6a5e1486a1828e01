#pragma once

// A group of markers with a collision space of their own, drawn above the markers of lower priorities. The layer
// names its markers by their identifiers, so markers are added to the view before the layer that holds them.
//
//   Morva::Map::ClusterLayer layer;
//   layer.AddMarker(pin);                         // pin is on the view: it has its identifier
//   view->GetMapModel()->AddObjectImpl(layer);   // layer.identifier is now the view's

#include "Core/Map/Objects/MapMarker.h"

#include <cstdint>
#include <vector>

namespace Morva::Map
{
class ClusterLayer
{
public:
    struct Tag
    {
    };

    // The marker's identifier appended; false, changing nothing, for a marker on no map (identifier 0) and for one
    // the layer holds already.
    bool AddMarker(const MapMarker& marker);
    // The first occurrence of the marker's identifier taken out, the others keeping their order; false for a marker
    // on no map and for one the layer does not hold.
    bool RemoveMarker(const MapMarker& marker);

    std::uint32_t priority = 0;
    // The layer's markers hide where they would cover the position indicator.
    bool detectVehicleCollision = true;
    std::vector<std::int32_t> markerIdentifiers;
    // 0 while the layer is on no map, as a map object's.
    std::int32_t identifier = 0;
};
}  // namespace Morva::Map
