#pragma once

// A place as navigation reports it, along the route or near the vehicle: the POI's map object id, where it is, its
// names and its classification.

#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/ObjectId.h"

#include <string>
#include <utility>

namespace Morva::Places
{
struct PoiQuickInfo
{
    PoiQuickInfo() = default;
    PoiQuickInfo(ObjectId id, const Position::GeoCoordinates& coordinates, std::string poiName, std::string brand,
                 EPoiCategory poiCategory, EPoiGroup poiGroup)
        : objectId(std::move(id)), position(coordinates), name(std::move(poiName)), brandName(std::move(brand)),
          category(poiCategory), group(poiGroup)
    {
    }

    ObjectId objectId;  // empty when the map gave the POI none
    Position::GeoCoordinates position;
    std::string name;
    std::string brandName;  // empty when it has none
    EPoiCategory category = EPoiCategory::Unknown;
    EPoiGroup group = EPoiGroup::Unknown;
};
}  // namespace Morva::Places
