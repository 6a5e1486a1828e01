/*
 * Reads an OpenStreetMap extract in two passes and answers questions about a path from the tables
 * they leave. The relations come first, because their devices and "from" nodes decide which node
 * locations the pass over nodes and ways keeps. Limits and level crossings are found by exact
 * match of points rounded to 1e-5 degree, so a path has to carry the very points of the ways.
 * Cameras are matched by distance and direction instead. The constructor does all the reading, and
 * the queries only look things up in what it stored.
 */
#include "Support/Warnings/OsmRoadWarnings.h"
#include "Support/Warnings/OsmTags.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include <GeographicLib/Geodesic.hpp>
#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace MorvaTest::Warnings
{
namespace
{
using Point = OsmPoint;

// A plain number of km/h the same both ways; none for anything else.
std::optional<int32_t> PlainLimit(const osmium::TagList& tags)
{
    const char* limit = tags.get_value_by_key("maxspeed");
    // A way without the tag counts as having no limit, which is 0 and differs from none: "50"
    // gives 50, "30 mph" gives none.
    if (!limit)
        return 0;
    const std::string text(limit);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || tags.has_key("maxspeed:forward") ||
        tags.has_key("maxspeed:backward"))
        return std::nullopt;
    return std::atoi(limit);
}

// The devices of the enforcement relations, read before the nodes so that only the nodes of cameras keep their
// locations.
class EnforcementScan : public OsmExtractHandler
{
public:
    void relation(const osmium::Relation& relation) override
    {
        if (!Tagged(relation.tags(), "type", "enforcement"))
            return;
        // 0 stands for no "from" node; of several, the first counts.
        int64_t from = 0;
        std::vector<int64_t> devices;
        for (const osmium::RelationMember& member : relation.members())
        {
            if (member.type() != osmium::item_type::node)
                continue;
            if (std::string(member.role()) == "device")
                devices.push_back(member.ref());
            else if (std::string(member.role()) == "from" && from == 0)
                from = member.ref();
        }
        // Stored after the loop, because the "from" member may stand behind the devices in the
        // relation. A device of several relations keeps the node of the last one read.
        for (const int64_t device : devices)
            watched[device] = from;
    }

    std::map<int64_t, int64_t> watched;  // device, its "from" node (0 for none)
};

// The second pass, which collects the tables the constructor takes over. It needs the nodes before
// the ways: way() recognises level crossings by the ids that node() has gathered.
class RoadScan : public OsmExtractHandler
{
public:
    explicit RoadScan(const std::map<int64_t, int64_t>& watched)
    {
        for (const auto& [device, from] : watched)
        {
            m_located.insert(device);
            m_located.insert(from);
        }
    }

    void node(const osmium::Node& node) override
    {
        if (Tagged(node.tags(), "railway", "level_crossing"))
            crossingNodes.insert(node.id());
        const bool camera =
            Tagged(node.tags(), "highway", "speed_camera") || Tagged(node.tags(), "enforcement", "traffic_signals");
        if (camera)
            cameraNodes.insert(node.id());
        // Only these locations are kept, not those of all nodes. A device known from a relation
        // alone has no camera tag, so its id is checked too.
        if (camera || m_located.contains(node.id()))
            locations[node.id()] = node.location();
    }

    void way(const osmium::Way& way) override
    {
        if (!ForCars(way.tags()))
            return;
        for (const osmium::NodeRef& node : way.nodes())
        {
            // One node without a location, as where an extract is cut off, drops the whole way.
            // This runs before anything of the way is stored, so no part of it stays behind.
            if (!node.location().valid())
                return;
        }
        for (const osmium::NodeRef& node : way.nodes())
        {
            if (crossingNodes.contains(node.ref()))
                crossings.insert(PointOf(node.location()));
        }
        for (size_t i = 1; i < way.nodes().size(); ++i)
        {
            const Point from = PointOf(way.nodes()[i - 1].location());
            const Point to = PointOf(way.nodes()[i].location());
            for (const auto& segment : {std::make_pair(from, to), std::make_pair(to, from)})
            {
                // The first way to use a segment is entered under both directions. A different way
                // on the same segment clears the id but leaves the entry, so a third way cannot
                // claim it: after ways 7 and 9 it stays none. A way that repeats its own segment
                // keeps its id.
                const auto [entry, added] = wayOfSegment.emplace(segment, way.id());
                if (!added && entry->second != way.id())
                    entry->second.reset();
            }
        }
        // A way with a limit that is not plain gets no entry, which keeps it apart from the 0 of a
        // way without a limit.
        if (const std::optional<int32_t> limit = PlainLimit(way.tags()))
            limitOfWay[way.id()] = *limit;
    }

    std::map<int64_t, osmium::Location> locations;  // of the cameras and the nodes they watch from
    std::map<std::pair<Point, Point>, std::optional<int64_t>> wayOfSegment;
    std::map<int64_t, int32_t> limitOfWay;
    std::set<int64_t> cameraNodes;
    std::set<int64_t> crossingNodes;
    std::set<Point> crossings;  // on roads for cars

private:
    std::set<int64_t> m_located;
};

Library::LONGPOSITION LongOf(const osmium::Location& location)
{
    const OsmPoint point = PointOf(location);
    return Library::LONGPOSITION(point.first, point.second);
}

// Degrees clockwise from north, and metres, from a to b on the ellipsoid.
std::pair<double, double> AzimuthAndMetres(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    double metres = 0.0;
    double azimuth = 0.0;
    double back = 0.0;
    // Inverse takes latitude before longitude, in degrees, so the 1e-5 units are scaled and y goes
    // first.
    GeographicLib::Geodesic::WGS84().Inverse(a.lY * 1e-5, a.lX * 1e-5, b.lY * 1e-5, b.lX * 1e-5, metres, azimuth, back);
    // The azimuth comes signed from north and is brought into 0 to 360: -90 becomes 270.
    return {std::fmod(azimuth + 360.0, 360.0), metres};
}

double AngleBetween(double a, double b)
{
    // The smaller angle between two directions of 0 to 360 degrees, across north as well. For 350
    // and 10 the sum is 880, the remainder 160, and 160 - 180 gives 20 degrees. Adding 540 keeps
    // the value positive before fmod.
    const double difference = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
    return difference;
}
}  // namespace

OsmRoadWarnings::OsmRoadWarnings(const std::string& extractPath)
{
    EnforcementScan enforcements;
    ReadOsmExtract(extractPath, osmium::osm_entity_bits::relation, enforcements);
    // The scan copies the watched ids when it is built, so the relations must have been read by
    // now.
    RoadScan scan(enforcements.watched);
    ReadOsmExtract(extractPath, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, scan);
    m_wayOfSegment = std::move(scan.wayOfSegment);
    m_limitOfWay = std::move(scan.limitOfWay);
    m_crossings = std::move(scan.crossings);
    // Tagged camera nodes and relation devices overlap; the set makes one camera of a node that is
    // both.
    std::set<int64_t> devices = scan.cameraNodes;
    for (const auto& [device, from] : enforcements.watched)
        devices.insert(device);
    for (const int64_t device : devices)
    {
        // A relation may name a device whose node the extract does not hold; such a device gives
        // no camera.
        const auto location = scan.locations.find(device);
        if (location == scan.locations.end())
            continue;
        Camera camera{LongOf(location->second), std::nullopt};
        const auto watched = enforcements.watched.find(device);
        // The heading runs from the "from" node to the camera, the way the watched traffic drives.
        // Without a location for that node the heading stays empty, and the camera counts for both
        // directions.
        if (watched != enforcements.watched.end() && scan.locations.contains(watched->second))
            camera.heading = AzimuthAndMetres(LongOf(scan.locations.at(watched->second)), camera.position).first;
        m_cameras.push_back(camera);
    }
}

std::vector<OsmRoadWarnings::Passed>
OsmRoadWarnings::CamerasAlong(const std::vector<Library::LONGPOSITION>& points) const
{
    constexpr double kNearest = 40.0;
    constexpr double kDirection = 45.0;
    std::vector<Passed> passed;
    for (const Camera& camera : m_cameras)
    {
        std::optional<Passed> best;
        // Starting at the bound makes one comparison do both jobs: a segment must be nearer than
        // 40 m and nearer than the best so far. On a tie the earlier segment stays.
        double bestMetres = kNearest;
        double along = 0.0;
        for (size_t i = 1; i < points.size(); ++i)
        {
            const auto [direction, length] = AzimuthAndMetres(points[i - 1], points[i]);
            if (length > 0.0 && (!camera.heading || AngleBetween(*camera.heading, direction) < kDirection))
            {
                // The foot point on the segment, in metres east and north of its start.
                const auto [toCamera, cameraMetres] = AzimuthAndMetres(points[i - 1], camera.position);
                const double angle = (toCamera - direction) * M_PI / 180.0;
                // The camera's offset is split into a part along the segment and a part across it.
                // On a segment of 100 m, a camera 60 m ahead and 30 m aside has its foot point at
                // 60 and lies 30 m away. One 110 m ahead is clamped to the end at 100, and the 10
                // m beyond count towards its distance.
                const double onSegment = std::clamp(cameraMetres * std::cos(angle), 0.0, length);
                const double across =
                    std::hypot(cameraMetres * std::cos(angle) - onSegment, cameraMetres * std::sin(angle));
                if (across < bestMetres)
                {
                    bestMetres = across;
                    best = Passed{camera.position, along + onSegment, length};
                }
            }
            // Added for segments of the wrong direction too, or later distances would come out
            // short.
            along += length;
        }
        if (best)
            passed.push_back(*best);
    }
    // The cameras were tried in the order of their node ids, so the hits still have to be put in
    // path order.
    std::sort(passed.begin(), passed.end(), [](const Passed& a, const Passed& b) { return a.along < b.along; });
    return passed;
}

std::vector<double> OsmRoadWarnings::SegmentMetres(const std::vector<Library::LONGPOSITION>& points)
{
    const GeographicLib::Geodesic& earth = GeographicLib::Geodesic::WGS84();
    std::vector<double> metres;
    for (size_t i = 1; i < points.size(); ++i)
    {
        double length = 0.0;
        earth.Inverse(points[i - 1].lY * 1e-5, points[i - 1].lX * 1e-5, points[i].lY * 1e-5, points[i].lX * 1e-5,
                      length);
        metres.push_back(length);
    }
    return metres;
}

std::optional<int32_t> OsmRoadWarnings::LimitOfSegment(const Point& from, const Point& to) const
{
    const auto way = m_wayOfSegment.find({from, to});
    // None has three causes: no way for cars has this segment, two ways share it, or its way has a
    // limit that is not plain.
    if (way == m_wayOfSegment.end() || !way->second)
        return std::nullopt;
    const auto limit = m_limitOfWay.find(*way->second);
    if (limit == m_limitOfWay.end())
        return std::nullopt;
    return limit->second;
}

std::vector<OsmRoadWarnings::LimitStretch>
OsmRoadWarnings::LimitsAlong(const std::vector<Library::LONGPOSITION>& points) const
{
    const std::vector<double> metres = SegmentMetres(points);
    std::vector<LimitStretch> stretches;
    double along = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const double length = metres[i - 1];
        // A repeated point makes a segment without length, which no way need have; looking it up
        // could break a stretch in two.
        if (length > 0.0)
        {
            const std::optional<int32_t> limit =
                LimitOfSegment({points[i - 1].lX, points[i - 1].lY}, {points[i].lX, points[i].lY});
            // Neighbouring segments of equal limit run together, and unknown ones do so among
            // themselves. Segments of 100, 50 and 80 m with limits 50, 50 and 30 give 0 to 150 at
            // 50 and 150 to 230 at 30.
            if (stretches.empty() || stretches.back().kmh != limit)
                stretches.push_back({along, along, limit, points[i - 1]});
            stretches.back().to = along + length;
        }
        along += length;
    }
    return stretches;
}

std::vector<OsmRoadWarnings::Passed>
OsmRoadWarnings::CrossingsAlong(const std::vector<Library::LONGPOSITION>& points) const
{
    const std::vector<double> metres = SegmentMetres(points);
    std::vector<Passed> passed;
    std::set<Point> seen;
    double along = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Point point{points[i].lX, points[i].lY};
        // A path that comes back to a crossing reports it at the first pass only.
        if (m_crossings.contains(point) && seen.insert(point).second)
        {
            // The path's first point has no segment before it and its last none after, so the
            // missing one counts as 0.
            const double before = i > 0 ? metres[i - 1] : 0.0;
            const double after = i < metres.size() ? metres[i] : 0.0;
            passed.push_back({points[i], along, std::max(before, after)});
        }
        if (i < metres.size())
            along += metres[i];
    }
    return passed;
}
}  // namespace MorvaTest::Warnings
