/*
 * Builds the test drives over the one built Monaco network. Places are snapped to their nearest
 * junctions, a shortest path joins those, the path becomes legs whose points lie in driving order,
 * and Drive makes a trace of the legs. The U-turn and the parallel stretch first search the
 * network for a road that suits them and throw when there is none. Road numbers in paths and legs
 * are indices into that same network, so they mean nothing with another one.
 */
#include "Support/Traces/MonacoTraces.h"

#include "Support/Traffic/MonacoReferences.h"
#include "Support/Traffic/NetworkPaths.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace MorvaTest::Traces
{
namespace
{
using MapBuilder::GeoPoint;

const MapBuilder::RoadNetwork& Network()
{
    return Monaco().network;
}

// Ferries, walkways and pedestrian zones are ruled out both for the road to be driven and for the
// one beside it.
bool ForVehicles(const MapBuilder::Road& road)
{
    return !road.attributes.ferry && !road.attributes.walkway && !road.attributes.pedestrianZone;
}

// Sums the distances between neighbouring points; a road of fewer than two points has length 0 and
// so fails every minimum length.
double RoadLength(const MapBuilder::Road& road)
{
    double length = 0.0;
    for (size_t i = 1; i < road.points.size(); ++i)
        length +=
            Library::Geometry::HaversineDistance(Library::DOUBLEPOSITION(road.points[i - 1].x, road.points[i - 1].y),
                                                 Library::DOUBLEPOSITION(road.points[i].x, road.points[i].y));
    return length;
}

// The drive runs from junction to junction: the given places only choose the nearest ones and are
// not themselves on the path.
NetworkPath Between(GeoPoint from, GeoPoint to)
{
    const auto& network = Network();
    return ShortestPath(network, NearestJunction(network, from), NearestJunction(network, to));
}

std::vector<DriveLeg> Legs(const NetworkPath& path, ECondition condition = ECondition::Open)
{
    return MonacoLegs(path.roads, path.reversed, condition);
}

void Append(std::vector<DriveLeg>& legs, std::vector<DriveLeg> more)
{
    legs.insert(legs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The first road of the path, past its first third, that is open both ways and at least 80 m long.
std::optional<size_t> TwoWayRoadOf(const NetworkPath& path)
{
    // Skipping the first third leaves some drive before the turn: of 10 roads the search begins at
    // index 3. A path of one or two roads is searched from index 0.
    for (size_t i = path.roads.size() / 3; i < path.roads.size(); ++i)
    {
        const MapBuilder::Road& road = Network().roads[path.roads[i]];
        if (road.attributes.direction == MapBuilder::EDirection::Both && !road.attributes.tunnel &&
            RoadLength(road) >= 80.0)
            return i;
    }
    return std::nullopt;
}

// Drive to the middle of a two-way road of the path, turn there and drive back to the start.
std::vector<DriveLeg> UTurnLegs(const NetworkPath& path)
{
    const auto turn = TwoWayRoadOf(path);
    if (!turn)
        throw std::runtime_error("no two-way road to turn on");
    const std::vector<uint32_t> before(path.roads.begin(), path.roads.begin() + std::ptrdiff_t(*turn));
    const std::vector<bool> beforeReversed(path.reversed.begin(), path.reversed.begin() + std::ptrdiff_t(*turn));
    std::vector<DriveLeg> legs = MonacoLegs(before, beforeReversed);
    const uint32_t road = path.roads[*turn];
    // Taken through MonacoLegs so that the points are in driving order, also when the path takes
    // the road against its own.
    std::vector<GeoPoint> points = MonacoLegs({road}, {path.reversed[*turn]}).front().points;
    // The middle of the road, on a shape point or between two.
    const size_t half = points.size() / 2;
    // Half the points, the middle one included: five points give indices 0 to 2. With two points
    // this would be the whole road, so the case below puts a point halfway between them instead.
    std::vector<GeoPoint> out(points.begin(), points.begin() + std::ptrdiff_t(half) + 1);
    if (points.size() == 2)
        out = {points[0], {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2}};
    std::vector<GeoPoint> back(out.rbegin(), out.rend());
    // The tunnel flag can be a plain false here and below, because TwoWayRoadOf passes over
    // tunnels.
    legs.push_back({road, out, ECondition::Open, false});
    // Around the turn the direction of travel flips.
    legs.push_back({road, back, ECondition::UTurn, false});
    // The way back ends at the junction where the road was entered, which is its `to` when the
    // path takes it reversed. From there a new shortest path is sought, since one-way roads may
    // not allow the outward roads in the other direction.
    const MapBuilder::Road& turned = Network().roads[road];
    const uint32_t entry = path.reversed[*turn] ? turned.to : turned.from;
    const MapBuilder::Road& first = Network().roads[path.roads[0]];
    const uint32_t start = path.reversed[0] ? first.to : first.from;
    Append(legs, Legs(ShortestPath(Network(), entry, start)));
    return legs;
}

// A road for vehicles in the open, open along its points and at least 80 m long, whose middle lies 8 to 30 m from
// another road running the same way (within 25 degrees) that shares no junction with it.
std::optional<uint32_t> RoadWithAParallelOne()
{
    const auto& roads = Network().roads;
    // Tries each road against the others and returns the first match in index order, so the same
    // network gives the same road.
    for (uint32_t a = 0; a < roads.size(); ++a)
    {
        const MapBuilder::Road& road = roads[a];
        // Backward roads are passed over because ParallelLegs drives the road from its first point
        // to its last.
        if (!ForVehicles(road) || road.attributes.direction == MapBuilder::EDirection::Backward ||
            road.attributes.tunnel || road.points.size() < 2 || RoadLength(road) < 80.0)
            continue;
        const Library::DOUBLEPOSITION from(road.points.front().x, road.points.front().y);
        const Library::DOUBLEPOSITION to(road.points.back().x, road.points.back().y);
        // Halfway along the straight line between the ends, not along the points, so on a bent
        // road it can lie beside the road itself.
        const Library::DOUBLEPOSITION middle((from.lX + to.lX) / 2, (from.lY + to.lY) / 2);
        const Library::Heading heading = from.GetHeading(to);
        for (uint32_t b = 0; b < roads.size(); ++b)
        {
            const MapBuilder::Road& other = roads[b];
            // Roads that meet this one at a junction are no parallels: they would come close to it
            // merely by branching off.
            if (b == a || !ForVehicles(other) || other.from == road.from || other.from == road.to ||
                other.to == road.from || other.to == road.to)
                continue;
            std::vector<Library::LONGPOSITION> line;
            for (const GeoPoint& point : other.points)
                line.emplace_back(point.x, point.y);
            const auto projected = Library::Geometry::PolyProject(line.begin(), line.end(), middle, true);
            if (projected.distance < 8.0 || projected.distance > 30.0)
                continue;
            const auto& s = line[projected.index];
            // When the nearest place is at the last point there is no next one, so the index is
            // held at the end of the line.
            const auto& e = line[std::min(projected.index + 1, line.size() - 1)];
            // Both directions of drawing count as parallel: a difference of 10 or of 170 degrees
            // passes, one of 90 does not.
            const float difference = std::fabs(s.d().GetHeading(e.d()) - heading);
            if (difference < 25.0f || difference > 155.0f)
                return a;
        }
    }
    return std::nullopt;
}

// Reaches the road at its `from` and leaves it at its `to`, in the order of its points. Only the
// leg on the road itself is marked Parallel; the drives to and from it stay Open.
std::vector<DriveLeg> ParallelLegs()
{
    const auto parallel = RoadWithAParallelOne();
    if (!parallel)
        throw std::runtime_error("no road with a parallel one");
    const MapBuilder::Road& road = Network().roads[*parallel];
    const auto& monaco = Network();
    const uint32_t start = NearestJunction(monaco, {741550, 4372800});
    const uint32_t end = NearestJunction(monaco, {743500, 4374600});
    std::vector<DriveLeg> legs = Legs(ShortestPath(monaco, start, road.from));
    legs.push_back({*parallel, road.points, ECondition::Parallel, road.attributes.tunnel});
    Append(legs, Legs(ShortestPath(monaco, road.to, end)));
    return legs;
}
}  // namespace

MapReader::CObjectId MonacoRoadId(uint32_t road)
{
    return MapReader::CRoadIdImpl::Create(Library::CIso("mco"), Monaco().build.roadOffsets.at(road), MapReader::Lod(0));
}

// `reversed` needs an entry for each road, as it is read without a range check; a road index
// outside the network throws.
std::vector<DriveLeg> MonacoLegs(const std::vector<uint32_t>& roads, const std::vector<bool>& reversed,
                                 ECondition condition)
{
    std::vector<DriveLeg> legs;
    for (size_t i = 0; i < roads.size(); ++i)
    {
        // A copy, so that reversing it leaves the shared network as it is.
        std::vector<GeoPoint> points = Network().roads.at(roads[i]).points;
        if (reversed[i])
            std::reverse(points.begin(), points.end());
        legs.push_back({roads[i], std::move(points), condition, Network().roads[roads[i]].attributes.tunnel});
    }
    return legs;
}

std::vector<GroundTruthTrace> MonacoTraces()
{
    const GeoPoint fontvieille{741550, 4372800};
    const GeoPoint casino{742830, 4373960};
    const GeoPoint larvotto{743500, 4374600};
    const GeoPoint harbour{742270, 4373520};
    const GeoPoint moneghetti{741900, 4373700};

    std::vector<GroundTruthTrace> traces;
    traces.push_back(Drive("Fontvieille to the casino", Legs(Between(fontvieille, casino)), {12.0, 4.0, 11}));
    traces.push_back(Drive("Larvotto to the harbour", Legs(Between(larvotto, harbour)), {10.0, 7.0, 12}));
    traces.push_back(Drive("Moneghetti to Larvotto", Legs(Between(moneghetti, larvotto)), {13.0, 10.0, 13}));

    // The legs of this drive are Open like those before it; the gap is asked for through the
    // settings alone, and so is the stop of the next drive.
    DriveSettings tunnel{12.0, 6.0, 14};
    tunnel.gapFrom = 400.0;
    tunnel.gapSeconds = 40;
    traces.push_back(
        Drive("the casino to Fontvieille through a tunnel gap", Legs(Between(casino, fontvieille)), tunnel));

    DriveSettings light{11.0, 5.0, 15};
    light.stopAt = 500.0;
    light.stopSeconds = 25;
    traces.push_back(Drive("the harbour to Larvotto with a stop at a light", Legs(Between(harbour, larvotto)), light));

    traces.push_back(Drive("Fontvieille towards Larvotto and back after a U-turn",
                           UTurnLegs(Between(fontvieille, larvotto)), {10.0, 6.0, 16}));
    traces.push_back(Drive("along a road with a parallel one", ParallelLegs(), {11.0, 6.0, 17}));
    return traces;
}
}  // namespace MorvaTest::Traces
