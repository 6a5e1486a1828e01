#pragma once

#include "Support/RoutingGraph/OsmCarRules.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
enum class EAccess
{
    Open,
    Destination,
    Closed,
};

using NodeId = int64_t;
using PositionKey = std::pair<int32_t, int32_t>;

// What OsmCarRules reads from the extract, for the checks built over it.
struct OsmCarRules::Data
{
    struct Way
    {
        int64_t id = 0;
        bool forward = true;  // open along its nodes
        bool backward = true;
        EAccess access = EAccess::Open;
        // As the map builder's published tag rules give them: road class 0 (motorways) to 4 (local roads), speed
        // category 0 (131 km/h) to 7 (8 km/h) capped by "maxspeed", motorway (controlled access), link (ramp).
        uint8_t roadClass = 4;
        uint8_t speedCategory = 5;
        bool controlledAccess = false;
        bool ramp = false;
        bool closedToCars = false;  // by its tags, whoever travels
        bool unpaved = false;
        std::string name;           // "name", empty for none
        std::vector<NodeId> nodes;  // those with a location
    };
    struct Turn
    {
        bool only = false;
        int64_t from = 0;
        int64_t to = 0;
        std::vector<int64_t> via;  // the via ways in driving order; none for a turn over a via node
    };

    // Fills next from the segments and the ways' directions and access, and the through network.
    void Connect();
    // The nodes of the largest network of roads open to every car, joined whichever way their one-ways run.
    std::set<NodeId> LargestOpenNetwork() const;

    bool walker = false;  // the rules are a walker's
    std::vector<Way> ways;
    std::map<std::pair<NodeId, NodeId>, std::vector<size_t>> segments;  // along a way's nodes: the ways
    std::map<PositionKey, NodeId> nodeAt;        // the first node of a car road read at each position
    std::multimap<PositionKey, NodeId> nodesAt;  // every one: ways may pass one position more than once
    std::map<NodeId, Library::LONGPOSITION> positionOf;
    std::set<NodeId> openNodes;     // of car roads open to cars, every one read (OsmNodesAtOnePoint.h)
    std::set<NodeId> barriers;      // that stop cars
    std::set<NodeId> walkwayNodes;  // of the walkways, which the map cuts car roads at too (car rules only)
    std::multimap<NodeId, Turn> turnsAt;
    std::vector<Turn> viaWayTurns;
    std::map<NodeId, std::vector<NodeId>> next;  // where a car may drive from each node, on roads open to it
    std::set<NodeId> throughNetwork;             // LargestOpenNetwork(): what a road for access only is no short cut of

    // The points that are nodes of car roads, each with its index and once in a row. Where nodes lie at one position
    // (ways that pass it more than once, junctions drawn on top of each other) the nodes taken are those that roads
    // join from one point to the next wherever they can, and of those the ones that pass least from one such node to
    // another there (a path that passes one point twice, on two nodes, reads back as it was walked).
    std::vector<std::pair<size_t, NodeId>> NodesAlong(const std::vector<Library::LONGPOSITION>& points) const
    {
        struct Point
        {
            size_t index;
            std::vector<NodeId> nodes;  // the first read first
            // per node, on the cheapest way there: the steps no road joins, then the passes between nodes at a point
            std::vector<std::pair<size_t, size_t>> steps;
            std::vector<size_t> from;   // per node, the node of the point before on that way
            std::vector<size_t> entry;  // per node, the node of this point it was entered by
        };
        const auto joined = [this](NodeId a, NodeId b)
        { return a == b || segments.contains({a, b}) || segments.contains({b, a}); };
        std::vector<Point> along;
        for (size_t i = 0; i < points.size(); ++i)
        {
            const auto first = nodeAt.find({points[i].lX, points[i].lY});
            if (first == nodeAt.end())
                continue;
            Point point{i, {first->second}, {}, {}, {}};
            const auto [from, to] = nodesAt.equal_range({points[i].lX, points[i].lY});
            for (auto other = from; other != to; ++other)
            {
                if (other->second != first->second)
                    point.nodes.push_back(other->second);
            }
            const size_t n = point.nodes.size();
            point.steps.assign(n, {0, 0});
            point.from.assign(n, 0);
            point.entry.assign(n, 0);
            for (size_t j = 0; j < n && !along.empty(); ++j)
            {
                const Point& before = along.back();
                point.steps[j] = {SIZE_MAX, SIZE_MAX};
                for (size_t b = 0; b < before.nodes.size(); ++b)
                {
                    // Entered by the node itself, or by another node here and passed on to it.
                    size_t entry = j;
                    for (size_t e = 0; e < n && !joined(before.nodes[b], point.nodes[entry]); ++e)
                        entry = e;
                    const bool entered = joined(before.nodes[b], point.nodes[entry]);
                    const std::pair<size_t, size_t> steps{before.steps[b].first + (entered ? 0 : 1),
                                                          before.steps[b].second + (entered && entry != j ? 1 : 0)};
                    if (steps < point.steps[j])
                        point.steps[j] = steps, point.from[j] = b, point.entry[j] = entered ? entry : j;
                }
            }
            along.push_back(std::move(point));
        }
        std::vector<std::pair<size_t, NodeId>> nodes;
        if (along.empty())
            return nodes;
        size_t at = size_t(std::min_element(along.back().steps.begin(), along.back().steps.end()) -
                           along.back().steps.begin());
        for (size_t k = along.size(); k-- > 0;)
        {
            const Point& point = along[k];
            nodes.emplace_back(point.index, point.nodes[at]);
            if (point.entry[at] != at)
                nodes.emplace_back(point.index, point.nodes[point.entry[at]]);
            at = point.from[at];
        }
        std::reverse(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.second == b.second; }),
                    nodes.end());
        return nodes;
    }

    // Whether a restriction over the node forbids the turn from one way onto the other.
    bool Restricted(NodeId at, size_t from, size_t to) const
    {
        const auto [first, last] = turnsAt.equal_range(at);
        return std::any_of(first, last,
                           [&](const auto& turn)
                           {
                               const Turn& t = turn.second;
                               return t.from == ways[from].id && (t.only ? t.to != ways[to].id : t.to == ways[to].id);
                           });
    }
    // The restriction over via ways that driving onto the last of the ways breaks, the ways before it driven in
    // order, each once in a row: its from way and its via ways, then its to way ("no_") or another ("only_").
    const Turn* BrokenOverViaWays(const std::vector<int64_t>& wayIds) const
    {
        for (const Turn& turn : viaWayTurns)
        {
            const size_t n = turn.via.size();
            if (wayIds.size() < n + 2)
                continue;
            const auto from = wayIds.end() - long(n) - 2;
            if (*from == turn.from && std::equal(turn.via.begin(), turn.via.end(), from + 1) &&
                (turn.only ? wayIds.back() != turn.to : wayIds.back() == turn.to))
                return &turn;
        }
        return nullptr;
    }
    // The nodes a car that came along the way from the node before may drive on to, other than back.
    std::set<NodeId> WaysOn(NodeId before, NodeId at, size_t way) const
    {
        std::set<NodeId> on;
        const auto found = next.find(at);
        if (barriers.contains(at) || found == next.end())
            return on;
        for (const NodeId to : found->second)
        {
            if (to == before || on.contains(to))
                continue;
            const auto drivable = [&](bool along)
            {
                const auto segment = segments.find(along ? std::pair{at, to} : std::pair{to, at});
                if (segment == segments.end())
                    return false;
                return std::any_of(segment->second.begin(), segment->second.end(),
                                   [&](size_t onto)
                                   {
                                       const Way& road = ways[onto];
                                       return road.access != EAccess::Closed &&
                                              (along ? road.forward : road.backward) && !Restricted(at, way, onto);
                                   });
            };
            if (drivable(true) || drivable(false))
                on.insert(to);
        }
        return on;
    }
};

}  // namespace MorvaTest::RoutingGraph
