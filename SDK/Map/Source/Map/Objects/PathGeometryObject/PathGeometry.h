#pragma once

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <span>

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

// The ribbons of one path type as a path geometry object takes them: per vertex a position relative to the tile's
// origin (x east, z south, y up), a texture coordinate, a vector (the offset from the centre line), a direction and
// a value; the triangles as 16-bit vertex numbers within these arrays (modulo 65,536); and the paths, which lie one
// after another in the arrays.
struct PathTypeGeometry
{
    std::span<const Library::Point3> positions;
    std::span<const Library::Point2> uvs;
    std::span<const Library::Point3> vectors;
    std::span<const uint16_t> indices;
    std::span<const EPathDirection> directions;
    std::span<const float> values;
    std::span<const PathGeometry> paths;
};
}  // namespace Map
