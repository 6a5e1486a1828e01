#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Map
{
// Where a ribbon's vertices go: flat relative to a tile origin at level of detail 0 (X east, Z south, Y the
// height), on the globe of radius 5000 at levels 1 to 3.
struct CVertexGenerator0;
struct CVertexGenerator123;
// The V texture coordinate along a ribbon: 0 everywhere, or the length travelled from its first point.
struct CUVGeneratorConstV;
struct CUVGeneratorFloatingV;

// Builds road ribbons: a polyline of positions (1e-5 degree) becomes a strip of triangles with one vertex on each side
// of every point, shortened mitres at bends, a smooth join into the road before or after it, square caps, texture
// coordinates (U 0 on the left, 1 on the right) and per-vertex offsets from the centre line. Pure computation on the
// caller's arrays; indices are 16-bit, so one set of arrays holds at most 65 536 vertices.
//
//   Map::CRoadGeometry::CSettings settings(0.66f, tileOrigin, /*flat=*/true, 3.0f, Map::CRoadGeometry::kCapBoth,
//                                          Library::LONGPOSITION::Invalid, Library::LONGPOSITION::Invalid);
//   Map::CRoadGeometry::AddVTI<Map::CVertexGenerator0, Map::CUVGeneratorConstV>(
//       settings, vertices, &uvs, indices, &offsets, points.data(), int(points.size()), /*split=*/true);
class CRoadGeometry
{
public:
    // The details word: a square cap at the first point, at the last point.
    static constexpr unsigned int kCapStart = 1;
    static constexpr unsigned int kCapEnd = 2;
    static constexpr unsigned int kCapBoth = kCapStart | kCapEnd;

    class CSettings
    {
    public:
        // The width is kept only through its half widths; previous and next are the points beyond the ends for
        // joined ends, invalid for none.
        CSettings(float scale, const Library::LONGPOSITION& origin, bool flat, float width, unsigned int details,
                  const Library::LONGPOSITION& previous, const Library::LONGPOSITION& next);

        void SetWidth(float width);
        void SetDetails(unsigned int details) { m_nDetails = details; }
        void SetPrevAndNext(const Library::LONGPOSITION& previous, const Library::LONGPOSITION& next);

        float m_fWidth = -1.0f;
        // Multiplies longitude differences so that they compare with latitude ones: the cosine of a latitude.
        float m_fScale = 1.0f;
        Library::LONGPOSITION m_origin;
        float m_fHalfWidthLongitude = 0.0f;
        float m_fHalfWidth = 0.0f;
        unsigned int m_nDetails = 0;
        Library::LONGPOSITION m_previous;
        Library::LONGPOSITION m_next;
        // Every flat vertex sits 0.75 above the ground plane; otherwise above the terrain height at its position.
        bool m_bFlat = true;
        // The terrain height at a position, for settings that are not flat; none reads as height 0.
        std::function<float(int32_t x, int32_t y)> m_terrainHeight;
    };

    // Appends the ribbon of the count >= 2 points: 2 vertices a point, 4 a cap, and with split 4 a segment instead of
    // 2 a point (each quad owns its vertices); 6 indices a segment and a cap. The texture coordinates and offsets,
    // when given, grow to the new vertex count. Returns -1 with constant V, else the length travelled (1e-5 degree,
    // longitude scaled), 0 without texture coordinates.
    template <class VertexGenerator, class UVGenerator>
    static float AddVTI(const CSettings& settings, std::vector<Library::Point3>& vertices,
                        std::vector<Library::Point2>* uvs, std::vector<uint16_t>& indices,
                        std::vector<Library::Point3>* offsets, const Library::LONGPOSITION* points, int count,
                        bool split);

    // The length of the segment as floating V travels it: 1e-5 degree, longitude differences times the scale.
    static float MetricLength(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to, float scale);

    // Writes the triangles (v, v+1, v+3) and (v, v+3, v+2) of each quad into indices already large enough, from
    // firstIndex on: a start cap's quad at firstVertex, the strip's quads 2 (4 with split) vertices apart, an end
    // cap's quad over the four vertices after the strip.
    static void SetQuadsI(std::vector<uint16_t>& indices, int quads, int firstIndex, int firstVertex,
                          unsigned int details, bool split);

    // The crossing of the lines a.x X + a.y Y = a.z and b.x X + b.y Y = b.z; false, leaving out as it is, when they
    // are parallel (|det| <= 0.0001 max(1, |det|)).
    static bool getLinesIntersection(Library::Point2& out, const Library::Point3& a, const Library::Point3& b);
};
}  // namespace Map
