#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest::Warnings
{
// What an OpenStreetMap extract says a driver is warned of along a path, read with libosmium and measured with
// GeographicLib on their own, not through the map builder: the speed limit ("maxspeed" in km/h) of the way of each
// segment of the path, the cameras and the level crossings it passes. A road for cars is a highway of the classes a car
// takes and not "access=no".
//
//   const OsmRoadWarnings osm(MorvaTest::OsmExtractPath());
//   for (const LimitStretch& stretch : osm.LimitsAlong(points))
//       std::cout << stretch.from << " m: " << (stretch.kmh ? *stretch.kmh : -1) << "\n";
class OsmRoadWarnings
{
public:
    // A run of the path over ways of one limit; kmh 0 for ways without a limit, none where the way of a segment is
    // not known (no road for cars, or a segment two ways share).
    struct LimitStretch
    {
        double from = 0.0;  // geodesic metres along the path
        double to = 0.0;
        std::optional<int32_t> kmh;
        // The path's point where the stretch begins.
        Library::LONGPOSITION start;
    };

    // A camera or level crossing the path passes.
    //
    // A camera: one of "highway=speed_camera", "enforcement=traffic_signals" or the device of a
    // "type=enforcement" relation (watching the traffic that comes from its "from" node), within 40 m of a segment of
    // the path, and a camera that watches one way only within 45 degrees of that segment's direction.
    // A level crossing: a "railway=level_crossing" node of a road for cars that is a point of the path.
    struct Passed
    {
        Library::LONGPOSITION position;
        double along = 0.0;    // geodesic metres along the path to the foot point on its segment
        double segment = 0.0;  // metres of that segment (for a crossing, the longer of the two at its point)
    };

    // A bend as a three-point scan over the way points finds it: from a vertex on, each next point of the path whose
    // deviation (the turn between the segments before and after it, from headings on a plane scaled by the cosine of
    // the latitude) is to the same side, lies at most 80 units (1e-5 degree, unscaled) from the vertex before and
    // deviates at most 40 degrees from the bend's mean so far.
    struct Bend
    {
        std::vector<Library::LONGPOSITION> vertices;
        // False when a deciding value lay within a hair of its bound (a side of about 0 degrees, a part of about 80,
        // a deviation from the mean of about 40), where rounding alone decides.
        bool clear = true;
    };

    // Throws std::runtime_error for an extract that cannot be read.
    explicit OsmRoadWarnings(const std::string& extractPath);

    // The path's points in 1e-5 degree, every node of its roads in driving order.
    std::vector<LimitStretch> LimitsAlong(const std::vector<Library::LONGPOSITION>& points) const;
    // In the order passed, each once.
    std::vector<Passed> CamerasAlong(const std::vector<Library::LONGPOSITION>& points) const;
    std::vector<Passed> CrossingsAlong(const std::vector<Library::LONGPOSITION>& points) const;
    // The bend whose first vertex is the path's point first (neither end); none where a segment the scan reads is not
    // a segment of the extract's ways.
    std::optional<Bend> BendFrom(const std::vector<Library::LONGPOSITION>& points, size_t first) const;
    // Geodesic metres of the path's segments, one fewer than its points.
    static std::vector<double> SegmentMetres(const std::vector<Library::LONGPOSITION>& points);

private:
    using Point = std::pair<int32_t, int32_t>;  // longitude, latitude

    std::optional<int32_t> LimitOfSegment(const Point& from, const Point& to) const;

    // Either way round; none for a segment of two ways.
    std::map<std::pair<Point, Point>, std::optional<int64_t>> m_wayOfSegment;
    std::map<int64_t, int32_t> m_limitOfWay;  // km/h
    struct Camera
    {
        Library::LONGPOSITION position;
        std::optional<double> heading;  // degrees of the traffic watched; none for both ways
    };
    std::vector<Camera> m_cameras;
    std::set<Point> m_crossings;
};
}  // namespace MorvaTest::Warnings
