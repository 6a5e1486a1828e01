#pragma once

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistMesh.h"
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnections.h"

#include <cstdint>
#include <vector>

// The emitters of the old generator: each appends vertices (position (x, 0, y) of a frame point, texture coordinate
// in the lane texture) and 16-bit triangle indices to the picture's two arrays.
//
// A cross-section row of a road of L lanes has 2L vertices: column 0 at the +normal edge, a pair at each inner lane
// boundary, column 2L − 1 at the −normal edge; columns (2c, 2c + 1) belong to lane L − 1 − c, so lanes share no
// vertex and each carries its own texture coordinates.
namespace Map::LaneAssistOld
{
using LaneAssist::CMesh;
using LaneAssist::kBorderInnerU;
using LaneAssist::kBorderOuterU;
using LaneAssist::kHighlightU0;
using LaneAssist::kHighlightU1;
using LaneAssist::Vertex;

// u of the lane texture: backgrounds of junctions, joins and tapers.
inline constexpr float kBackgroundU = 0.484375f;

Library::Point2 FramePoint(const Vertex& vertex);
void SetTexCoord(Vertex& vertex, float u, float v);

void _GenerateRoadRow(CMesh& mesh, const Library::Point2& p, const Library::Point2& n, uint32_t lanes);
void _AddRoadGeometry(CRoad3D& road, CMesh& mesh);
void _AddBgRoadGeometry(const CRoad3D& road, CMesh& mesh);
void _AddJunctionGeometry(const std::vector<Library::Point2>& polygon, CMesh& mesh);
void _AddBgJunctionGeometry(const std::vector<Library::Point2>& polygon, CMesh& mesh);
// One curve from each highlighted lane of the from road to its lane in the to road.
void _AddJunctionHighlightGeometry(const CJunction3D& junction, const std::vector<CRouteRoad3D>& routeRoads,
                                   CMesh& mesh);
// The first crossing of the segment a–b with an edge of the polygon (the closing edge first).
bool _Line_Polygon_Intersection(const Library::Point2& a, const Library::Point2& b,
                                const std::vector<Library::Point2>& polygon, Library::Point2& out);
// A strip of the width along the cubic Bézier curve p0 p1 p2 p3, its end rows across the given normals.
void _AddBezierGeometry(const Library::Point2& p0, const Library::Point2& p1, const Library::Point2& p2,
                        const Library::Point2& p3, const Library::Point2& nStart, const Library::Point2& nEnd,
                        float width, float u0, float u1, CMesh& mesh);
// The divider texture of one lane of the drawn road surface, v running along it from the given start.
void _SetRoadTexCoords(CRoad3D& road, size_t laneIndex, float vLeft, float vRight, std::vector<Vertex>& vertices);
}  // namespace Map::LaneAssistOld
