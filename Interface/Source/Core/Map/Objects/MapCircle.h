#pragma once

// A circle of a radius around its position: a ring of a width and a fill.
//
//   Morva::Map::MapCircle area(Morva::Map::EMapObjectType::Circle, {43.7384, 7.4246});
//   area.radius = 250.0;
//   area.fillColor = {80, 160, 230, 100};

#include "Core/Map/Objects/MapObject.h"
#include "Core/Values/Color.h"

#include <cstdint>

namespace Morva::Map
{
class MapCircle : public MapObject
{
public:
    struct Tag
    {
    };

    MapCircle(EMapObjectType objectType, const Position::GeoCoordinates& position) : MapObject(objectType, position) {}
    // Every member of the object kept, its type included.
    explicit MapCircle(const MapObject& object) : MapObject(object) {}
    ~MapCircle() override = default;

    double radius = 10.0;        // metres
    std::int32_t lineWidth = 1;  // of the ring
    Color lineColor;             // none: no ring
    Color fillColor = DefaultMapObjectColor;
};
}  // namespace Morva::Map
