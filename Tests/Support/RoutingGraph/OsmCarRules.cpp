#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmCarRulesData.h"
#include "Support/RoutingGraph/OsmNodesAtOnePoint.h"

#include "Support/RoutingGraph/RoutePasses.h"

#include "Support/OsmExtract/ReadOsmExtract.h"

#include "Library/Source/Geo/Geometry.h"

#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <string_view>

namespace MorvaTest::RoutingGraph
{
namespace
{
constexpr std::string_view kCarRoads[] = {
    "motorway",       "motorway_link", "trunk",         "trunk_link",   "primary",     "primary_link",
    "secondary",      "secondary_link", "tertiary",     "tertiary_link", "unclassified", "residential",
    "road",           "living_street", "service",       "track",
};
// The road class and speed category of each of the car roads above, in their order, as the map builder publishes
// them; the links are ramps.
constexpr std::pair<uint8_t, uint8_t> kClassAndCategory[] = {
    {0, 0}, {0, 2}, {0, 1}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {2, 5},
    {3, 5}, {3, 5}, {4, 5}, {4, 5}, {4, 5}, {4, 6}, {4, 6}, {4, 6},
};
constexpr std::array<unsigned, 8> kSpeedLevels = {131, 115, 95, 80, 60, 40, 20, 8};

// "50", "50 km/h" or "30 mph" in km/h; 0 for none or one that is no number.
unsigned SpeedLimit(const char* value)
{
    if (value == nullptr)
        return 0;
    const std::string_view text(value);
    unsigned speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    if (error != std::errc() || speed > 250)
        return 0;
    return std::string_view(end, text.data() + text.size()).find("mph") != std::string_view::npos ? speed * 1609 / 1000
                                                                                                   : speed;
}
// Barriers no car passes unless their access tags say it may.
constexpr std::string_view kClosedBarriers[] = {
    "block",  "bollard", "bus_trap", "chain", "cycle_barrier", "full-height_turnstile", "jersey_barrier",
    "kissing_gate", "log", "motorcycle_barrier", "rope", "stile", "turnstile",
};

template <size_t N> bool Among(const std::string_view (&list)[N], const char* value)
{
    return value != nullptr && std::find(std::begin(list), std::end(list), std::string_view(value)) != std::end(list);
}

// The roads walkers have to themselves, besides the car roads.
constexpr std::string_view kWalkways[] = {"pedestrian", "footway", "path", "steps", "cycleway"};
constexpr std::string_view kUnpaved[] = {"unpaved", "gravel", "dirt", "ground"};

// Who a single value lets pass; none for a value the rules do not know.
std::optional<EAccess> AccessOfValue(std::string_view v)
{
    if (v == "no" || v == "agricultural" || v == "forestry")
        return EAccess::Closed;
    if (v == "private" || v == "destination" || v == "delivery" || v == "customers" || v == "permit")
        return EAccess::Destination;
    if (v == "yes" || v == "permissive" || v == "designated" || v == "official" || v == "discouraged")
        return EAccess::Open;
    return std::nullopt;
}

// What the first of the access keys with a value the rules know says; none when no key has one. A list of values
// ("agricultural;forestry") lets pass whom the most open of them does.
std::optional<EAccess> AccessOf(const osmium::TagList& tags, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
    {
        const char* value = tags[key];
        if (value == nullptr)
            continue;
        std::optional<EAccess> mostOpen;
        std::istringstream list(value);
        for (std::string one; std::getline(list, one, ';');)
        {
            const size_t first = one.find_first_not_of(' ');
            const std::optional<EAccess> access =
                first == std::string::npos ? std::nullopt
                                           : AccessOfValue(std::string_view(one).substr(
                                                 first, one.find_last_not_of(' ') - first + 1));
            if (access && (!mostOpen || *access < *mostOpen))
                mostOpen = access;
        }
        if (mostOpen)
            return mostOpen;
    }
    return std::nullopt;
}

std::optional<EAccess> CarAccess(const osmium::TagList& tags)
{
    return AccessOf(tags, {"motorcar", "motor_vehicle", "vehicle", "access"});
}

// Farther than the rounding of two points of one node apart.
constexpr double kJumpMetres = 2.0;
// How far from its ends a route may drive a road open only for access to what lies on it.
constexpr double kAccessOnlyMetres = 150.0;

int32_t MapUnits(int32_t coordinate)
{
    return (coordinate + (coordinate < 0 ? -50 : 50)) / 100;
}

}  // namespace

namespace
{
class RulesHandler : public OsmExtractHandler
{
public:
    explicit RulesHandler(OsmCarRules::Data& data) : m_data(data) {}

    void node(const osmium::Node& node) override
    {
        // Walkers pass every barrier.
        if (m_data.walker)
            return;
        const char* barrier = node.tags()["barrier"];
        if (barrier == nullptr || std::string_view(barrier) == "no")
            return;
        const std::optional<EAccess> access = CarAccess(node.tags());
        if (access ? *access != EAccess::Open : Among(kClosedBarriers, barrier))
            m_data.barriers.insert(node.id());
    }

    void way(const osmium::Way& way) override
    {
        const osmium::TagList& tags = way.tags();
        const char* highway = tags["highway"];
        const bool walkway = Among(kWalkways, highway);
        if (walkway && !m_data.walker)
        {
            for (const osmium::NodeRef& node : way.nodes())
                m_data.walkwayNodes.insert(node.ref());
            return;
        }
        if (!(walkway || Among(kCarRoads, highway)) || way.nodes().size() < 2)
            return;
        OsmCarRules::Data::Way road;
        road.id = way.id();
        const std::string_view kind(highway);
        const char* junction = tags["junction"];
        const bool implied = kind == "motorway" || kind == "motorway_link" ||
                             (junction != nullptr && (std::string_view(junction) == "roundabout" ||
                                                      std::string_view(junction) == "circular"));
        const std::string_view oneway = tags["oneway"] ? tags["oneway"] : (implied ? "yes" : "no");
        if (oneway == "yes" || oneway == "true" || oneway == "1")
            road.backward = false;
        else if (oneway == "-1" || oneway == "reverse")
            road.forward = false;
        road.access = CarAccess(tags).value_or(EAccess::Open);
        road.closedToCars = road.access == EAccess::Closed;
        road.unpaved = Among(kUnpaved, tags["surface"]);
        // A road is known by its name and its numbers together, as the map's name records hold them.
        road.name = std::string(tags["name"] ? tags["name"] : "") +
                    (tags["ref"] ? std::string("\n") + tags["ref"] : "");
        if (m_data.walker)
        {
            // Walkers go both ways; a way that is not open to them is theirs only at its ends. A motorway is none of
            // theirs unless its "foot" tag says.
            road.forward = road.backward = true;
            const bool motorway = kind == "motorway" || kind == "motorway_link";
            const std::optional<EAccess> access =
                motorway ? AccessOf(tags, {"foot"}) : AccessOf(tags, {"foot", "access"});
            road.access = access.value_or(motorway ? EAccess::Closed : EAccess::Open) == EAccess::Open ? EAccess::Open
                                                                                                      : EAccess::Closed;
        }
        const size_t kindIndex = size_t(std::find(std::begin(kCarRoads), std::end(kCarRoads), kind) - kCarRoads);
        std::tie(road.roadClass, road.speedCategory) = walkway ? std::pair<uint8_t, uint8_t>{4, 7}
                                                               : kClassAndCategory[kindIndex];
        road.controlledAccess = kind == "motorway";
        road.ramp = kind.ends_with("_link");
        // The fastest category whose speed is within the limit, never faster than the class's own.
        if (const unsigned limit = SpeedLimit(tags["maxspeed"]); limit != 0)
        {
            uint8_t category = 0;
            while (size_t(category) + 1 < kSpeedLevels.size() && kSpeedLevels[category] > limit)
                ++category;
            road.speedCategory = std::max(road.speedCategory, category);
        }
        const size_t index = m_data.ways.size();
        m_data.ways.push_back(road);

        // A node at the position of the one before it along the way is that node, as the map has one point there,
        // wherever the rules meet either (NodesAtOnePoint).
        std::optional<NodeId> before;
        for (const osmium::NodeRef& node : way.nodes())
        {
            // A cut extract lacks the nodes of its ways beyond the cut.
            if (!node.location().valid())
            {
                before.reset();
                continue;
            }
            const Library::LONGPOSITION position(MapUnits(node.location().x()), MapUnits(node.location().y()));
            m_data.positionOf.emplace(node.ref(), position);
            if (road.access == EAccess::Open)
                m_data.openNodes.insert(node.ref());
            if (before && m_data.positionOf.at(*before) == position)
            {
                m_atOnePoint.Join(node.ref(), *before);
                continue;
            }
            m_data.ways.back().nodes.push_back(node.ref());
            m_data.nodeAt.emplace(PositionKey{position.lX, position.lY}, node.ref());
            m_data.nodesAt.emplace(PositionKey{position.lX, position.lY}, node.ref());
            if (before)
                m_data.segments[{*before, node.ref()}].push_back(index);
            before = node.ref();
        }
    }

    void relation(const osmium::Relation& relation) override
    {
        // Walkers keep no turn restriction.
        if (m_data.walker)
            return;
        const char* type = relation.tags()["type"];
        const char* restriction = relation.tags()["restriction"];
        if (type == nullptr || std::string_view(type) != "restriction" || restriction == nullptr)
            return;
        const std::string_view kind(restriction);
        if (!kind.starts_with("no_") && !kind.starts_with("only_"))
            return;
        OsmCarRules::Data::Turn turn{kind.starts_with("only_"), 0, 0, {}};
        std::optional<NodeId> via;
        for (const osmium::RelationMember& member : relation.members())
        {
            const std::string_view role = member.role();
            if (role == "from" && member.type() == osmium::item_type::way)
                turn.from = member.ref();
            else if (role == "to" && member.type() == osmium::item_type::way)
                turn.to = member.ref();
            else if (role == "via" && member.type() == osmium::item_type::node)
                via = member.ref();
            else if (role == "via" && member.type() == osmium::item_type::way)
                turn.via.push_back(member.ref());  // in the relation's order, which is the driving order
        }
        if (turn.from == 0 || turn.to == 0 || via.has_value() == !turn.via.empty())
            return;
        if (via)
            m_data.turnsAt.emplace(*via, turn);
        else
            m_data.viaWayTurns.push_back(std::move(turn));
    }

    const NodesAtOnePoint& AtOnePoint() const { return m_atOnePoint; }

private:
    OsmCarRules::Data& m_data;
    NodesAtOnePoint m_atOnePoint;
};

// One step of the route from one node of a car road to the next, on the way it drives (none when no car road
// joins the two nodes).
struct Step
{
    size_t point = 0;
    NodeId from = 0;
    NodeId to = 0;
    std::optional<size_t> way;
};
}  // namespace

OsmCarRules::OsmCarRules(const std::string& extractPath, ETraveller traveller) : m_data(std::make_unique<Data>())
{
    m_data->walker = traveller == ETraveller::Walker;
    RulesHandler rules(*m_data);
    ReadOsmExtract(extractPath,
                   osmium::osm_entity_bits::node | osmium::osm_entity_bits::way | osmium::osm_entity_bits::relation,
                   rules);
    rules.AtOnePoint().MergeInto(*m_data);
    m_data->Connect();
}

OsmCarRules::OsmCarRules(std::unique_ptr<Data> data) : m_data(std::move(data))
{
    m_data->Connect();
}

void OsmCarRules::Data::Connect()
{
    next.clear();
    for (const auto& [segment, on] : segments)
    {
        for (const size_t way : on)
        {
            const Way& road = ways[way];
            if (road.access == EAccess::Closed)
                continue;
            if (road.forward)
                next[segment.first].push_back(segment.second);
            if (road.backward)
                next[segment.second].push_back(segment.first);
        }
    }
    throughNetwork = LargestOpenNetwork();
}

std::set<NodeId> OsmCarRules::Data::LargestOpenNetwork() const
{
    std::map<NodeId, std::vector<NodeId>> joined;
    for (const auto& [segment, on] : segments)
    {
        if (std::any_of(on.begin(), on.end(), [this](size_t way) { return ways[way].access == EAccess::Open; }))
        {
            joined[segment.first].push_back(segment.second);
            joined[segment.second].push_back(segment.first);
        }
    }
    std::set<NodeId> largest;
    std::set<NodeId> seen;
    for (const auto& [first, unused] : joined)
    {
        if (!seen.insert(first).second)
            continue;
        std::set<NodeId> network{first};
        std::vector<NodeId> open{first};
        while (!open.empty())
        {
            const NodeId node = open.back();
            open.pop_back();
            for (const NodeId other : joined.at(node))
            {
                if (seen.insert(other).second)
                {
                    network.insert(other);
                    open.push_back(other);
                }
            }
        }
        if (network.size() > largest.size())
            largest = std::move(network);
    }
    return largest;
}

OsmCarRules::~OsmCarRules() = default;

std::vector<OsmCarRules::Breach> OsmCarRules::Breaches(const std::vector<Library::LONGPOSITION>& points) const
{
    const Data& data = *m_data;
    const std::vector<std::pair<size_t, NodeId>> nodes = data.NodesAlong(points);
    std::vector<Breach> breaches;
    std::vector<Step> steps;
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
    {
        Step step{nodes[i + 1].first, nodes[i].second, nodes[i + 1].second, std::nullopt};
        std::optional<size_t> against;
        for (const bool along : {true, false})
        {
            const auto found = data.segments.find(along ? std::pair{step.from, step.to} : std::pair{step.to, step.from});
            for (const size_t way : found == data.segments.end() ? std::vector<size_t>{} : found->second)
            {
                if (along ? data.ways[way].forward : data.ways[way].backward)
                    step.way = step.way.value_or(way);
                else
                    against = against.value_or(way);
            }
        }
        if (!step.way && against)
        {
            breaches.push_back({step.point, "against the one-way of way " + std::to_string(data.ways[*against].id)});
            step.way = against;
        }
        steps.push_back(step);
    }

    // The runs of closed roads at the two ends are the route's to take.
    const auto open = [&](const Step& step) { return step.way && data.ways[*step.way].access != EAccess::Closed; };
    const auto firstOpen = std::find_if(steps.begin(), steps.end(), open);
    const auto lastOpen = std::find_if(steps.rbegin(), steps.rend(), open);
    for (auto step = firstOpen; lastOpen != steps.rend() && step < lastOpen.base(); ++step)
    {
        if (step->way && !open(*step))
            breaches.push_back({step->point, "on way " + std::to_string(data.ways[*step->way].id) +
                                                 ", which is closed to cars"});
    }

    for (size_t i = 1; i < steps.size(); ++i)
    {
        const Step& in = steps[i - 1];
        const Step& out = steps[i];
        if (in.to != out.from)
            continue;
        // A car turns back where it cannot go on or may choose between roads, not where the road merely goes on.
        if (out.to == in.from)
        {
            if (!data.walker && in.way && data.WaysOn(in.from, out.from, *in.way).size() == 1)
                breaches.push_back({out.point, "turns back at node " + std::to_string(out.from) +
                                                   ", where the road goes on"});
        }
        else if (data.barriers.contains(out.from))
            breaches.push_back({out.point, "through the barrier at node " + std::to_string(out.from)});
        if (in.way && out.way && data.Restricted(out.from, *in.way, *out.way))
            breaches.push_back({out.point, "a turn restricted at node " + std::to_string(out.from) + " from way " +
                                               std::to_string(data.ways[*in.way].id) + " onto way " +
                                               std::to_string(data.ways[*out.way].id)});
    }

    // The ways driven, each once in a row, for the restrictions over via ways.
    std::vector<int64_t> driven;
    for (const Step& step : steps)
    {
        if (!step.way)
        {
            driven.clear();
            continue;
        }
        const int64_t id = data.ways[*step.way].id;
        if (!driven.empty() && driven.back() == id)
            continue;
        driven.push_back(id);
        if (const Data::Turn* turn = data.BrokenOverViaWays(driven))
            breaches.push_back({step.point, "a turn restricted over via ways from way " + std::to_string(turn->from) +
                                                " onto way " + std::to_string(id)});
    }

    // Two nodes in a row that no road joins: the route's points are out of order, or it takes what is no road.
    for (const Step& step : steps)
    {
        if (!step.way && Library::Geometry::HaversineDistance(data.positionOf.at(step.from),
                                                              data.positionOf.at(step.to)) > kJumpMetres)
            breaches.push_back({step.point, "jumps from node " + std::to_string(step.from) + " to node " +
                                                std::to_string(step.to) + ", which no road joins"});
    }

    // A road for access only is the route's on the way out of its start's pocket and into its end's, not as a short
    // cut through: from where the route first is on the through network, on a road open to all, to where it last is,
    // beyond kAccessOnlyMetres from both ends. A start whose open roads lead nowhere but onto such roads drives out on
    // them, and so does one at a node of such a road, a junction with the through network (Krems, pair 119: a start
    // at the end of track way 28912778, driven out along it); a destination the same way in.
    std::vector<double> along(points.size(), 0.0);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Library::Geometry::HaversineDistance(points[i - 1], points[i]);
    const auto openToAll = [&](const Step& step) { return step.way && data.ways[*step.way].access == EAccess::Open; };
    const auto firstThrough =
        std::find_if(steps.begin(), steps.end(),
                     [&](const Step& step) { return data.throughNetwork.contains(step.from) && openToAll(step); });
    const auto lastThrough =
        std::find_if(steps.rbegin(), steps.rend(),
                     [&](const Step& step) { return data.throughNetwork.contains(step.to) && openToAll(step); });
    for (auto step = firstThrough; lastThrough != steps.rend() && step < lastThrough.base(); ++step)
    {
        if (step->way && data.ways[*step->way].access == EAccess::Destination &&
            std::min(along[step->point], along.back() - along[step->point]) > kAccessOnlyMetres)
        {
            breaches.push_back({step->point, "through way " + std::to_string(data.ways[*step->way].id) +
                                                 ", which is open only for access, " +
                                                 std::to_string(static_cast<int>(along[step->point])) +
                                                 " m from the start"});
            break;
        }
    }

    // An end is passed on the way it lies on, that of the route's step next to it: a road a metre beside it that no
    // junction joins to it (a service loop beside the street) comes by it, and does not pass through it.
    // By the index of the segment's first point: a step's way, over the points repeated at its ends.
    std::map<size_t, size_t> wayOfSegment;
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
    {
        const size_t from = nodes[i].first;
        const size_t to = nodes[i + 1].first;
        const bool repeats = std::all_of(points.begin() + std::ptrdiff_t(from), points.begin() + std::ptrdiff_t(to),
                                         [&](const Library::LONGPOSITION& p)
                                         { return p == points[from] || p == points[to]; });
        for (size_t segment = from; steps[i].way && repeats && segment < to; ++segment)
            wayOfSegment[segment] = *steps[i].way;
    }
    const std::optional<size_t> startWay = steps.empty() ? std::nullopt : steps.front().way;
    const std::optional<size_t> endWay = steps.empty() ? std::nullopt : steps.back().way;
    // The pieces from a start or to an end between nodes lie on the first step's way and the last one's.
    const auto wayOf = [&](size_t segment) -> std::optional<size_t>
    {
        if (const auto way = wayOfSegment.find(segment); way != wayOfSegment.end())
            return way->second;
        if (!nodes.empty() && segment < nodes.front().first)
            return startWay;
        if (!nodes.empty() && segment >= nodes.back().first)
            return endWay;
        return std::nullopt;
    };
    const auto onTheWayOf = [&](const std::optional<size_t>& end, bool reversed)
    {
        return [&, end, reversed](size_t segment)
        {
            const std::optional<size_t> way = wayOf(reversed ? points.size() - 2 - segment : segment);
            return !end || !way || *way == *end;
        };
    };
    if (const auto passed = PassOfTheEnd(points, onTheWayOf(endWay, false)))
        breaches.push_back({passed->first, "passes its end and comes back over " +
                                               std::to_string(static_cast<int>(passed->second)) + " m"});
    // The same the other way round: the route comes back through its start.
    if (const auto passed = PassOfTheEnd({points.rbegin(), points.rend()}, onTheWayOf(startWay, true)))
        breaches.push_back({points.size() - 1 - passed->first,
                            "comes back through its start after " + std::to_string(static_cast<int>(passed->second)) +
                                " m"});
    return breaches;
}

bool OsmCarRules::Reachable(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to) const
{
    return ShortestMetres(from, to).has_value();
}

std::optional<OsmCarRules::EEnd> OsmCarRules::CutOffEnd(const Library::LONGPOSITION& from,
                                                        const Library::LONGPOSITION& to) const
{
    const Data& data = *m_data;
    const auto start = data.nodeAt.find({from.lX, from.lY});
    const auto target = data.nodeAt.find({to.lX, to.lY});
    if (start == data.nodeAt.end() || target == data.nodeAt.end() || Reachable(from, to))
        return std::nullopt;
    std::map<NodeId, std::vector<NodeId>> previous;
    for (const auto& [node, onward] : data.next)
    {
        for (const NodeId to : onward)
            previous[to].push_back(node);
    }
    // The ways a car may drive from one node to the next along.
    const auto waysAlong = [&](NodeId a, NodeId b)
    {
        std::vector<size_t> along;
        for (const bool forward : {true, false})
        {
            const auto segment = data.segments.find(forward ? std::pair{a, b} : std::pair{b, a});
            if (segment == data.segments.end())
                continue;
            for (const size_t way : segment->second)
            {
                if (data.ways[way].access != EAccess::Closed &&
                    (forward ? data.ways[way].forward : data.ways[way].backward))
                    along.push_back(way);
            }
        }
        return along;
    };
    // The nodes reached from the node along the links (onward, or backwards over previous), through no barrier and
    // by no turn a restriction over a via node bans: a start whose only ways out are banned turns is cut off too.
    const auto reached = [&](NodeId first, bool onward)
    {
        const std::map<NodeId, std::vector<NodeId>>& links = onward ? data.next : previous;
        std::set<NodeId> nodes{first};
        std::set<std::pair<NodeId, size_t>> seen;  // a node and the way driven to it (onward) or on from it
        std::vector<std::pair<NodeId, std::optional<size_t>>> open{{first, std::nullopt}};
        while (!open.empty())
        {
            const auto [at, by] = open.back();
            open.pop_back();
            const auto out = links.find(at);
            if ((at != first && data.barriers.contains(at)) || out == links.end())
                continue;
            for (const NodeId node : out->second)
            {
                for (const size_t way : onward ? waysAlong(at, node) : waysAlong(node, at))
                {
                    if (by && (onward ? data.Restricted(at, *by, way) : data.Restricted(at, way, *by)))
                        continue;
                    if (seen.insert({node, way}).second)
                    {
                        nodes.insert(node);
                        open.emplace_back(node, way);
                    }
                }
            }
        }
        return nodes.size();
    };
    const bool startCutOff = reached(start->second, true) * 2 < data.next.size();
    const bool destinationCutOff = reached(target->second, false) * 2 < data.next.size();
    if (startCutOff && destinationCutOff)
        return EEnd::Both;
    return destinationCutOff ? EEnd::Destination : EEnd::Start;
}

std::optional<double> OsmCarRules::ShortestMetres(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                                  EBarriers barriers) const
{
    const Data& data = *m_data;
    const auto start = data.nodeAt.find({from.lX, from.lY});
    const auto target = data.nodeAt.find({to.lX, to.lY});
    if (start == data.nodeAt.end() || target == data.nodeAt.end())
        return std::nullopt;
    std::map<NodeId, double> cost{{start->second, 0.0}};
    using Entry = std::pair<double, NodeId>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    front.emplace(0.0, start->second);
    while (!front.empty())
    {
        const auto [metres, at] = front.top();
        front.pop();
        if (at == target->second)
            return metres;
        if (metres > cost.at(at) ||
            (at != start->second && barriers == EBarriers::Stop && data.barriers.contains(at)))
            continue;
        const auto out = data.next.find(at);
        for (const NodeId node : out == data.next.end() ? std::vector<NodeId>{} : out->second)
        {
            const double through = metres + Library::Geometry::HaversineDistance(data.positionOf.at(at),
                                                                                 data.positionOf.at(node));
            const auto known = cost.find(node);
            if (known == cost.end() || through < known->second)
            {
                cost[node] = through;
                front.emplace(through, node);
            }
        }
    }
    return std::nullopt;
}

namespace
{
std::vector<Library::LONGPOSITION> RandomOf(const std::vector<NodeId>& nodes, const OsmCarRules::Data& data,
                                            size_t count, uint32_t seed)
{
    if (nodes.empty())
        throw std::invalid_argument("the extract has no road open to the traveller");
    // mt19937 gives the same numbers everywhere; the standard distributions differ between libraries.
    std::mt19937 random(seed);
    std::vector<Library::LONGPOSITION> positions;
    while (positions.size() < count)
        positions.push_back(data.positionOf.at(nodes[random() % nodes.size()]));
    return positions;
}
}  // namespace

std::vector<Library::LONGPOSITION> OsmCarRules::RandomNodes(size_t count, uint32_t seed) const
{
    return RandomOf({m_data->openNodes.begin(), m_data->openNodes.end()}, *m_data, count, seed);
}

std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>
OsmCarRules::RandomPairsAlongRoads(size_t count, uint32_t seed) const
{
    std::vector<std::pair<NodeId, NodeId>> open;
    for (const auto& [segment, ways] : m_data->segments)
    {
        if (m_data->ways[ways.front()].access == EAccess::Open)
            open.push_back(segment);
    }
    if (open.empty())
        throw std::invalid_argument("the extract has no road open to the traveller");
    std::mt19937 random(seed);
    const auto along = [&](const std::pair<NodeId, NodeId>& segment, double fraction)
    {
        const Library::LONGPOSITION& a = m_data->positionOf.at(segment.first);
        const Library::LONGPOSITION& b = m_data->positionOf.at(segment.second);
        return Library::LONGPOSITION(a.lX + int32_t(std::lround((b.lX - a.lX) * fraction)),
                                     a.lY + int32_t(std::lround((b.lY - a.lY) * fraction)));
    };
    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> pairs;
    while (pairs.size() < count)
    {
        const std::pair<NodeId, NodeId>& first = open[random() % open.size()];
        if (pairs.size() % 2 == 1)
        {
            pairs.emplace_back(along(first, 0.7), along(first, 0.3));
            continue;
        }
        const std::pair<NodeId, NodeId>& second = open[random() % open.size()];
        pairs.emplace_back(along(first, double(random() % 1000) / 1000.0), along(second, double(random() % 1000) / 1000.0));
    }
    return pairs;
}

std::vector<Library::LONGPOSITION> OsmCarRules::RandomJunctions(size_t count, uint32_t seed) const
{
    std::map<NodeId, size_t> uses;
    for (const Data::Way& way : m_data->ways)
    {
        for (const NodeId node : way.nodes)
            ++uses[node];
        if (!way.nodes.empty())
            ++uses[way.nodes.front()], ++uses[way.nodes.back()];
    }
    std::vector<NodeId> junctions;
    for (const NodeId node : m_data->openNodes)
    {
        if (uses[node] > 1)
            junctions.push_back(node);
    }
    return RandomOf(junctions, *m_data, count, seed);
}
}  // namespace MorvaTest::RoutingGraph
