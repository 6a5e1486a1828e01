#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmCarRulesData.h"

#include "Support/RoutingGraph/RoutePasses.h"

#include "Library/Source/Geo/Geometry.h"

#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>
#include <osmium/osm/way.hpp>
#include <osmium/visitor.hpp>

#include <algorithm>
#include <array>
#include <charconv>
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

int32_t MapUnits(int32_t coordinate)
{
    return (coordinate + (coordinate < 0 ? -50 : 50)) / 100;
}

}  // namespace

namespace
{
class RulesHandler : public osmium::handler::Handler
{
public:
    explicit RulesHandler(OsmCarRules::Data& data) : m_data(data) {}

    void node(const osmium::Node& node)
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

    void way(const osmium::Way& way)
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
        road.name = tags["name"] ? tags["name"] : "";
        if (m_data.walker)
        {
            // Walkers go both ways; a way that is not open to them is theirs only at its ends.
            road.forward = road.backward = true;
            road.access = AccessOf(tags, {"foot", "access"}).value_or(EAccess::Open) == EAccess::Open
                              ? EAccess::Open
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

        const osmium::WayNodeList& nodes = way.nodes();
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            if (!nodes[i].location().valid())
                continue;
            const Library::LONGPOSITION position(MapUnits(nodes[i].location().x()),
                                                 MapUnits(nodes[i].location().y()));
            m_data.positionOf.emplace(nodes[i].ref(), position);
            m_data.ways.back().nodes.push_back(nodes[i].ref());
            m_data.nodeAt.emplace(PositionKey{position.lX, position.lY}, nodes[i].ref());
            if (road.access == EAccess::Open)
                m_data.openNodes.insert(nodes[i].ref());
            if (i + 1 < nodes.size() && nodes[i + 1].location().valid())
                m_data.segments[{nodes[i].ref(), nodes[i + 1].ref()}].push_back(index);
        }
    }

    void relation(const osmium::Relation& relation)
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

private:
    OsmCarRules::Data& m_data;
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
    try
    {
        osmium::io::Reader reader(extractPath, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way |
                                                   osmium::osm_entity_bits::relation);
        osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> index;
        osmium::handler::NodeLocationsForWays<decltype(index)> locations(index);
        locations.ignore_errors();
        RulesHandler rules(*m_data);
        osmium::apply(reader, locations, rules);
        reader.close();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("the extract " + extractPath + " cannot be read: " + error.what());
    }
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
}

OsmCarRules::~OsmCarRules() = default;

std::vector<OsmCarRules::Breach> OsmCarRules::Breaches(const std::vector<Library::LONGPOSITION>& points) const
{
    const Data& data = *m_data;
    // The route's points that are nodes of car roads, each once in a row.
    std::vector<std::pair<size_t, NodeId>> nodes;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const auto node = data.nodeAt.find({points[i].lX, points[i].lY});
        if (node != data.nodeAt.end() && (nodes.empty() || nodes.back().second != node->second))
            nodes.emplace_back(i, node->second);
    }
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

    if (const auto passed = PassOfTheEnd(points))
        breaches.push_back({passed->first, "passes its end and comes back over " +
                                               std::to_string(static_cast<int>(passed->second)) + " m"});
    return breaches;
}

std::optional<size_t> OsmCarRules::ReturnAfterAClass4Stretch(const std::vector<Library::LONGPOSITION>& points) const
{
    constexpr uint8_t kLocalRoads = 4;
    constexpr double kStretchMetres = 3000.0;
    const Data& data = *m_data;
    std::optional<std::pair<std::string, double>> stretch;  // the road left and the metres driven since
    std::optional<size_t> before;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const auto from = data.nodeAt.find({points[i].lX, points[i].lY});
        const auto to = data.nodeAt.find({points[i + 1].lX, points[i + 1].lY});
        if (from == data.nodeAt.end() || to == data.nodeAt.end() || from->second == to->second)
            continue;
        auto segment = data.segments.find({from->second, to->second});
        if (segment == data.segments.end())
            segment = data.segments.find({to->second, from->second});
        if (segment == data.segments.end())
            continue;
        const Data::Way& way = data.ways[segment->second.front()];
        const bool local = way.roadClass == kLocalRoads;
        if (before && data.ways[*before].roadClass == kLocalRoads && !local && stretch && stretch->first == way.name)
            return i;
        if (stretch && stretch->second <= kStretchMetres)
            stretch->second += Library::Geometry::HaversineDistance(points[i], points[i + 1]);
        else if (before && data.ways[*before].roadClass != kLocalRoads && local && !data.ways[*before].name.empty())
            stretch = {data.ways[*before].name, Library::Geometry::HaversineDistance(points[i], points[i + 1])};
        else
            stretch.reset();
        before = segment->second.front();
    }
    return std::nullopt;
}

bool OsmCarRules::Reachable(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to) const
{
    return ShortestMetres(from, to).has_value();
}

std::optional<double> OsmCarRules::ShortestMetres(const Library::LONGPOSITION& from,
                                                  const Library::LONGPOSITION& to) const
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
        if (metres > cost.at(at) || (at != start->second && data.barriers.contains(at)))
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

std::vector<Library::LONGPOSITION> OsmCarRules::RandomNodes(size_t count, uint32_t seed) const
{
    const std::vector<NodeId> nodes(m_data->openNodes.begin(), m_data->openNodes.end());
    if (nodes.empty())
        throw std::invalid_argument("the extract has no road open to the traveller");
    // mt19937 gives the same numbers everywhere; the standard distributions differ between libraries.
    std::mt19937 random(seed);
    std::vector<Library::LONGPOSITION> positions;
    while (positions.size() < count)
        positions.push_back(m_data->positionOf.at(nodes[random() % nodes.size()]));
    return positions;
}
}  // namespace MorvaTest::RoutingGraph
