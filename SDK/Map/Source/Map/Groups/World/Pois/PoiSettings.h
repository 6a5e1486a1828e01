#pragma once

#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"

#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>
#include <cstdint>

namespace Map
{
// What the POIs of one type are drawn with. The POI layer keeps one entry per type value, sized once and never
// resized, so the label views may point into it. An entry whose type is Unknown has no style and never shows.
struct PoiSettings
{
    float mZoomLevelMax = 0.0f;  // visible while the zoom level is strictly greater
    int32_t mPriority = 0;       // the type's rank, handed to the label collection group
    bool mEnabled = false;
    bool mShowWithoutText = false;  // the icon may stand without its name
    ECollectionGroup mCollectionGroup = ECollectionGroup::Unused0;
    MapReader::EPoiType mType = MapReader::EPoiType::Unknown;
    Root::CStringHashKey mIcon;  // the glyph of the icon font
    uint32_t mColor = 0;         // of the icon's background glyph
    ProximityCheck mProximity;   // the type's visibility ellipse around the camera, set every frame
};

// One entry per value below this; a stored category at or above it is read as General.
inline constexpr size_t kPoiTypeCount = 230;
}  // namespace Map
