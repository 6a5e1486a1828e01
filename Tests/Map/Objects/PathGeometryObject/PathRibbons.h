#pragma once

#include "Map/Source/Map/Objects/PathGeometryObject/PathGeometry.h"

#include <cstdint>
#include <vector>

namespace MorvaTest
{
// The arrays of one path type as a ribbon builder hands them over: paths of quads along x (vertex v at x = v / 4,
// corners 0 and 1 at the quad's start, 2 and 3 at its end, z = ±1 across), each quad as the triangles 0, 1, 3 and
// 0, 3, 2 numbered within the arrays modulo 65,536.
struct PathRibbons
{
    void AddPath(int32_t vertexCount)
    {
        const int32_t first = static_cast<int32_t>(positions.size());
        paths.push_back({first, vertexCount, static_cast<int32_t>(indices.size()), 0});
        for (int32_t v = 0; v < vertexCount; ++v)
        {
            const float along = static_cast<float>((first + v) / 4) + ((v & 3) >= 2 ? 1.0f : 0.0f);
            const float across = (v & 1) != 0 ? 1.0f : -1.0f;
            positions.push_back({along, 0.0f, across});
            uvs.push_back({static_cast<float>(v & 3), along});
            vectors.push_back({0.0f, 0.0f, across});
            directions.push_back(Map::PdAlongGeometry);
            values.push_back(static_cast<float>(vertexCount));
        }
        for (int32_t quad = first; quad + 3 < first + vertexCount; quad += 4)
            for (const int32_t corner : {0, 1, 3, 0, 3, 2})
                indices.push_back(static_cast<uint16_t>(quad + corner));
        paths.back().indexCount = static_cast<int32_t>(indices.size()) - paths.back().firstIndex;
    }
    void AddPaths(int count, int32_t vertexCount)
    {
        for (int i = 0; i < count; ++i)
            AddPath(vertexCount);
    }

    Map::PathTypeGeometry View() const
    {
        return {positions, uvs, vectors, indices, directions, values, paths};
    }

    std::vector<Library::Point3> positions;
    std::vector<Library::Point2> uvs;
    std::vector<Library::Point3> vectors;
    std::vector<uint16_t> indices;
    std::vector<Map::EPathDirection> directions;
    std::vector<float> values;
    std::vector<Map::PathGeometry> paths;
};
}  // namespace MorvaTest
