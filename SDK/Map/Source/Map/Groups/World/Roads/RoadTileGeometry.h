#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Map
{
// The road's traffic direction as a ribbon vertex carries it: as the map reader's, 0 for anything above 4.
enum EPathDirection : int32_t
{
    PdNone = 0,
    PdAlongGeometry = 1,
    PdAgainstGeometry = 2,
    PdBothWays = 3,
    PdClosed = 4,
};

// One road piece within the arrays of its road type.
struct PathGeometry
{
    int32_t firstVertex = 0;
    int32_t vertexCount = 0;
    int32_t firstIndex = 0;
    int32_t indexCount = 0;

    bool operator==(const PathGeometry&) const = default;
};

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
