/*
 * Finds the nearest point on a polyline by working each segment out twice: its fraction in a flat
 * plane centred on the position, then its distances in metres on the sphere. The plane only yields
 * t; the point is interpolated from the segment's unscaled coordinates, so no scaling has to be
 * undone.
 */
#include "Position/Source/PathBrowse/Creation/RoadProjection.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Position::Trajectory
{
namespace
{
struct Plane
{
    double x = 0.0;
    double y = 0.0;
};

// Position units (1e-5 degree) with the longitude scaled to the position's latitude.
class LocalPlane
{
public:
    // At lY = 6000000, which is 60 degrees, the scale is 0.5, so 100 units of longitude count as
    // 50.
    explicit LocalPlane(const Library::DOUBLEPOSITION& origin)
        : m_origin(origin), m_scale(std::cos(origin.lY / 100000.0 * std::numbers::pi / 180.0))
    {
    }

    Plane To(const Library::DOUBLEPOSITION& p) const { return {(p.lX - m_origin.lX) * m_scale, p.lY - m_origin.lY}; }

private:
    Library::DOUBLEPOSITION m_origin;
    double m_scale;
};

double SegmentFraction(const Plane& a, const Plane& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Zero when both ends coincide; the fraction is then 0, the segment's start, instead of a
    // division by zero. For a = (-3, 4) and b = (1, 4), squared is 16 and the result 12 / 16 =
    // 0.75.
    const double squared = dx * dx + dy * dy;
    // The position is the plane's origin.
    return squared > 0.0 ? -(a.x * dx + a.y * dy) / squared : 0.0;
}

Library::DOUBLEPOSITION Along(const Library::DOUBLEPOSITION& a, const Library::DOUBLEPOSITION& b, double t)
{
    return {a.lX + (b.lX - a.lX) * t, a.lY + (b.lY - a.lY) * t};
}
}  // namespace

RoadProjection ProjectOntoRoad(const ITrajectory::IView& view, const Library::DOUBLEPOSITION& position, bool clampEnds)
{
    RoadProjection best;
    const size_t points = view.Size();
    if (points < 2)
        return best;
    const LocalPlane plane(position);
    double segmentStart = 0.0;
    for (size_t i = 0; i + 1 < points; ++i)
    {
        const Library::DOUBLEPOSITION a = view[i].d();
        const Library::DOUBLEPOSITION b = view[i + 1].d();
        double t = SegmentFraction(plane.To(a), plane.To(b));
        const bool openStart = !clampEnds && i == 0;
        // With only two points the one segment is open at both ends.
        const bool openEnd = !clampEnds && i + 2 == points;
        if (t < 0.0 && !openStart)
            t = 0.0;
        if (t > 1.0 && !openEnd)
            t = 1.0;
        const Library::DOUBLEPOSITION point = Along(a, b, t);
        const double distance = Library::Geometry::HaversineDistance(point, position);
        // The negative start value lets the first segment in whatever its distance.
        if (best.distance < 0.0 || distance < best.distance)
        {
            const double into = Library::Geometry::HaversineDistance(a, point);
            // The haversine distance has no sign, so a point before the polyline's start gets a
            // negative along here.
            best = {i, t, point, distance, segmentStart + (t < 0.0 ? -into : into)};
        }
        segmentStart += Library::Geometry::HaversineDistance(a, b);
    }
    return best;
}
}  // namespace Position::Trajectory
