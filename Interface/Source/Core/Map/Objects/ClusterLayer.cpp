/*
 * Adds and removes marker identifiers in a layer's list by linear search, refusing 0 and, when
 * adding, duplicates.
 */
#include "Core/Map/Objects/ClusterLayer.h"

#include <algorithm>

namespace Morva::Map
{
bool ClusterLayer::AddMarker(const MapMarker& marker)
{
    if (marker.identifier == 0 ||
        std::find(markerIdentifiers.begin(), markerIdentifiers.end(), marker.identifier) != markerIdentifiers.end())
        return false;
    markerIdentifiers.push_back(marker.identifier);
    return true;
}

bool ClusterLayer::RemoveMarker(const MapMarker& marker)
{
    const auto held = std::find(markerIdentifiers.begin(), markerIdentifiers.end(), marker.identifier);
    // 0 is refused even if the public list was given one directly.
    if (marker.identifier == 0 || held == markerIdentifiers.end())
        return false;
    // Later entries move down: {5, 8, 9} without 8 becomes {5, 9}.
    markerIdentifiers.erase(held);
    return true;
}
}  // namespace Morva::Map
