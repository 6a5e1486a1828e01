/*
 * Turns outlines and water lines into triangles by way of GEOS. A line is first widened into
 * polygons, so outlines and lines both end in TriangulateArea, which unites the outer rings, takes
 * out the holes and hands the rest to Geos::Triangles for snapping and cutting. Triangulate skips
 * the repair and the snapping, so that its triangles stand on the caller's own points. BuildAreas
 * runs the cuts through CutsOnPool and gathers the results in input order afterwards. Each thread
 * works in its own GEOS context, and a geometry must be freed before the context that made it.
 */
#include "MapBuilder/Network/AreaBuilder.h"

#include "MapBuilder/Network/CutsOnPool.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace MapBuilder
{
namespace
{
constexpr double kMetresPerUnit = 1.11319;  // of latitude, 1e-5 degree
constexpr int kQuarterCircleSegments = 4;   // of a widened line's round ends and joins
constexpr double kPi = 3.14159265358979;

// A GEOS context of one thread, which frees what it made; a GEOS failure (a topology exception in a union) gives
// a null geometry, which the callers take as nothing.
class Geos
{
public:
    Geos() : m_handle(GEOS_init_r()) {}
    ~Geos() { GEOS_finish_r(m_handle); }
    // A copy would finish the same handle a second time.
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    // The deleter carries the context handle, since GEOS's reentrant calls need it even to free a
    // geometry.
    struct Free
    {
        GEOSContextHandle_t handle;
        void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(handle, geometry); }
    };
    using Geometry = std::unique_ptr<GEOSGeometry, Free>;

    GEOSContextHandle_t Handle() const { return m_handle; }
    // Takes over a raw geometry, null included: unique_ptr runs no deleter on null, so the result
    // of a failed GEOS call can be wrapped first and tested afterwards.
    Geometry Own(GEOSGeometry* geometry) const { return Geometry(geometry, Free{m_handle}); }

    // Copies the points into a new sequence, which belongs to the GEOS geometry it is then given
    // to. With close set the points must not be empty, and the first is repeated at the end only
    // when it is not there already. xScale changes x alone.
    GEOSCoordSequence* Sequence(const std::vector<GeoPoint>& points, bool close, double xScale = 1.0) const
    {
        const bool closing = close && points.front() != points.back();
        GEOSCoordSequence* sequence =
            GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(points.size() + (closing ? 1 : 0)), 2);
        for (size_t i = 0; i < points.size(); ++i)
            GEOSCoordSeq_setXY_r(m_handle, sequence, static_cast<unsigned>(i), points[i].x * xScale, points[i].y);
        if (closing)
            GEOSCoordSeq_setXY_r(m_handle, sequence, static_cast<unsigned>(points.size()), points[0].x * xScale,
                                 points[0].y);
        return sequence;
    }

    // A polygon of the ring, none for fewer than three distinct points.
    Geometry Polygon(const std::vector<GeoPoint>& ring) const
    {
        // Only neighbouring repeats and the closing point go, so A, A, B, C, A becomes A, B, C.
        // The count is taken after that, because repeats would otherwise hide a ring of one or two
        // points.
        std::vector<GeoPoint> distinct = ring;
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (distinct.size() > 1 && distinct.front() == distinct.back())
            distinct.pop_back();
        if (distinct.size() < 3)
            return Own(nullptr);
        // The ring takes over the sequence and the polygon takes over the ring, so neither is
        // freed here.
        GEOSGeometry* shell = GEOSGeom_createLinearRing_r(m_handle, Sequence(distinct, /*close=*/true));
        return Own(shell != nullptr ? GEOSGeom_createPolygon_r(m_handle, shell, nullptr, 0) : nullptr);
    }

    // The polygons of a geometry, made valid, into one polygonal geometry; none without any.
    Geometry ValidUnion(const std::vector<std::vector<GeoPoint>>& rings) const
    {
        // Raw pointers, because the collection made below becomes the owner of the parts; holding
        // them as Geometry as well would free them twice.
        std::vector<GEOSGeometry*> parts;
        for (const std::vector<GeoPoint>& ring : rings)
        {
            const Geometry polygon = Polygon(ring);
            if (!polygon)
                continue;
            // Repair can make several polygons of one ring, or leave lines and points beside them.
            // The ring (0,0), (2,2), (2,0), (0,2) crosses itself at (1,1) and becomes two
            // triangles.
            const Geometry valid = Own(GEOSMakeValid_r(m_handle, polygon.get()));
            if (valid)
                CollectPolygons(valid.get(), parts);
        }
        if (parts.empty())
            return Own(nullptr);
        const Geometry collection = Own(GEOSGeom_createCollection_r(m_handle, GEOS_GEOMETRYCOLLECTION, parts.data(),
                                                                    static_cast<unsigned>(parts.size())));
        // The union dissolves overlaps and shared edges, so that no ground is covered by two
        // triangles later.
        return Own(collection ? GEOSUnaryUnion_r(m_handle, collection.get()) : nullptr);
    }

    // Copies of the polygons in the geometry, appended.
    void CollectPolygons(const GEOSGeometry* geometry, std::vector<GEOSGeometry*>& polygons) const
    {
        const int type = GEOSGeomTypeId_r(m_handle, geometry);
        if (type == GEOS_POLYGON)
        {
            if (!GEOSisEmpty_r(m_handle, geometry))
                polygons.push_back(GEOSGeom_clone_r(m_handle, geometry));
            return;
        }
        // Lines and points have no area and are dropped. Multipolygons and collections are
        // searched recursively, as a repaired ring may hold one inside the other. The clones
        // pushed above belong to the caller.
        if (type != GEOS_MULTIPOLYGON && type != GEOS_GEOMETRYCOLLECTION)
            return;
        for (int i = 0; i < GEOSGetNumGeometries_r(m_handle, geometry); ++i)
            CollectPolygons(GEOSGetGeometryN_r(m_handle, geometry, i), polygons);
    }

    // The polygonal geometry on the map's grid, then cut into triangles of its own points, counter-clockwise.
    std::vector<Triangle> Triangles(const GEOSGeometry* area, bool snap) const
    {
        // Unions and differences make new points where edges cross, which may lie between grid
        // positions. Snapping with a grid size of 1 moves them to whole units while keeping the
        // geometry valid; rounding the finished triangles instead could fold them over each other.
        Geometry snapped = Own(snap ? GEOSGeom_setPrecision_r(m_handle, area, 1.0, 0) : nullptr);
        const GEOSGeometry* cut = snap ? snapped.get() : area;
        if (cut == nullptr || GEOSisEmpty_r(m_handle, cut))
            return {};
        const Geometry triangulation = Own(GEOSConstrainedDelaunayTriangulation_r(m_handle, cut));
        if (!triangulation)
            return {};
        std::vector<Triangle> triangles;
        for (int i = 0; i < GEOSGetNumGeometries_r(m_handle, triangulation.get()); ++i)
        {
            // Ring and corners are borrowed from the triangulation and live only as long as it
            // does.
            const GEOSGeometry* ring = GEOSGetExteriorRing_r(m_handle, GEOSGetGeometryN_r(m_handle, triangulation.get(), i));
            const GEOSCoordSequence* corners = ring != nullptr ? GEOSGeom_getCoordSeq_r(m_handle, ring) : nullptr;
            unsigned size = 0;
            if (corners == nullptr || !GEOSCoordSeq_getSize_r(m_handle, corners, &size) || size < 3)
                continue;
            Triangle triangle;
            // A triangle's ring has four points, the last repeating the first, so three are read.
            for (unsigned k = 0; k < 3; ++k)
            {
                double x = 0.0;
                double y = 0.0;
                GEOSCoordSeq_getXY_r(m_handle, corners, k, &x, &y);
                triangle[k] = {static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))};
            }
            const int64_t twice = TwiceSignedArea({triangle.begin(), triangle.end()});
            if (twice == 0)
                continue;
            // Swapping two corners reverses the winding: (0,0), (0,1), (1,0) gives -1 and becomes
            // (0,0), (1,0), (0,1) with 1.
            if (twice < 0)
                std::swap(triangle[1], triangle[2]);
            triangles.push_back(triangle);
        }
        return triangles;
    }

private:
    GEOSContextHandle_t m_handle;
};

// The points without repeats and without points on the line through their neighbours (a spike that runs out and
// back along itself among them), which GEOS would refuse as a ring touching itself.
std::vector<GeoPoint> Corners(std::vector<GeoPoint> polygon)
{
    // Zero when the three points lie on one line. The differences are widened to 64 bits first,
    // since products of map units overflow 32.
    const auto cross = [](const GeoPoint& a, const GeoPoint& b, const GeoPoint& c)
    {
        return (static_cast<int64_t>(b.x) - a.x) * (static_cast<int64_t>(c.y) - a.y) -
               (static_cast<int64_t>(b.y) - a.y) * (static_cast<int64_t>(c.x) - a.x);
    };
    // Dropping a point can bring two equal points together or put its neighbours on one line, and
    // the index steps past the point that moves up. Passes therefore repeat until one drops
    // nothing. In (0,0), (2,0), (4,0), (4,4) the point (2,0) goes. Fewer than three may remain,
    // which Polygon turns into no geometry.
    bool changed = true;
    while (changed && polygon.size() >= 3)
    {
        changed = false;
        for (size_t i = 0; i < polygon.size() && polygon.size() >= 3; ++i)
        {
            const GeoPoint& previous = polygon[(i + polygon.size() - 1) % polygon.size()];
            const GeoPoint& next = polygon[(i + 1) % polygon.size()];
            if (polygon[i] == next || cross(previous, polygon[i], next) == 0)
            {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return polygon;
}

// One context a thread: making one costs more than cutting a building's roof.
const Geos& Context()
{
    // Thread-local because a GEOS handle must not be used by two threads at once.
    static thread_local const Geos geos;
    return geos;
}
}  // namespace

// The shoelace sum, with the edge from the last point back to the first included. The square
// (0,0), (1,0), (1,1), (0,1) gives 2, the same square run clockwise gives -2, and an empty polygon
// gives 0.
int64_t TwiceSignedArea(const std::vector<GeoPoint>& polygon)
{
    int64_t area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const GeoPoint& a = polygon[i];
        const GeoPoint& b = polygon[(i + 1) % polygon.size()];
        area += static_cast<int64_t>(a.x) * b.y - static_cast<int64_t>(b.x) * a.y;
    }
    return area;
}

std::vector<Triangle> Triangulate(const std::vector<GeoPoint>& polygon)
{
    const Geos& geos = Context();
    const Geos::Geometry shape = geos.Polygon(Corners(polygon));
    // GEOS answers 1 for valid, 0 for invalid and 2 for an exception, so comparing with 1 turns
    // away both of the others.
    if (!shape || GEOSisValid_r(geos.Handle(), shape.get()) != 1)
        return {};
    return geos.Triangles(shape.get(), /*snap=*/false);
}

std::vector<Triangle> TriangulateArea(const std::vector<std::vector<GeoPoint>>& outers,
                                      const std::vector<std::vector<GeoPoint>>& inners)
{
    const Geos& geos = Context();
    const Geos::Geometry outer = geos.ValidUnion(outers);
    if (!outer)
        return {};
    const Geos::Geometry holes = geos.ValidUnion(inners);
    if (!holes)
        return geos.Triangles(outer.get(), /*snap=*/true);
    // Holes are taken out of the united outers, so a hole reaching past the outline removes only
    // what lies within it. An area wholly covered by holes becomes an empty geometry, for which
    // Triangles returns none.
    const Geos::Geometry area = geos.Own(GEOSDifference_r(geos.Handle(), outer.get(), holes.get()));
    return area ? geos.Triangles(area.get(), /*snap=*/true) : std::vector<Triangle>();
}

std::vector<Triangle> TriangulateLine(const std::vector<GeoPoint>& line, double metres)
{
    if (line.size() < 2 || metres <= 0.0)
        return {};
    // Widened where a unit east is as long as a unit north, at the line's middle latitude.
    const auto [south, north] = std::minmax_element(line.begin(), line.end(),
                                                    [](const GeoPoint& a, const GeoPoint& b) { return a.y < b.y; });
    // The middle of the southernmost and northernmost y, from 1e-5 degree to radians: y of 6000000
    // is 60 degrees.
    const double latitude = (static_cast<double>(south->y) + north->y) / 2.0 * 1e-5 * kPi / 180.0;
    // At 60 degrees the factor is 0.5, so 1000 units east count as 500. The lower bound keeps the
    // later division by it from blowing up near the poles.
    const double east = std::max(std::cos(latitude), 0.01);
    const Geos& geos = Context();
    const GEOSContextHandle_t h = geos.Handle();
    const Geos::Geometry stroke = geos.Own(GEOSGeom_createLineString_r(h, geos.Sequence(line, /*close=*/false, east)));
    if (!stroke)
        return {};
    // The buffer takes a radius, hence half the width: 20 metres across is about 8.98 units to
    // each side.
    const Geos::Geometry widened = geos.Own(GEOSBufferWithStyle_r(h, stroke.get(), metres / 2.0 / kMetresPerUnit,
                                                                  kQuarterCircleSegments, GEOSBUF_CAP_ROUND,
                                                                  GEOSBUF_JOIN_ROUND, 5.0));
    if (!widened)
        return {};
    // Back to map units: x over the same factor, point by point.
    std::vector<std::vector<GeoPoint>> outers;
    // A line that runs round and meets itself widens into a polygon with a hole, so the inner
    // rings are needed too.
    std::vector<std::vector<GeoPoint>> inners;
    const auto ringPoints = [&](const GEOSGeometry* ring)
    {
        std::vector<GeoPoint> points;
        const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(h, ring);
        unsigned size = 0;
        GEOSCoordSeq_getSize_r(h, sequence, &size);
        for (unsigned k = 0; k < size; ++k)
        {
            double x = 0.0;
            double y = 0.0;
            GEOSCoordSeq_getXY_r(h, sequence, k, &x, &y);
            points.push_back({static_cast<int32_t>(std::lround(x / east)), static_cast<int32_t>(std::lround(y))});
        }
        return points;
    };
    // These are clones owned here. Their rings are borrowed, so the points are read before each
    // polygon is destroyed.
    std::vector<GEOSGeometry*> polygons;
    geos.CollectPolygons(widened.get(), polygons);
    for (GEOSGeometry* polygon : polygons)
    {
        outers.push_back(ringPoints(GEOSGetExteriorRing_r(h, polygon)));
        for (int k = 0; k < GEOSGetNumInteriorRings_r(h, polygon); ++k)
            inners.push_back(ringPoints(GEOSGetInteriorRingN_r(h, polygon, k)));
        GEOSGeom_destroy_r(h, polygon);
    }
    // Rounding to whole units may make a ring touch or cross itself, which the repair in
    // TriangulateArea takes care of.
    return TriangulateArea(outers, inners);
}

std::vector<LandArea> BuildAreas(const std::vector<Outline>& outlines, const std::vector<WaterLine>& lines,
                                 Skipped& skipped)
{
    std::vector<LandArea> areas;
    const auto add = [&](int64_t id, uint8_t kind, std::vector<Triangle> triangles, const char* what)
    {
        if (!triangles.empty())
        {
            areas.push_back({id, kind, std::move(triangles)});
            return;
        }
        ++skipped.areas;
        skipped.Note(std::string(what) + " " + std::to_string(id) + ": nothing with an area to draw; left out");
    };
    // Outlines and lines share one index range: with 3 outlines, index 3 is the first line. The
    // task only reads its inputs; areas and skipped are touched in the loops afterwards, which
    // also fixes their order.
    std::vector<std::vector<Triangle>> cut = CutsOnPool<std::vector<Triangle>>(
        outlines.size() + lines.size(), 4,
        [&outlines, &lines](size_t i)
        {
            if (i < outlines.size())
                return TriangulateArea(outlines[i].outers, outlines[i].inners);
            const WaterLine& line = lines[i - outlines.size()];
            return TriangulateLine(line.points, line.metres);
        });
    for (size_t i = 0; i < outlines.size(); ++i)
        add(outlines[i].id, outlines[i].kind, std::move(cut[i]), "area");
    for (size_t i = 0; i < lines.size(); ++i)
        add(lines[i].way, kWaterKind, std::move(cut[outlines.size() + i]), "waterway");
    return areas;
}
}  // namespace MapBuilder
