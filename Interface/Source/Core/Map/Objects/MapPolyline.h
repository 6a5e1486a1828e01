#pragma once

// A line through its vertices, plain or dashed, with a border. Dash lengths are in units of the line's width. A
// scalable width grows and shrinks with the map; otherwise the width is kept on the screen. The secondary colour
// draws the border and the gaps between dashes.
//
//   Morva::Map::MapPolyline walk({{43.7384, 7.4246}, {43.7396, 7.4270}});
//   walk.dashed = true;

#include "Core/Map/Objects/MapObject.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/Color.h"

#include <utility>
#include <vector>

namespace Morva::Map
{
class MapPolyline : public MapObject
{
public:
    struct Tag
    {
    };

    // Its position is the first vertex (unset without vertices).
    explicit MapPolyline(std::vector<Position::GeoCoordinates> points)
        : MapObject(EMapObjectType::Polyline, points.empty() ? Position::GeoCoordinates{} : points.front()),
          vertices(std::move(points))
    {
    }
    // Every member of the object kept, its type included; no vertices.
    explicit MapPolyline(const MapObject& object) : MapObject(object) {}
    ~MapPolyline() override = default;

    // At least two for the view to show the line.
    std::vector<Position::GeoCoordinates> vertices;
    float lineWidth = 3.0f;  // pixels
    // Used only when dashed: without dashing the view keeps its own.
    float dashLength = 3.0f;
    float secondaryDashLength = 3.0f;
    float cornerRadius = 1.5f;
    Color primaryColor = DefaultMapObjectColor;
    Color secondaryColor = DefaultMapObjectColor;
    bool dashed = false;
    bool scalableWidth = false;
    bool borders = true;
};
}  // namespace Morva::Map
