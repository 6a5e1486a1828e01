#pragma once

// The common part of the objects an application puts on a map view (MapMarker, MapRoute, MapCircle, MapPolyline,
// MapSmartLabel): where it stands, its kind, the identifier the view gave it, whether it is shown and its drawing
// order. A map view reports them under a point as view objects of the map object kind.
//
//   Morva::Map::MapMarker marker({43.7384, 7.4246});
//   view->GetMapModel()->AddObjectImpl(marker);   // marker.identifier is now the view's
//   ...
//   view->GetMapModel()->ClearObjectImpl(marker.identifier, Morva::Map::MapMarker::Tag{});
//   marker.identifier = 0;

#include "Core/Map/Objects/MapObjectTypes.h"
#include "Core/Map/ViewObject/ViewObject.h"
#include "Core/Position/GeoCoordinates.h"

#include <cstdint>

namespace Morva::Map
{
class MapObject : public ViewObject
{
public:
    explicit MapObject(EMapObjectType objectType, const Position::GeoCoordinates& position = {})
        : ViewObject(kMapObject, position), type(objectType)
    {
    }
    MapObject(EMapObjectType objectType, const Position::GeoCoordinates& position, std::int32_t objectIdentifier,
              bool isVisible, std::int32_t objectZIndex)
        : ViewObject(kMapObject, position), type(objectType), identifier(objectIdentifier), visible(isVisible),
          zIndex(objectZIndex)
    {
    }

    EMapObjectType type;
    // 0 while the object is on no map; the map model writes the view's identifier on add, and whoever removes the
    // object sets it back to 0.
    std::int32_t identifier = 0;
    bool visible = true;
    // Drawn above objects of a lower z-index.
    std::int32_t zIndex = 0;
    // The application's own, copied with the object; the view does not read them.
    std::int32_t applicationTag = 0;
    std::uint64_t applicationData = 0;
};
}  // namespace Morva::Map
