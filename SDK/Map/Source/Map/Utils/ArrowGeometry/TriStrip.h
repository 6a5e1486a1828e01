#pragma once

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Map
{
// Appends cross-sections (pairs of planar points a, b) to one indexed triangle strip in the horizontal plane: the
// planar point (x, y) becomes the vertex (x, 0, y), and every vertex gets the index of its place in the list (16
// bits). From the second pair on, copies of the last pair go first, so that consecutive quads meet in degenerate
// triangles and keep their winding. With a texture list, u is 0 on a and 1 on b, and v grows by the distance
// covered times the texture scale. It owns nothing; the lists outlive it.
//
//   std::vector<Library::Point3> vertices; std::vector<uint16_t> indices;
//   Map::TriStrip strip(vertices, nullptr, indices, 1.0f);
//   strip.Add({0, -1}, {0, 1});
//   strip.Add({5, -1}, {5, 1});   // 6 vertices: a pair, the copies, a pair
class TriStrip
{
public:
    TriStrip(std::vector<Library::Point3>& vertices, std::vector<Library::Point2>* textureCoordinates,
             std::vector<uint16_t>& indices, float textureScale);

    void Add(const Library::Point2& a, const Library::Point2& b);

private:
    void Append(const Library::Point3& vertex);

    std::vector<Library::Point3>& m_Vertices;
    std::vector<Library::Point2>* m_pTextureCoordinates;
    std::vector<uint16_t>& m_Indices;
    float m_fTextureScale;
    // Vertices before it belong to earlier geometry.
    size_t m_nStart;
};
}  // namespace Map
