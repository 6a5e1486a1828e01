#pragma once

#include "Map/Source/Map/Objects/Styles/CPoiStyles.h"

#include "MapReader/Source/PoiTypes.h"

#include <functional>
#include <map>

namespace Library
{
class CSkinManager;
}  // namespace Library

namespace Map
{
// The style a POI type is drawn with: its category's values, where the category leaves one at zero (a zoom level
// within float precision of 0, priority 0, no icon, colour 0, show_without_text false) its group's, and the group's
// "enabled". A category that disables itself stays as it is, and so does one without a group.
CPoiBase MergedPoiStyle(const CPoiCategory& category, const CPoiGroup* group);

// The merged style of every POI type of the skin: "map/pois/categories/" + the type's name, completed from
// "map/pois/groups/" + its group's name. A type without a category is left out and a category without a group keeps
// its own values, each reported at Error ("Could not find POI category, id=Museum").
std::map<MapReader::EPoiType, CPoiBase>
LoadPoiTypeStyles(Library::CSkinManager& skins,
                  const std::function<MapReader::EPoiGroup(MapReader::EPoiType)>& groupOf);
}  // namespace Map
