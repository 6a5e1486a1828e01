#include "MapBuilder/Network/NetworkBuilder.h"

#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace MapBuilder
{
namespace
{
// Barriers are junctions too, wherever they lie on a way, so that the roads through them can be banned.
std::set<int64_t> JunctionNodes(const std::vector<Way>& ways, const std::vector<int64_t>& barriers)
{
    std::map<int64_t, int> uses;
    std::set<int64_t> junctions;
    for (const Way& way : ways)
    {
        junctions.insert(way.nodes.front());
        junctions.insert(way.nodes.back());
        for (const int64_t node : way.nodes)
        {
            ++uses[node];
            if (std::binary_search(barriers.begin(), barriers.end(), node))
                junctions.insert(node);
        }
    }
    for (const auto& [node, count] : uses)
    {
        if (count > 1)
            junctions.insert(node);
    }
    // A stretch from a junction back to itself is cut at its middle node.
    for (const Way& way : ways)
    {
        size_t start = 0;
        for (size_t i = 1; i < way.nodes.size(); ++i)
        {
            if (!junctions.contains(way.nodes[i]))
                continue;
            if (way.nodes[i] == way.nodes[start] && i - start > 1)
                junctions.insert(way.nodes[start + (i - start) / 2]);
            start = i;
        }
    }
    return junctions;
}

// Nodes that a way runs between at one position of the map are one node in every way and every restriction's via
// nodes, and a way passes it once. Apart, their stretch shrinks to a point and is left out, which cuts apart the ways
// that meet there by different nodes of the group (a service road that leaves a street by a node drawn on the
// street's own). The node kept is the group's junction of the lowest id (its lowest id where none is a junction), so
// that a group of one junction changes no road nor junction of the map. A barrier stays a node of its own: joined, it
// would close every pass through the street's junction, not the way it stands on.
void JoinNodesAtOnePoint(Extract& extract)
{
    const auto barrier = [&extract](int64_t node)
    { return std::binary_search(extract.carBarriers.begin(), extract.carBarriers.end(), node); };
    std::map<int64_t, int64_t> joined;  // per node joined, another of its group, towards the one kept
    const auto keptOf = [&joined](int64_t node)
    {
        for (auto next = joined.find(node); next != joined.end(); next = joined.find(node))
            node = next->second;
        return node;
    };
    const std::set<int64_t> junctions = JunctionNodes(extract.ways, extract.carBarriers);
    // The node a group keeps of two: a junction before a point along a road, then the lower id.
    const auto before = [&junctions](int64_t a, int64_t b)
    { return junctions.contains(a) != junctions.contains(b) ? junctions.contains(a) : a < b; };
    for (const Way& way : extract.ways)
    {
        for (size_t i = 1; i < way.nodes.size(); ++i)
        {
            if (way.points[i] != way.points[i - 1] || barrier(way.nodes[i]) || barrier(way.nodes[i - 1]))
                continue;
            const int64_t a = keptOf(way.nodes[i - 1]);
            const int64_t b = keptOf(way.nodes[i]);
            if (a != b)
                joined[before(a, b) ? b : a] = before(a, b) ? a : b;
        }
    }
    if (joined.empty())
        return;
    for (Way& way : extract.ways)
    {
        size_t kept = 0;
        for (size_t i = 0; i < way.nodes.size(); ++i)
        {
            const int64_t node = keptOf(way.nodes[i]);
            if (kept > 0 && way.nodes[kept - 1] == node)
                continue;
            way.nodes[kept] = node;
            way.points[kept] = way.points[i];
            ++kept;
        }
        way.nodes.resize(kept);
        way.points.resize(kept);
    }
    for (RawRestriction& restriction : extract.restrictions)
    {
        for (int64_t& node : restriction.viaNodes)
            node = keptOf(node);
    }
}

// The way's stretches between junctions, each with no two neighbouring points equal; a stretch that shrinks to
// one point is left out.
void CutWay(const Way& way, const std::map<int64_t, uint32_t>& junctionOf, RoadNetwork& network, Skipped& skipped)
{
    Road road{way.id,         junctionOf.at(way.nodes.front()), 0, {way.points.front()}, way.attributes, way.names,
              way.roadNumbers};
    for (size_t i = 1; i < way.nodes.size(); ++i)
    {
        if (way.points[i] != road.points.back())
            road.points.push_back(way.points[i]);
        const auto junction = junctionOf.find(way.nodes[i]);
        if (junction == junctionOf.end())
            continue;
        road.to = junction->second;
        if (road.points.size() > 1 && road.to != road.from)
            network.roads.push_back(road);
        else
            ++skipped.degenerateWays;
        road.from = junction->second;
        road.points = {way.points[i]};
    }
}

bool OpenAlong(EDirection direction)
{
    return direction != EDirection::Backward;
}
bool OpenAgainst(EDirection direction)
{
    return direction != EDirection::Forward;
}

// Whether two roads are of one kind but for their directions.
bool SameKind(const Road& a, const Road& b)
{
    RoadAttributes copy = b.attributes;
    copy.direction = a.attributes.direction;
    return copy == a.attributes;
}

// A stretch that repeats another's points and kind (a copy of a way, or ways drawn over each other between two
// junctions) is merged into it, open every way either was, so that no route turns back over the copy. The road kept
// is the first. A footway drawn over a one-way street stays a road of its own: merged, it would open the street.
// Orders roads by their points read from the lesser end, so that a stretch and its reverse are one; by index into
// the roads, so that no road's points are copied to look them up.
class StretchOrder
{
public:
    explicit StretchOrder(const std::vector<Road>& roads) : m_roads(roads) {}

    bool operator()(size_t a, size_t b) const
    {
        const std::vector<GeoPoint>& first = m_roads[a].points;
        const std::vector<GeoPoint>& second = m_roads[b].points;
        const bool firstReversed = XY(first.back()) < XY(first.front());
        const bool secondReversed = XY(second.back()) < XY(second.front());
        const size_t common = std::min(first.size(), second.size());
        for (size_t i = 0; i < common; ++i)
        {
            const auto x = XY(first[firstReversed ? first.size() - 1 - i : i]);
            const auto y = XY(second[secondReversed ? second.size() - 1 - i : i]);
            if (x != y)
                return x < y;
        }
        return first.size() < second.size();
    }

private:
    static std::pair<int32_t, int32_t> XY(const GeoPoint& point) { return {point.x, point.y}; }

    const std::vector<Road>& m_roads;
};

void MergeRepeatedRoads(RoadNetwork& network, Skipped& skipped)
{
    // The roads kept move down over those merged away, in place: a city's roads are much of the build's memory.
    std::vector<Road>& roads = network.roads;
    // The first kept road of each stretch.
    std::set<size_t, StretchOrder> firstOf{StretchOrder(roads)};
    size_t kept = 0;
    for (size_t next = 0; next < roads.size(); ++next)
    {
        if (next != kept)
            roads[kept] = std::move(roads[next]);
        const auto [first, added] = firstOf.insert(kept);
        if (added || !SameKind(roads[*first], roads[kept]))
        {
            ++kept;
            continue;
        }
        Road& original = roads[*first];
        const bool sameWay = roads[kept].from == original.from;
        const EDirection copy = roads[kept].attributes.direction;
        const bool along = OpenAlong(original.attributes.direction) || (sameWay ? OpenAlong(copy) : OpenAgainst(copy));
        const bool against =
            OpenAgainst(original.attributes.direction) || (sameWay ? OpenAgainst(copy) : OpenAlong(copy));
        original.attributes.direction = along && against ? EDirection::Both
                                        : along          ? EDirection::Forward
                                                         : EDirection::Backward;
        ++skipped.repeatedRoads;
    }
    roads.erase(roads.begin() + static_cast<std::ptrdiff_t>(kept), roads.end());
}

// The road of the way that meets the junction; none when the way does not end there or passes it twice.
std::optional<uint32_t> RoadAt(const RoadNetwork& network, uint32_t junction, int64_t way)
{
    std::optional<uint32_t> found;
    for (const RoadAtJunction& entry : network.junctions[junction].roads)
    {
        if (network.roads[entry.road].way != way)
            continue;
        if (found)
            return std::nullopt;
        found = entry.road;
    }
    return found;
}

// The to road of an "only" restriction whose to way the extract does not hold: no road of the network.
constexpr uint32_t kBeyondTheExtract = UINT32_MAX;

bool HasWay(const RoadNetwork& network, int64_t way)
{
    return std::any_of(network.roads.begin(), network.roads.end(), [way](const Road& road) { return road.way == way; });
}

// The manoeuvre's roads from the from road to the to road, and the junctions between them.
struct Path
{
    std::vector<uint32_t> roads;
    std::vector<uint32_t> junctions;
};

// Depth first from the path's last junction over roads of the via ways, each junction once: the first path that
// uses every via way and reaches a junction where the to way ends.
bool ExtendOverViaWays(const RoadNetwork& network, const RawRestriction& raw, Path& path)
{
    const uint32_t at = path.junctions.back();
    std::set<int64_t> used;
    for (size_t i = 1; i < path.roads.size(); ++i)
        used.insert(network.roads[path.roads[i]].way);
    const std::optional<uint32_t> to = RoadAt(network, at, raw.to.front());
    if (path.roads.size() > 1 && used.size() == raw.viaWays.size() && to &&
        std::find(path.roads.begin(), path.roads.end(), *to) == path.roads.end())
    {
        path.roads.push_back(*to);
        return true;
    }
    if (path.roads.size() + 1 >= MapWriter::ProhibitedManeuverLayout::kMaxRoads)
        return false;
    for (const RoadAtJunction& entry : network.junctions[at].roads)
    {
        const Road& road = network.roads[entry.road];
        const uint32_t next = entry.reversed ? road.from : road.to;
        const bool viaWay = std::find(raw.viaWays.begin(), raw.viaWays.end(), road.way) != raw.viaWays.end();
        if (!viaWay || std::find(path.junctions.begin(), path.junctions.end(), next) != path.junctions.end())
            continue;
        path.roads.push_back(entry.road);
        path.junctions.push_back(next);
        if (ExtendOverViaWays(network, raw, path))
            return true;
        path.roads.pop_back();
        path.junctions.pop_back();
    }
    return false;
}

// The path of a restriction over via ways: from an end of the from way along the via ways to the to way.
std::optional<Path> ViaWayPath(const RoadNetwork& network, const RawRestriction& raw)
{
    for (const Road& road : network.roads)
    {
        if (road.way != raw.from.front())
            continue;
        for (const uint32_t end : {road.from, road.to})
        {
            const std::optional<uint32_t> from = RoadAt(network, end, raw.from.front());
            Path path{{}, {end}};
            if (from)
                path.roads.push_back(*from);
            if (from && ExtendOverViaWays(network, raw, path))
                return path;
        }
    }
    return std::nullopt;
}

// Why the restriction cannot be resolved, or empty when it was.
std::string Resolve(const RawRestriction& raw, const std::map<int64_t, uint32_t>& junctionOf, RoadNetwork& network)
{
    const bool viaNode = raw.viaNodes.size() == 1 && raw.viaWays.empty();
    const bool viaWays = raw.viaNodes.empty() && !raw.viaWays.empty();
    if (raw.from.size() != 1 || raw.to.size() != 1 || (!viaNode && !viaWays))
        return "it needs one from way, one to way and one via node or via ways";
    Path path;
    if (viaNode)
    {
        const auto junction = junctionOf.find(raw.viaNodes.front());
        if (junction == junctionOf.end())
            return "its via node is no junction of the roads read";
        const std::optional<uint32_t> from = RoadAt(network, junction->second, raw.from.front());
        std::optional<uint32_t> to = RoadAt(network, junction->second, raw.to.front());
        // The one way on that an "only" restriction allows may lie beyond the extract's edge: every way on that the
        // map has is then prohibited, the way back too.
        if (from && !to && raw.only && !HasWay(network, raw.to.front()))
            to = kBeyondTheExtract;
        if (!from || !to)
            return "its from or to way is missing or does not end at the via node";
        path = {{*from, *to}, {junction->second}};
    }
    else
    {
        std::optional<Path> found = ViaWayPath(network, raw);
        if (!found)
            return "its via ways do not lead from its from way to its to way";
        path = std::move(*found);
    }

    // The path's last junction is where the manoeuvre turns onto its last road.
    Restriction restriction{raw.id, path.junctions, {}};
    std::vector<uint32_t> before(path.roads.begin(), path.roads.end() - 1);
    const auto add = [&](uint32_t last)
    {
        restriction.sequences.push_back(before);
        restriction.sequences.back().push_back(last);
    };
    if (!raw.only)
        add(path.roads.back());
    for (const RoadAtJunction& entry :
         raw.only ? network.junctions[path.junctions.back()].roads : std::vector<RoadAtJunction>{})
    {
        if (entry.road != path.roads.back())
            add(entry.road);
    }
    for (const std::vector<uint32_t>& sequence : restriction.sequences)
        network.roads[sequence.back()].attributes.endsProhibitedManoeuvre = true;
    network.restrictions.push_back(std::move(restriction));
    return {};
}
// A barrier that stops cars: every way through its junction, from one road onto another, is a prohibited
// manoeuvre, kept under the barrier's node id. A turn back before it stays open.
void BanPassesThrough(uint32_t junction, RoadNetwork& network)
{
    const std::vector<RoadAtJunction>& roads = network.junctions[junction].roads;
    Restriction restriction{network.junctions[junction].node, {junction}, {}};
    for (const RoadAtJunction& from : roads)
    {
        for (const RoadAtJunction& to : roads)
        {
            if (from.road != to.road)
                restriction.sequences.push_back({from.road, to.road});
        }
    }
    if (restriction.sequences.empty())
        return;
    for (const std::vector<uint32_t>& sequence : restriction.sequences)
        network.roads[sequence.back()].attributes.endsProhibitedManoeuvre = true;
    network.restrictions.push_back(std::move(restriction));
}
}  // namespace

RoadNetwork BuildNetwork(Extract& extract)
{
    RoadNetwork network;
    std::map<int64_t, uint32_t> junctionOf;
    JoinNodesAtOnePoint(extract);
    const std::set<int64_t> nodes = JunctionNodes(extract.ways, extract.carBarriers);
    for (const Way& way : extract.ways)
    {
        for (size_t i = 0; i < way.nodes.size(); ++i)
        {
            if (nodes.contains(way.nodes[i]) && junctionOf.emplace(way.nodes[i], 0).second)
                network.junctions.push_back({way.nodes[i], way.points[i], {}});
        }
    }
    std::sort(network.junctions.begin(), network.junctions.end(),
              [](const Junction& a, const Junction& b) { return a.node < b.node; });
    for (uint32_t i = 0; i < network.junctions.size(); ++i)
        junctionOf[network.junctions[i].node] = i;

    for (const Way& way : extract.ways)
        CutWay(way, junctionOf, network, extract.skipped);
    MergeRepeatedRoads(network, extract.skipped);
    for (uint32_t road = 0; road < network.roads.size(); ++road)
    {
        network.junctions[network.roads[road].from].roads.push_back({road, false});
        network.junctions[network.roads[road].to].roads.push_back({road, true});
    }
    for (const Junction& junction : network.junctions)
    {
        if (junction.roads.size() > MapWriter::JunctionRecordLayout::kMaxRoads)
            throw std::runtime_error("node " + std::to_string(junction.node) + " joins " +
                                     std::to_string(junction.roads.size()) +
                                     " roads; a junction of the routing graph holds at most " +
                                     std::to_string(MapWriter::JunctionRecordLayout::kMaxRoads));
    }

    for (const RawRestriction& raw : extract.restrictions)
    {
        const std::string refusal = Resolve(raw, junctionOf, network);
        if (refusal.empty())
            continue;
        ++extract.skipped.restrictions;
        extract.skipped.Note("restriction " + std::to_string(raw.id) + ": " + refusal + "; left out");
    }
    for (const int64_t barrier : extract.carBarriers)
    {
        if (const auto junction = junctionOf.find(barrier); junction != junctionOf.end())
            BanPassesThrough(junction->second, network);
    }
    return network;
}
}  // namespace MapBuilder
