#pragma once

// The items of the map's own content that a map view reports under a point: a POI, a city label, a speed camera.
// Light values: the position and just enough identity to load the whole item later (a POI's place, a city's name,
// through the places manager). A receiver of view objects tells them apart by baseKind, then by proxyType.
//
//   if (object->baseKind == Morva::Map::ViewObject::kProxyObject)
//       if (const auto* poi = dynamic_cast<const Morva::Places::PoiObject*>(object.get()))
//           places.LoadPoiObject(poi->poiId);

#include "Core/Map/ViewObject/ViewObject.h"
#include "Core/Navigation/WarningResults.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/ObjectId.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Morva::Places
{
enum class EProxyObjectType : int32_t
{
    Poi = 0,
    City = 1,
    Radar = 2,
};

class ProxyObject : public Map::ViewObject
{
public:
    ProxyObject(EProxyObjectType type, Position::GeoCoordinates position)
        : ViewObject(kProxyObject, position), proxyType(type)
    {
    }

    EProxyObjectType proxyType;
};

class PoiObject : public ProxyObject
{
public:
    PoiObject(Position::GeoCoordinates position, ObjectId id)
        : ProxyObject(EProxyObjectType::Poi, position), poiId(std::move(id))
    {
    }

    ObjectId poiId;
};

class CityObject : public ProxyObject
{
public:
    CityObject(Position::GeoCoordinates position, ObjectId id, std::string cityName = {})
        : ProxyObject(EProxyObjectType::City, position), cityId(std::move(id)), name(std::move(cityName))
    {
    }

    ObjectId cityId;
    // UTF-8; empty as the map view picks it, until the places manager names the city.
    std::string name;
    // The map's type of the city centre, filled by the places manager with the name; 0 before.
    uint8_t cityType = 0;
};

class SpeedCamObject : public ProxyObject
{
public:
    SpeedCamObject(Position::GeoCoordinates position, int32_t cameraId, Navigation::ERadarType type)
        : ProxyObject(EProxyObjectType::Radar, position), radarId(cameraId), radarType(type)
    {
    }

    // The camera's id in the speed-camera data.
    int32_t radarId;
    Navigation::ERadarType radarType;
};
}  // namespace Morva::Places
