/*
 * Finds vehicle paths in a road network and describes them by OpenLR points. NearestJunction
 * supplies the ends, ShortestPath runs Dijkstra's algorithm between them, and ReferencePoints
 * walks the roads found and sums what lies between one point and the next. The first two share one
 * test of which roads vehicles may use. Throughout, `reversed` means that a road is travelled from
 * its last point to its first, and a path's two lists run in step.
 */
#include "Support/Traffic/NetworkPaths.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapBuilder/Network/Length.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <utility>

namespace MorvaTest
{
namespace
{
constexpr double kBearingDistance = 20;  // metres

using MapBuilder::EDirection;
using MapBuilder::GeoPoint;
using MapBuilder::Road;

// The road's points in travel order.
std::vector<GeoPoint> TravelPoints(const Road& road, bool reversed)
{
    std::vector<GeoPoint> points = road.points;
    if (reversed)
        std::reverse(points.begin(), points.end());
    return points;
}

// Traffic runs on the roads of vehicles only, those open to cars.
bool ForVehicles(const Road& road)
{
    return !road.attributes.ferry && !road.attributes.walkway && !road.attributes.pedestrianZone &&
           road.attributes.carAccess != MapBuilder::EAccess::Closed;
}

// One-ways are stored relative to the order of the road's points, so a road travelled in reverse
// must be open Backward.
bool OpenInTravelDirection(const Road& road, bool reversed)
{
    return road.attributes.direction == EDirection::Both ||
           road.attributes.direction == (reversed ? EDirection::Backward : EDirection::Forward);
}

// The heading from the first point to the point bearingDistance along the points (their end when shorter).
double BearingAlong(const std::vector<GeoPoint>& points)
{
    // Needs at least one point. With steps of 15 and 25 m the first leaves walked at 15, and the
    // second gives t = (20 - 15) / 25 = 0.2 of its way.
    double walked = 0;
    GeoPoint target = points.back();
    for (size_t i = 1; i < points.size(); ++i)
    {
        const double step = MapBuilder::LengthOf({points[i - 1], points[i]});
        if (walked + step >= kBearingDistance)
        {
            // No division by zero: walked is still below the bearing distance here, so a step that
            // reaches it has length.
            const double t = (kBearingDistance - walked) / step;
            target = {static_cast<int32_t>(points[i - 1].x + t * (points[i].x - points[i - 1].x)),
                      static_cast<int32_t>(points[i - 1].y + t * (points[i].y - points[i - 1].y))};
            break;
        }
        walked += step;
    }
    return Library::LONGPOSITION(points.front().x, points.front().y)
        .GetHeading(Library::LONGPOSITION(target.x, target.y))
        .Get();
}

// OpenLR's forms of way as the map's attributes give them.
uint8_t FormOfWay(const Road& road)
{
    // The order of the tests decides when several attributes hold: a ramp with controlled access
    // counts as 1, a roundabout that is a ramp as 6. Among the rest, a one-way road is taken for
    // one side of a multiple carriageway (2) and a two-way road for a single one (3).
    const MapBuilder::RoadAttributes& a = road.attributes;
    if (a.controlledAccess)
        return 1;
    if (a.ramp)
        return 6;
    if (a.roundabout)
        return 4;
    return a.direction == EDirection::Both ? 3 : 2;
}

// The points must start at the place described and lead away from it, as the position is the first
// of them and the bearing looks along them. The distance and lowest class to the next point are
// left to ReferencePoints.
MapWriter::OpenLRPoint PointOn(const Road& road, const std::vector<GeoPoint>& from)
{
    MapWriter::OpenLRPoint point;
    point.longitude = from.front().x;
    point.latitude = from.front().y;
    point.bearing = BearingAlong(from);
    point.frc = road.attributes.roadClass;
    point.fow = FormOfWay(road);
    return point;
}
}  // namespace

// A junction without a vehicle road is passed over, since no path could start or end there. Of
// equally near junctions the lowest index wins; when none qualifies the result is 0, the same as
// for junction 0.
uint32_t NearestJunction(const MapBuilder::RoadNetwork& network, GeoPoint position)
{
    uint32_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (uint32_t i = 0; i < network.junctions.size(); ++i)
    {
        const MapBuilder::Junction& junction = network.junctions[i];
        const bool reached = std::any_of(junction.roads.begin(), junction.roads.end(),
                                         [&](const MapBuilder::RoadAtJunction& at)
                                         { return ForVehicles(network.roads[at.road]); });
        const double distance = MapBuilder::LengthOf({position, junction.position});
        if (reached && distance < best)
        {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Both junctions must be valid indices. Lengths are in metres over the whole road, and each
// arrival remembers the road and junction it came from.
NetworkPath ShortestPath(const MapBuilder::RoadNetwork& network, uint32_t from, uint32_t to)
{
    struct Arrival
    {
        double length = std::numeric_limits<double>::max();
        uint32_t road = 0;
        bool reversed = false;
        uint32_t previous = 0;
    };
    std::vector<Arrival> arrivals(network.junctions.size());
    using Item = std::pair<double, uint32_t>;
    // With std::greater the queue yields the shortest length first.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> front;
    arrivals[from].length = 0;
    front.push({0, from});
    while (!front.empty())
    {
        const auto [length, junction] = front.top();
        front.pop();
        // A junction is queued again whenever a shorter way to it turns up; the longer entries
        // stay in the queue and are dropped here.
        if (length > arrivals[junction].length)
            continue;
        // Lengths are never negative, so the first time the goal comes off the queue its length is
        // final.
        if (junction == to)
            break;
        for (const MapBuilder::RoadAtJunction& at : network.junctions[junction].roads)
        {
            const Road& road = network.roads[at.road];
            if (!ForVehicles(road) || !OpenInTravelDirection(road, at.reversed))
                continue;
            // An entry marked reversed leaves the junction at the road's `to` end, so travel leads
            // to its `from`.
            const uint32_t next = at.reversed ? road.from : road.to;
            const double reached = length + MapBuilder::LengthOf(road.points);
            if (reached < arrivals[next].length)
            {
                arrivals[next] = {reached, at.road, at.reversed, junction};
                front.push({reached, next});
            }
        }
    }
    NetworkPath path;
    // The same junction twice and a goal out of reach both give an empty path; the caller cannot
    // tell them apart.
    if (from == to || arrivals[to].length == std::numeric_limits<double>::max())
        return path;
    // The links lead from the goal back to the start, so both lists are collected in reverse and
    // must both be turned round.
    for (uint32_t junction = to; junction != from; junction = arrivals[junction].previous)
    {
        path.roads.push_back(arrivals[junction].road);
        path.reversed.push_back(arrivals[junction].reversed);
    }
    std::reverse(path.roads.begin(), path.roads.end());
    std::reverse(path.reversed.begin(), path.reversed.end());
    return path;
}

// The splits must be in ascending order for the binary search. Roads of 100, 200 and 50 m with
// splits {0} give three points: 100 m from the first to the second, 250 m from the second to the
// last.
std::vector<MapWriter::OpenLRPoint> ReferencePoints(const MapBuilder::RoadNetwork& network, const NetworkPath& path,
                                                    const std::vector<size_t>& splits)
{
    std::vector<MapWriter::OpenLRPoint> points;
    double distance = 0;
    uint8_t lowest = 0;
    for (size_t i = 0; i < path.roads.size(); ++i)
    {
        const Road& road = network.roads[path.roads[i]];
        const std::vector<GeoPoint> travel = TravelPoints(road, path.reversed[i]);
        // Testing i == 0 first matters: i - 1 would wrap round in size_t.
        if (i == 0 || std::binary_search(splits.begin(), splits.end(), i - 1))
        {
            if (!points.empty())
            {
                // A point's distance and class are known only once the next point is due, so they
                // are written to it afterwards, before the sums restart.
                points.back().distanceToNext = distance;
                points.back().lowestFrcToNext = lowest;
            }
            points.push_back(PointOn(road, travel));
            distance = 0;
            lowest = 0;
        }
        distance += MapBuilder::LengthOf(travel);
        // A higher number is a lesser road class in OpenLR, so the maximum is the lowest class on
        // the way.
        lowest = std::max(lowest, road.attributes.roadClass);
    }
    // Without roads there is no point to complete, and back() on the empty lists below would be
    // undefined.
    if (path.roads.empty())
        return points;
    const Road& last = network.roads[path.roads.back()];
    // The last point is seen from the path's end: the last road's points are taken against the
    // travel direction, so its bearing looks back along the path.
    std::vector<GeoPoint> back = TravelPoints(last, !path.reversed.back());
    points.back().distanceToNext = distance;
    points.back().lowestFrcToNext = lowest;
    points.push_back(PointOn(last, back));
    return points;
}
}  // namespace MorvaTest
