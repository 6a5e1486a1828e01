#pragma once

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include <cstddef>
#include <cstdint>

namespace MorvaTest
{
// Of the point layers (country and place names, POIs, house numbers, speed cameras) only the one kept stays on;
// engine thread.
inline void KeepOnlyPointLayer(C3DMapView& view, Map::EGeometryGroup kept)
{
    for (const Map::EGeometryGroup layer :
         {Map::EGeometryGroup::Country, Map::EGeometryGroup::Pois, Map::EGeometryGroup::CityCenter,
          Map::EGeometryGroup::AddressPoint, Map::EGeometryGroup::SpeedCams})
        if (layer != kept)
            view.ToggleGeometryGroup(layer, false);
}

// How many labels of the collection group the last frame submitted; engine thread.
inline uint32_t LabelsSubmitted(const C3DMapView& view, Map::ECollectionGroup group)
{
    const auto* collections =
        static_cast<Map::CCollectionsGroup*>(view.GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
    const auto& stats = collections->GetStats().Collections();
    const auto index = static_cast<size_t>(group);
    return stats.size() > index ? stats[index].m_nAll : 0u;
}
}  // namespace MorvaTest
