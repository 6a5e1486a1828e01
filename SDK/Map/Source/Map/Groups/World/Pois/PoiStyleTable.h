#pragma once

#include "Map/Source/Map/Groups/World/Pois/PoiSettings.h"
#include "Map/Source/Map/Objects/Styles/CPoiStyles.h"

#include "MapReader/Source/PoiTypes.h"

#include <map>
#include <vector>

namespace Map
{
// Builds the POI layer's style table from the merged styles of the skin's categories and groups:
// exactly kPoiTypeCount entries, entry i of type value i. Every named type gets its type value (an unnamed one
// stays Unknown and never shows) and the colour 0xFF0000FF; a type with a style gets its values and collection
// group. Last, the priorities become ranks 0 to 229: lower thresholds first, then lower style priorities.
//
//   PoiStyleTable(settings, LoadPoiTypeStyles(skins, groupOf));
void PoiStyleTable(std::vector<PoiSettings>& table, const std::map<MapReader::EPoiType, CPoiBase>& styles);

// ScreenPoi for the thirteen landmark types placed before all other POIs, Poi for every other type.
ECollectionGroup PoiCollectionGroup(MapReader::EPoiType type);

// Thresholds within max(1, |a|, |b|) float epsilons of each other count as one.
bool SamePoiZoomLevel(float a, float b);
}  // namespace Map
