#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Objects/PathGeometryObject/PathGeometry.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Map
{
// What a roads layer hands its splitting with each request; the splitting reads none of it.
struct RoadGeometrySettings
{
};

// The ribbon geometry of the roads of one render tile, by road type (ascending), each type's pieces appended in the
// order they were split.
struct RoadTile3DGeometry
{
    struct TRoadTypeGeometry
    {
        std::vector<Library::Point3> vertices;
        std::vector<Library::Point2> textureCoordinates;  // one per vertex
        std::vector<Library::Point3> offsets;             // from the centre line, one per vertex
        std::vector<uint16_t> indices;
        std::vector<EPathDirection> directions;  // one per vertex
        std::vector<float> pathValues;           // one per vertex: -1 with constant V, else the piece's length
        std::vector<PathGeometry> parts;         // one per piece
    };

    // Free for its consumer; false as split.
    bool flag = false;
    std::vector<std::pair<CRoadType::EType, TRoadTypeGeometry>> types;
};

struct RoadGeometryTile
{
    CTile tile;
    RoadTile3DGeometry geometry;
};
}  // namespace Map
