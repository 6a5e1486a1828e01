#pragma once

#include "Library/Source/Geo/DoublePosition.h"

#include <cstdint>
#include <vector>

namespace Position
{
// One point of the path ahead.
struct TrajectoryVertex
{
    Library::DOUBLEPOSITION m_pos;
    double m_dLength = 0.0;  // metres from the previous vertex; 0 for the first
    bool m_bTunnel = false;  // the point lies on a tunnel road
};

namespace TrajectoryLine
{
// Great-circle distance in metres between the two points.
double CalcLength(const TrajectoryVertex& a, const TrajectoryVertex& b);
}  // namespace TrajectoryLine

// The polyline along which the shown vehicle moves: the matched road path ahead, each vertex with the length of
// the segment that ends at it. The first vertex has length 0, every other one its great-circle distance from
// its predecessor, and no vertex coincides with its predecessor. Distances along the path are metres, distances
// to it position units (1/100000 degree, planar).
//
//   TrajectoryPath path;
//   for (const auto& point : road)
//       path.AddVertex({point, -1.0, inTunnel});
//   path.Merge(std::move(newer));
//   path.TrimAtDistance(passed);
//   const auto shown = path.CalcProjectionByDistance(ahead);
class TrajectoryPath
{
public:
    struct DistanceProjection
    {
        TrajectoryVertex m_vertex;  // length 0, the tunnel flag of its segment's start
        int32_t m_nIndex;           // the end vertex of its segment
    };

    struct PositionProjection
    {
        double m_dDistanceFromStart;  // metres along the path
        double m_dDistanceToPath;     // position units, planar
        int32_t m_nIndex;             // the end vertex of its segment
        Library::DOUBLEPOSITION m_point;
    };

    // The length given to the vertex (whatever it carried), or 0 when it coincides with the last one and is left
    // out.
    double AddVertex(TrajectoryVertex vertex);
    // Before vertex index; at or beyond the end it appends. In front, the vertex keeps the length it carries and
    // the former first vertex gets its distance from it.
    double InsertVertex(int32_t index, TrajectoryVertex vertex);

    double CalcLength() const;
    // From the first vertex to vertex i (below the vertex count); 0 for i < 1.
    double CalcLength(int32_t i) const;

    // Joins a newer path onto this one at their common vertex: appends what follows this path's last vertex in
    // the newer one (returning where it was found in it), or drops this path from its first vertex that starts
    // the newer one and appends all of it (returning that vertex), or, without a common vertex, takes the newer
    // path (returning -1).
    int Merge(TrajectoryPath&& newer);
    // Afterwards distance 0 is the point that was at distance d; nothing changes when there is none.
    void TrimAtDistance(double d);

    // The point at distance d: index -1 and the invalid position when d is negative or beyond the end, or the
    // path has no segment. A distance on a vertex gives the end of the segment it closes.
    DistanceProjection CalcProjectionByDistance(double d) const;
    // The nearest foot point on a segment (the first of equal distances): index -1 when the position projects
    // onto no segment; all zero for a path without a segment.
    PositionProjection CalcProjectionByPosition(const Library::DOUBLEPOSITION& position) const;

    const std::vector<TrajectoryVertex>& GetVertices() const { return m_vertices; }

private:
    std::vector<TrajectoryVertex> m_vertices;
};
}  // namespace Position
