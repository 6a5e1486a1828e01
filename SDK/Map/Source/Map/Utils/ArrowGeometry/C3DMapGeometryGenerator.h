#pragma once

#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <vector>

namespace Map
{
class ArrowStyle;

// The flat outline of a junction arrow: a ribbon half the style's width wide along the path, closed by a triangular
// head, as one indexed triangle strip in the horizontal plane (every vertex with y = 0). The path's point (x, y, z)
// lies at the planar (x, z); points closer than about 0.03 to the last kept one are dropped, the first and the last
// never. The head's base reaches "left" and "right" body widths beyond the body's end edges and its tip "forward"
// body widths ahead of the end along the last piece; its three vertices come last.
//
//   Map::C3DMapGeometryGenerator::Generate(path, style, vertices, indices);
//   const Library::Point3 tip = vertices.back();
class C3DMapGeometryGenerator
{
public:
    // Appends nothing for a path of fewer than two points.
    static void Generate(const std::vector<Library::Point3>& path, const ArrowStyle& style,
                         std::vector<Library::Point3>& vertices, std::vector<uint16_t>& indices);
};
}  // namespace Map
