#include "Support/RoutingGraph/OsmPricedRoutes.h"

#include "Support/RoutingGraph/LoaderAngles.h"
#include "Support/RoutingGraph/OsmCarRulesData.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
namespace
{
constexpr std::array<double, 8> kSpeedLevels = {131, 115, 95, 80, 60, 40, 20, 8};
// A car's short legs (all of Monaco's): the search's reference speed, metres per hour.
constexpr double kReferenceSpeed = 65'000.0;
constexpr double kUncappedFactor = double(0.9f);
constexpr double kJunctionMetres = 50.0;
constexpr double kTurnPenalty = 0.008;  // the default turn preference's, hours to the fastest type
constexpr double kTurnBackMetres = 4000.0;
constexpr double kLocalTurnBackMetres = 12000.0;
constexpr uint8_t kLocalRoads = 4;
constexpr double kCarriagewayBackDegrees = 30.0;
// Roads only for access to what lies on them cost this many times their price, except near a start or target on one.
constexpr double kDestinationFactor = 13.0;
constexpr double kDestinationNearEnd = 1500.0;  // metres
// Entering a road for access only from a road open to all, away from the route's ends, costs what a prohibited
// manoeuvre costs the search: 12,000 km, or 200 hours.
constexpr double kThroughDestinationMetres = 12'000'000.0;
constexpr double kThroughDestinationHours = 200.0;
constexpr double kWalkingKmh = 4.0;  // a pedestrian's top speed, which caps every level
// A return onto the road left for a stretch of local roads of at least kShortestShortCut and within kShortCutStretch
// metres is a bad short cut, priced as kShortCutFactor times the stretch at kShortCutSpeed metres per hour.
constexpr double kShortCutStretch = 3000.0;
constexpr double kShortestShortCut = 100.0;
constexpr double kShortCutFactor = 15.0;
constexpr double kShortCutSpeed = 20'000.0;

struct Element
{
    size_t way = 0;
    std::vector<NodeId> nodes;  // along the way
    std::vector<double> along;  // metres from the first node to each
};

// An element driven one way: index 2e along its nodes, 2e + 1 against them.
using Directed = size_t;
// Where a drive starts and ends, as the prices of roads for access only depend on it.
struct End
{
    NodeId node = 0;
    bool onDestinationRoad = false;  // one of the car roads at the node is for access only
};
struct Ends
{
    End start;
    End target;
};
// The restrictions over via ways a drive is under: each one's index and how many of its via ways it has driven.
using Progress = std::vector<std::pair<size_t, size_t>>;
// Since a drive left a road for a local one: that road's name, the element it left by and the node of it the drive
// entered at, and the metres of the elements entered since.
struct Stretch
{
    std::string left;
    size_t leftBy = 0;  // a Directed
    size_t enteredAt = 0;
    double metres = 0.0;
};
}  // namespace

struct OsmPricedRoutes::Graph
{
    const OsmCarRules::Data& data;
    ETraffic traffic = RightHand;
    std::vector<Element> elements;
    std::map<NodeId, std::vector<Directed>> leaving;  // the directed elements that start at each junction
    std::map<NodeId, size_t> roadsAt;                 // elements that meet at each junction
    // A step between two nodes: the directed elements it is on (more than one where ways overlap) and the index of
    // its first node in driving order on each.
    std::multimap<std::pair<NodeId, NodeId>, std::pair<Directed, size_t>> stepOf;
    std::multimap<NodeId, std::pair<Directed, size_t>> onIt;  // each node: the directed elements over it, its index

    explicit Graph(const OsmCarRules::Data& rules) : data(rules)
    {
        std::map<NodeId, size_t> uses;
        for (const OsmCarRules::Data::Way& way : data.ways)
        {
            for (const NodeId node : way.nodes)
                ++uses[node];
            if (!way.nodes.empty())
                ++uses[way.nodes.front()], ++uses[way.nodes.back()];
        }
        // Where a walkway meets a car road the map cuts it into two elements, though a car counts no junction
        // there; and, as the map builder does, a stretch from a junction back to itself at its middle node.
        std::set<NodeId> cuts;
        for (const auto& [node, count] : uses)
        {
            if (count > 1 || data.barriers.contains(node) || data.walkwayNodes.contains(node))
                cuts.insert(node);
        }
        for (const OsmCarRules::Data::Way& way : data.ways)
        {
            for (size_t start = 0, i = 1; i < way.nodes.size(); ++i)
            {
                if (!cuts.contains(way.nodes[i]))
                    continue;
                if (way.nodes[i] == way.nodes[start] && i - start > 1)
                    cuts.insert(way.nodes[start + (i - start) / 2]);
                start = i;
            }
        }
        for (size_t w = 0; w < data.ways.size(); ++w)
        {
            const std::vector<NodeId>& nodes = data.ways[w].nodes;
            Element element{w, {}, {}};
            for (size_t i = 0; i < nodes.size(); ++i)
            {
                element.along.push_back(element.nodes.empty()
                                            ? 0.0
                                            : element.along.back() + Library::Geometry::HaversineDistance(
                                                                         data.positionOf.at(element.nodes.back()),
                                                                         data.positionOf.at(nodes[i])));
                element.nodes.push_back(nodes[i]);
                if (element.nodes.size() > 1 && (cuts.contains(nodes[i]) || i + 1 == nodes.size()))
                {
                    Add(std::move(element));
                    element = Element{w, {nodes[i]}, {0.0}};
                }
            }
        }
    }

    void Add(Element element)
    {
        const size_t index = elements.size();
        const OsmCarRules::Data::Way& way = data.ways[element.way];
        ++roadsAt[element.nodes.front()];
        ++roadsAt[element.nodes.back()];
        for (const bool along : {true, false})
        {
            const Directed directed = 2 * index + (along ? 0 : 1);
            const size_t n = element.nodes.size();
            for (size_t i = 0; i < n; ++i)
                onIt.emplace(element.nodes[i], std::pair{directed, along ? i : n - 1 - i});
            for (size_t i = 0; i + 1 < n; ++i)
                stepOf.emplace(along ? std::pair{element.nodes[i], element.nodes[i + 1]}
                                     : std::pair{element.nodes[i + 1], element.nodes[i]},
                               std::pair{directed, along ? i : n - 2 - i});
            if (way.access != EAccess::Closed && (along ? way.forward : way.backward))
                leaving[along ? element.nodes.front() : element.nodes.back()].push_back(directed);
        }
        elements.push_back(std::move(element));
    }

    const Element& Of(Directed d) const { return elements[d / 2]; }
    const OsmCarRules::Data::Way& WayOf(Directed d) const { return data.ways[Of(d).way]; }
    size_t Nodes(Directed d) const { return Of(d).nodes.size(); }
    // The i-th node in driving order.
    NodeId NodeOf(Directed d, size_t i) const
    {
        const Element& e = Of(d);
        return d % 2 == 0 ? e.nodes[i] : e.nodes[e.nodes.size() - 1 - i];
    }
    // Metres from node i to node j (i <= j) in driving order.
    double Metres(Directed d, size_t i, size_t j) const
    {
        const Element& e = Of(d);
        const size_t n = e.nodes.size();
        return d % 2 == 0 ? e.along[j] - e.along[i] : e.along[n - 1 - i] - e.along[n - 1 - j];
    }
    bool Open(Directed d) const
    {
        const OsmCarRules::Data::Way& way = WayOf(d);
        return way.access != EAccess::Closed && (d % 2 == 0 ? way.forward : way.backward);
    }
    bool OneWay(Directed d) const { return WayOf(d).forward != WayOf(d).backward; }

    double PenaltyCost(double metres, EPricing pricing) const
    {
        return pricing == Shortest ? metres : metres / kReferenceSpeed;
    }
    End EndAt(NodeId node) const
    {
        const auto [first, last] = onIt.equal_range(node);
        return {node,
                std::any_of(first, last,
                            [&](const auto& on) { return WayOf(on.second.first).access == EAccess::Destination; })};
    }
    // Whether the element, driven up to node `to` (in driving order), ends near the end, which lies on a road for
    // access only: the way out of the start's such roads or into the target's. The search weighs an element by where
    // it ends, the target or its far end.
    bool NearAnEndOnADestinationRoad(Directed d, size_t to, const Ends& ends, const End& at) const
    {
        const NodeId end = NodeOf(d, to) == ends.target.node ? ends.target.node : NodeOf(d, Nodes(d) - 1);
        return at.onDestinationRoad &&
               Library::Geometry::HaversineDistance(data.positionOf.at(end), data.positionOf.at(at.node)) <
                   kDestinationNearEnd;
    }
    // metres of the element up to node `to` (in driving order), as the search prices them on the way to the target.
    double PieceCost(Directed d, double metres, size_t to, const Ends& ends, EPricing pricing) const
    {
        const OsmCarRules::Data::Way& way = WayOf(d);
        if (data.walker)
            return metres * (way.unpaved ? 1.0 : 1.1) * (way.controlledAccess || way.ramp ? 50.0 : 1.0) *
                   (way.closedToCars ? 1.0 : 1.5);
        double cost = pricing == Shortest ? metres : metres / (kSpeedLevels[way.speedCategory] * 1000.0);
        // A motorway counts as paved whatever its surface.
        if (way.unpaved && !way.controlledAccess)
            cost *= OsmPricedRoutes::kUnpavedFactor;
        if (way.access == EAccess::Destination && !NearAnEndOnADestinationRoad(d, to, ends, ends.target) &&
            !NearAnEndOnADestinationRoad(d, to, ends, ends.start))
            cost *= kDestinationFactor;
        if (way.controlledAccess)
            cost *= 0.98;
        if (way.ramp)
            cost += std::min(cost * 0.1, 0.17);
        return cost;
    }
    double PieceSeconds(Directed d, double metres) const
    {
        if (data.walker)
            return metres / (kWalkingKmh / 3.6);
        const double kmh = kSpeedLevels[WayOf(d).speedCategory] * kUncappedFactor;
        return metres / (kmh / 3.6);
    }
    // The metres driven along the element counted into the drive.
    void AddDriven(Drive& drive, Directed d, double metres) const
    {
        const bool unpaved = WayOf(d).unpaved && !WayOf(d).controlledAccess && !data.walker;
        drive.metres += metres;
        drive.seconds += PieceSeconds(d, metres);
        drive.unpavedMetres += unpaved ? metres : 0.0;
        drive.unpavedSeconds += unpaved ? PieceSeconds(d, metres) : 0.0;
    }

    // The angle at the junction from the incoming element (pointing back to node `from` of it, where the drive
    // entered it) to the far end of the outgoing one, as the search's loader measures it (LoaderAngles.h).
    double Angle(Directed in, size_t from, Directed out) const
    {
        return AngleAt(NodeOf(in, from), NodeOf(out, 0), NodeOf(out, Nodes(out) - 1));
    }

    double AngleAt(NodeId a, NodeId b, NodeId c) const
    {
        return RoutingGraph::AngleAt(data.positionOf.at(a), data.positionOf.at(b), data.positionOf.at(c));
    }

    // Round the nose of a divided road onto its other carriageway: at a junction, from a one-way road onto another of
    // its name within kCarriagewayBackDegrees of straight back by their own segments there (the chords as a filter
    // first, as the search filters), which the search prices as a turn back.
    bool OntoTheOtherCarriageway(Directed in, size_t from, Directed out) const
    {
        const OsmCarRules::Data::Way& wayIn = WayOf(in);
        const OsmCarRules::Data::Way& wayOut = WayOf(out);
        // Where only the two meet the road merely bends (a hairpin of a one-way road drawn as two ways).
        if (roadsAt.at(NodeOf(out, 0)) < 3 || !OneWay(in) || !OneWay(out) || wayIn.name.empty() ||
            wayIn.name != wayOut.name)
            return false;
        const double chord = Angle(in, from, out);
        if (chord >= 135.0 && chord <= 225.0)
            return false;
        const NodeId before = NodeOf(in, Nodes(in) - 2);
        const NodeId at = NodeOf(out, 0);
        const NodeId after = NodeOf(out, 1);
        if (data.positionOf.at(before) == data.positionOf.at(at) || data.positionOf.at(after) == data.positionOf.at(at))
            return false;
        const double angle = AngleAt(before, at, after);
        return angle < kCarriagewayBackDegrees || angle > 360.0 - kCarriagewayBackDegrees;
    }

    // Whether one element's chord (its first node to its last, in driving order, in map units) heads against the
    // other's from the node the drive entered it at (the start on its first), as the search measures a return that
    // turns round.
    bool HeadsAgainst(Directed a, Directed b, size_t bEnteredAt) const
    {
        const auto chord = [&](Directed d, size_t from)
        {
            const Library::LONGPOSITION& first = data.positionOf.at(NodeOf(d, from));
            const Library::LONGPOSITION& last = data.positionOf.at(NodeOf(d, Nodes(d) - 1));
            return std::pair<int64_t, int64_t>{int64_t(last.lX) - first.lX, int64_t(last.lY) - first.lY};
        };
        const auto [ax, ay] = chord(a, 0);
        const auto [bx, by] = chord(b, bEnteredAt);
        return ax * bx + ay * by < 0;
    }

    // What entering the next element adds as a bad short cut, the stretch carried on as the search carries it: on
    // from each element within its 3 km whatever the road, or begun where the drive enters a local road from a named
    // one; the length of the element entered counts, the one the drive returns on too. A return ends the stretch; one
    // over another main road, whose detour skips nothing through local roads, costs nothing; nor does one whose detour
    // (before the element returned on) is shorter than kShortestShortCut, one heading against the element left (a
    // loop to turn round) or one onto the very element left (a loop round the block to drive it again).
    double ShortCut(std::optional<Stretch>& stretch, Directed in, size_t enteredAt, Directed out, Drive& drive) const
    {
        const OsmCarRules::Data::Way& from = WayOf(in);
        const OsmCarRules::Data::Way& to = WayOf(out);
        const double metres = Metres(out, 0, Nodes(out) - 1);
        if (stretch && stretch->metres <= kShortCutStretch)
            stretch->metres += metres;
        else if (from.roadClass != kLocalRoads && to.roadClass == kLocalRoads && !from.name.empty())
            stretch = Stretch{from.name, in, enteredAt, metres};
        else
            stretch.reset();
        if (!stretch || stretch->left.empty() || to.roadClass == kLocalRoads || to.name != stretch->left)
            return 0.0;
        const double stretchMetres = stretch->metres;
        const Directed leftBy = stretch->leftBy;
        const size_t leftEnteredAt = stretch->enteredAt;
        stretch.reset();
        if (from.roadClass != kLocalRoads || stretchMetres - metres < kShortestShortCut ||
            HeadsAgainst(out, leftBy, leftEnteredAt) || out / 2 == leftBy / 2)
            return 0.0;
        const double price = kShortCutFactor * std::trunc(stretchMetres) / kShortCutSpeed;
        ++drive.shortCuts;
        drive.shortCutSeconds += price * 3600.0;
        return price;
    }

    // The restrictions over via ways under way after driving on from one directed element onto the next; none
    // where that breaks one.
    std::optional<Progress> Advance(const Progress& progress, Directed in, Directed out) const
    {
        const int64_t wayIn = WayOf(in).id;
        const int64_t wayOut = WayOf(out).id;
        if (wayOut == wayIn)
            return progress;
        Progress next;
        for (const auto& [turn, driven] : progress)
        {
            const OsmCarRules::Data::Turn& t = data.viaWayTurns[turn];
            if (driven == t.via.size() && (t.only ? wayOut != t.to : wayOut == t.to))
                return std::nullopt;
            if (driven < t.via.size() && t.via[driven] == wayOut)
                next.emplace_back(turn, driven + 1);
        }
        for (size_t turn = 0; turn < data.viaWayTurns.size(); ++turn)
        {
            const OsmCarRules::Data::Turn& t = data.viaWayTurns[turn];
            if (t.from == wayIn && t.via.front() == wayOut)
                next.emplace_back(turn, 1);
        }
        std::sort(next.begin(), next.end());
        return next;
    }

    // What driving on from one directed element, entered at its node `from`, onto the next at their shared junction
    // adds; none where a car may not. The drive's counts are kept in it.
    std::optional<double> Transition(Directed in, size_t from, Directed out, const Ends& ends, EPricing pricing,
                                     Drive& drive) const
    {
        const NodeId at = NodeOf(out, 0);
        if (data.barriers.contains(at) || data.Restricted(at, Of(in).way, Of(out).way))
            return std::nullopt;
        // A walker pays nothing to turn or to pass a junction.
        if (data.walker)
            return 0.0;
        double cost = 0.0;
        const bool back = out / 2 == in / 2;
        // Where the road merely goes on a car does not turn back.
        if (back && data.WaysOn(NodeOf(in, Nodes(in) - 2), at, Of(in).way).size() == 1)
            return std::nullopt;
        if (back || OntoTheOtherCarriageway(in, from, out))
        {
            cost += PenaltyCost(WayOf(out).roadClass == kLocalRoads ? kLocalTurnBackMetres : kTurnBackMetres, pricing);
            ++drive.turnsBack;
        }
        // No through road: in to a road for access only from one open to all, unless near a target on one (a start's
        // are for the way out, which enters none from a road open to all).
        if (WayOf(out).access == EAccess::Destination && WayOf(in).access != EAccess::Destination)
        {
            size_t upTo = Nodes(out) - 1;
            for (size_t i = 1; i < Nodes(out); ++i)
                upTo = NodeOf(out, i) == ends.target.node ? std::min(upTo, i) : upTo;
            if (!NearAnEndOnADestinationRoad(out, upTo, ends, ends.target))
                cost += pricing == Shortest ? kThroughDestinationMetres : kThroughDestinationHours;
        }
        if (roadsAt.at(at) < 3)
            return cost;
        // A shortest search prices its drive's length, not the junctions it passes.
        if (pricing == Fastest)
        {
            cost += PenaltyCost(kJunctionMetres, pricing);
            ++drive.junctions;
        }
        if (back || WayOf(in).controlledAccess || WayOf(out).controlledAccess || (OneWay(in) && OneWay(out)))
            return cost;
        const double angle = Angle(in, from, out);
        const bool acrossTraffic = traffic == RightHand ? angle > 225.0 && angle < 360.0 : angle > 0.0 && angle < 135.0;
        const double turn = acrossTraffic                                ? kTurnPenalty
                            : WayOf(out).roadClass < WayOf(in).roadClass ? 0.5 * kTurnPenalty
                                                                         : 0.0;
        if (turn > 0.0)
        {
            cost += turn;
            drive.seconds += turn * 3600.0;
            ++drive.turns;
        }
        return cost;
    }
    // Driving on from one directed element onto the next, as Transition, with the bad short cut it completes priced
    // (fastest only) and the stretch of local roads carried on.
    std::optional<double> Step(Directed in, size_t from, Directed out, const Ends& ends, EPricing pricing,
                               std::optional<Stretch>& stretch, Drive& drive) const
    {
        const std::optional<double> added = Transition(in, from, out, ends, pricing, drive);
        if (!added || pricing == Shortest || data.walker)
            return added;
        return *added + ShortCut(stretch, in, from, out, drive);
    }
};

OsmPricedRoutes::OsmPricedRoutes(const OsmCarRules& rules, ETraffic traffic)
    : m_graph(std::make_unique<Graph>(rules.Read()))
{
    m_graph->traffic = traffic;
}

OsmPricedRoutes::~OsmPricedRoutes() = default;

std::optional<OsmPricedRoutes::Drive> OsmPricedRoutes::Best(const Library::LONGPOSITION& from,
                                                            const Library::LONGPOSITION& to, EPricing pricing) const
{
    const Graph& graph = *m_graph;
    const auto start = graph.data.nodeAt.find({from.lX, from.lY});
    const auto target = graph.data.nodeAt.find({to.lX, to.lY});
    if (start == graph.data.nodeAt.end() || target == graph.data.nodeAt.end())
        return std::nullopt;
    // Each directed element reached, with the restrictions over via ways under way and whether the drive is on a
    // stretch of local roads from a named road: the drive to its end. The stretch rides with the cheapest drive of the
    // state, as the search carries it with its one label per element: the best drive is then priced as Price prices
    // its points, its bad short cuts included.
    using State = std::tuple<Directed, Progress, bool>;
    // How each state was entered: the state before it (none at the start) and the node of its element it was
    // entered at; and the drive to its end with its stretch.
    struct Label
    {
        Drive drive;
        std::optional<Stretch> stretch;
        std::optional<State> before;
        size_t first = 0;
    };
    std::map<State, Label> reached;
    std::optional<std::pair<State, Label>> bestEnd;
    size_t bestAt = 0;
    using Entry = std::pair<double, State>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    std::optional<Drive> best;
    const Ends goal{graph.EndAt(start->second), graph.EndAt(target->second)};
    // Entering the element at node first with the drive so far: the target on it, and its end.
    const auto enter = [&](Directed d, size_t first, const Drive& before, const std::optional<Stretch>& stretch,
                           Progress progress, const std::optional<State>& from)
    {
        const size_t n = graph.Nodes(d);
        State state{d, std::move(progress), stretch && !stretch->left.empty()};
        for (size_t i = first + 1; i < n; ++i)
        {
            if (graph.NodeOf(d, i) != target->second)
                continue;
            Drive arrival = before;
            const double metres = graph.Metres(d, first, i);
            arrival.cost += graph.PieceCost(d, metres, i, goal, pricing);
            graph.AddDriven(arrival, d, metres);
            if (!best || arrival.cost < best->cost)
            {
                best = arrival;
                bestEnd = {state, Label{arrival, stretch, from, first}};
                bestAt = i;
            }
            break;
        }
        Drive end = before;
        const double metres = graph.Metres(d, first, n - 1);
        end.cost += graph.PieceCost(d, metres, n - 1, goal, pricing);
        graph.AddDriven(end, d, metres);
        const auto known = reached.find(state);
        if (known == reached.end() || end.cost < known->second.drive.cost)
        {
            reached[state] = Label{end, stretch, from, first};
            front.emplace(end.cost, std::move(state));
        }
    };
    const auto [first, last] = graph.onIt.equal_range(start->second);
    for (auto on = first; on != last; ++on)
    {
        if (graph.Open(on->second.first) && on->second.second + 1 < graph.Nodes(on->second.first))
            enter(on->second.first, on->second.second, Drive{}, std::nullopt, Progress{}, std::nullopt);
    }
    while (!front.empty())
    {
        const auto [cost, state] = front.top();
        front.pop();
        if (best && best->cost <= cost)
            break;
        const Label here = reached.at(state);
        if (cost > here.drive.cost)
            continue;
        const Directed in = std::get<0>(state);
        const auto leaving = graph.leaving.find(graph.NodeOf(in, graph.Nodes(in) - 1));
        if (leaving == graph.leaving.end())
            continue;
        for (const Directed out : leaving->second)
        {
            Drive drive = here.drive;
            std::optional<Stretch> stretch = here.stretch;
            const std::optional<double> added = graph.Step(in, here.first, out, goal, pricing, stretch, drive);
            std::optional<Progress> progress = graph.Advance(std::get<1>(state), in, out);
            if (!added || !progress)
                continue;
            drive.cost += *added;
            enter(out, 0, drive, stretch, std::move(*progress), state);
        }
    }
    if (!best)
        return best;
    // The nodes back from the target, element by element.
    std::vector<NodeId> nodes;
    std::optional<std::pair<State, Label>> step = bestEnd;
    size_t upTo = bestAt;
    while (step)
    {
        const auto& [state, how] = *step;
        for (size_t i = upTo + 1; i-- > how.first + (how.before ? 1 : 0);)
            nodes.push_back(graph.NodeOf(std::get<0>(state), i));
        if (!how.before)
            break;
        upTo = graph.Nodes(std::get<0>(*how.before)) - 1;
        step = std::pair{*how.before, reached.at(*how.before)};
    }
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        best->points.push_back(graph.data.positionOf.at(*node));
    return best;
}

OsmPricedRoutes::Drive OsmPricedRoutes::Price(const std::vector<Library::LONGPOSITION>& points, EPricing pricing) const
{
    const Graph& graph = *m_graph;
    std::vector<NodeId> nodes;
    for (const auto& [index, node] : graph.data.NodesAlong(points))
        nodes.push_back(node);
    if (nodes.empty())
        return Drive{};
    const Ends goal{graph.EndAt(nodes.front()), graph.EndAt(nodes.back())};
    // Where ways overlap, a step lies on more than one element: the drive over the points is the cheapest choice of
    // them, element by element, as the best drive chose (passing from one to another where they meet is a turn).
    // Each choice for the steps so far: the drive up to where it entered its element, the piece of the element driven
    // since (priced once it is left, as the search prices an element whole), the node it entered that by, its
    // stretch and restrictions under way; choices that drive against a one-way or through a ban count only where no
    // other is left.
    struct Choice
    {
        Drive drive;
        std::optional<Directed> element;  // none at the start and after a step that no road joins
        size_t enteredAt = 0;
        double pieceMetres = 0.0;
        size_t pieceTo = 0;  // the piece's last node on the element
        std::optional<Stretch> stretch;
        Progress progress;  // the restrictions over via ways under way
        size_t faults = 0;

        // The drive with its piece priced.
        Drive Whole(const Graph& graph, const Ends& goal, EPricing pricing) const
        {
            Drive whole = drive;
            if (element)
                whole.cost += graph.PieceCost(*element, pieceMetres, pieceTo, goal, pricing);
            return whole;
        }
    };
    const auto better = [&](const Choice& a, const Choice& b)
    {
        return std::pair{a.faults, a.Whole(graph, goal, pricing).cost} <
               std::pair{b.faults, b.Whole(graph, goal, pricing).cost};
    };
    const auto cheapest = [&](const std::vector<Choice>& choices)
    { return *std::min_element(choices.begin(), choices.end(), better); };
    // The choice driven on onto a new element, its piece so far priced.
    const auto onto = [&](const Choice& before, Directed d, size_t from)
    {
        Choice choice = before;
        choice.drive = before.Whole(graph, goal, pricing);
        choice.element = d;
        choice.enteredAt = from;
        choice.pieceMetres = 0.0;
        choice.faults += graph.Open(d) ? 0 : 1;
        return choice;
    };
    std::vector<Choice> choices{Choice{}};
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
    {
        const auto [first, last] = graph.stepOf.equal_range({nodes[i], nodes[i + 1]});
        const double metres = Library::Geometry::HaversineDistance(graph.data.positionOf.at(nodes[i]),
                                                                   graph.data.positionOf.at(nodes[i + 1]));
        // Steps between nodes that no road joins count nothing, and the drive starts afresh after them.
        if (first == last)
        {
            Choice after = cheapest(choices);
            after.drive = after.Whole(graph, goal, pricing);
            after.element.reset();
            after.stretch.reset();
            after.progress.clear();
            choices = {after};
            continue;
        }
        std::vector<Choice> next;
        for (auto on = first; on != last; ++on)
        {
            const auto [d, from] = on->second;
            std::optional<Choice> chosen;
            for (const Choice& before : choices)
            {
                Choice choice;
                if (!before.element)
                {
                    choice = onto(before, d, from);
                }
                else if (*before.element == d)
                {
                    choice = before;
                }
                else
                {
                    // Onto another element only where the one before ends and this one begins.
                    if (graph.NodeOf(*before.element, graph.Nodes(*before.element) - 1) != nodes[i] ||
                        graph.NodeOf(d, 0) != nodes[i])
                        continue;
                    choice = onto(before, d, from);
                    const std::optional<double> added =
                        graph.Step(*before.element, before.enteredAt, d, goal, pricing, choice.stretch, choice.drive);
                    std::optional<Progress> progress = graph.Advance(before.progress, *before.element, d);
                    choice.drive.cost += added.value_or(0.0);
                    choice.faults += (added ? 0 : 1) + (progress ? 0 : 1);
                    choice.progress = progress.value_or(Progress{});
                }
                if (!chosen || better(choice, *chosen))
                    chosen = std::move(choice);
            }
            if (!chosen)
                continue;
            chosen->pieceMetres += metres;
            chosen->pieceTo = from + 1;
            graph.AddDriven(chosen->drive, d, metres);
            next.push_back(std::move(*chosen));
        }
        // No element of the step goes on from those before (the route passes between ways that meet nowhere
        // here): priced as the step after a gap.
        if (next.empty())
        {
            Choice after = cheapest(choices);
            after.element.reset();
            after.stretch.reset();
            after.progress.clear();
            for (auto on = first; on != last; ++on)
            {
                const auto [d, from] = on->second;
                Choice choice = onto(after, d, from);
                choice.pieceMetres = metres;
                choice.pieceTo = from + 1;
                graph.AddDriven(choice.drive, d, metres);
                next.push_back(std::move(choice));
            }
        }
        choices = std::move(next);
    }
    return cheapest(choices).Whole(graph, goal, pricing);
}
}  // namespace MorvaTest::RoutingGraph
