#pragma once

// What a map view reports of the objects under a point: the application's own map objects, a plain position on the
// map, and items of the map's content (POIs, cities, speed cameras). Every kind holds its position, so a report's
// positions can be read without knowing the classes.
//
//   for (const std::shared_ptr<Morva::Map::ViewObject>& object : objects)
//       if (object->baseKind == Morva::Map::ViewObject::kMapObject) ... object->coordinates ...

#include "Core/Position/GeoCoordinates.h"

namespace Morva::Map
{
class ViewObject
{
public:
    static constexpr unsigned int kMapObject = 1;
    static constexpr unsigned int kScreenPoint = 2;
    static constexpr unsigned int kProxyObject = 3;

    explicit ViewObject(unsigned int kind, const Position::GeoCoordinates& position = {})
        : baseKind(kind), coordinates(position)
    {
    }
    virtual ~ViewObject() = default;

    unsigned int baseKind;
    Position::GeoCoordinates coordinates;
};
}  // namespace Morva::Map
