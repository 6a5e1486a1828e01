#pragma once

#include "Map/Source/Map/Utils/LaneAssist/CLaneAssistObject.h"

#include "Library/Source/Math/Point2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The two arrays a generator fills while it makes a picture: vertices (position (x, 0, y) of a frame point, texture
// coordinate in the lane texture) and 16-bit triangle indices counted from the first vertex.
namespace Map::LaneAssist
{
using Vertex = CLaneAssistObject::Vertex;

// 16-bit indices reach no further; past it the indices would wrap onto other vertices.
inline constexpr size_t kMaxVertices = 65536;

// u of the lane texture: the road border's inner and outer edge; the two edges of a highlight strip.
inline constexpr float kBorderInnerU = 0.48046875f;
inline constexpr float kBorderOuterU = 0.494140625f;
inline constexpr float kHighlightU0 = 0.4296875f;
inline constexpr float kHighlightU1 = 0.4609375f;

struct CMesh
{
    std::vector<Vertex>& vertices;
    std::vector<uint16_t>& indices;

    // The base of the next emitter: the vertex count, cut to 16 bits.
    uint16_t Base() const { return static_cast<uint16_t>(vertices.size()); }
    void Add(const Library::Point2& p, float u, float v)
    {
        vertices.emplace_back(Library::Point3(p.x, 0.0f, p.y), Library::Point2(u, v));
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
};
}  // namespace Map::LaneAssist
