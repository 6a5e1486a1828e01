#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Areas/AreaType.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
// The triangle mesh of one area kind inside one area rectangle. Vertices are offsets from the rectangle's
// south-west corner with y negated: a vertex lies at (left + x, bottom - y). Every index names a vertex.
class IAreaGeometry
{
public:
    virtual ~IAreaGeometry() = default;

    virtual EAreaType GetAreaType() const = 0;
    virtual const std::vector<Library::LONGPOSITION>& GetVertices() const = 0;
    // Three indices per triangle.
    virtual const std::vector<uint16_t>& GetIndices() const = 0;
};
}  // namespace MapReader
