#pragma once

#include "Routing/Reference/PairRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmCarRulesData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace RoutingTest
{
// Whether a way itself is drawn from a over b on to c, three nodes of it in a row, and not back to a: where its last
// node overshoots the junction it ends at (Monaco, the Avenue de la Gare drawn a metre past the Avenue Georges Drin and
// back), the line that follows it turns back as the way does.
inline bool DrawnTurningBack(const MorvaTest::RoutingGraph::OsmCarRules::Data& data, const Library::LONGPOSITION& a,
                             const Library::LONGPOSITION& b, const Library::LONGPOSITION& c)
{
    const auto nodeOf = [&](const Library::LONGPOSITION& point)
    {
        const auto node = data.nodeAt.find({point.lX, point.lY});
        return node == data.nodeAt.end() ? std::optional<MorvaTest::RoutingGraph::NodeId>{} : node->second;
    };
    const auto [first, at, last] = std::tuple{nodeOf(a), nodeOf(b), nodeOf(c)};
    if (!first || !at || !last || *first == *last)
        return false;
    const auto waysOf = [&](MorvaTest::RoutingGraph::NodeId from, MorvaTest::RoutingGraph::NodeId to)
    {
        std::set<size_t> ways;
        for (const auto& segment : {std::pair{from, to}, std::pair{to, from}})
        {
            if (const auto found = data.segments.find(segment); found != data.segments.end())
                ways.insert(found->second.begin(), found->second.end());
        }
        return ways;
    };
    const std::set<size_t> in = waysOf(*first, *at);
    const std::set<size_t> out = waysOf(*at, *last);
    return std::any_of(in.begin(), in.end(), [&](size_t way) { return out.contains(way); });
}

// What is wrong with the line a route exports (its polyline, which the JSON form and the picture draw), held to the
// extract's roads rather than to the route model: consecutive nodes that no road joins, a reversal of more than 170°
// where the line is inside a road (at a point that is no node, or at a node with two neighbours along the roads) that
// no way is drawn with (DrawnTurningBack), or a length more than 1% off the route's. Empty for a sound line.
inline std::string ExportedLineFault(const MorvaTest::RoutingGraph::OsmCarRules& rules, const PairRoute& route)
{
    const std::vector<Library::LONGPOSITION>& line = route.exported;
    if (line.size() < 2)
        return "the route exports no line";
    for (const MorvaTest::RoutingGraph::OsmCarRules::Breach& breach : rules.Breaches(line))
    {
        if (breach.what.starts_with("jumps"))
            return "the exported line " + breach.what + " at point " + std::to_string(breach.point);
    }
    // Per node, the nodes next to it along the roads, for each rules read once.
    using Around = std::map<MorvaTest::RoutingGraph::NodeId, std::set<MorvaTest::RoutingGraph::NodeId>>;
    static std::map<const MorvaTest::RoutingGraph::OsmCarRules*, Around> aroundOf;
    const MorvaTest::RoutingGraph::OsmCarRules::Data& data = rules.Read();
    Around& around = aroundOf[&rules];
    if (around.empty())
    {
        for (const auto& [segment, ways] : data.segments)
        {
            around[segment.first].insert(segment.second);
            around[segment.second].insert(segment.first);
        }
    }
    const auto neighbours = [&](const Library::LONGPOSITION& point)
    {
        const auto node = data.nodeAt.find({point.lX, point.lY});
        const auto found = node == data.nodeAt.end() ? around.end() : around.find(node->second);
        return found == around.end() ? size_t{0} : found->second.size();
    };
    double metres = 0.0;
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        metres += Library::Geometry::HaversineDistance(line[i], line[i + 1]);
        if (i == 0 || line[i] == line[i - 1] || line[i] == line[i + 1])
            continue;
        const double east = std::cos(line[i].lY / 1e5 * M_PI / 180.0);
        const double inX = (line[i].lX - line[i - 1].lX) * east, inY = line[i].lY - line[i - 1].lY;
        const double outX = (line[i + 1].lX - line[i].lX) * east, outY = line[i + 1].lY - line[i].lY;
        const double turn = std::fabs(std::atan2(inX * outY - inY * outX, inX * outX + inY * outY)) * 180.0 / M_PI;
        const size_t roads = neighbours(line[i]);
        if (turn > 170.0 && (roads == 0 || roads == 2) && !DrawnTurningBack(data, line[i - 1], line[i], line[i + 1]))
            return "the exported line turns back by " + std::to_string(static_cast<int>(turn)) +
                   "° inside a road at point " + std::to_string(i);
    }
    if (std::fabs(metres - route.metres) > 0.01 * route.metres)
        return "the exported line is " + std::to_string(static_cast<int>(metres)) + " m long, the route " +
               std::to_string(static_cast<int>(route.metres)) + " m";
    if (route.seconds <= 0.0)
        return "the route of " + std::to_string(static_cast<int>(route.metres)) + " m takes no time";
    return {};
}

// A first instruction to turn back within 20 m of the start where the exported line turns by less than 90° along
// its first 40 m; empty where the instructions hold no such U-turn.
inline std::string FalseUTurnAtTheStart(const PairRoute& route)
{
    using Junction = Routing::CJunctionBaseData;
    constexpr double kNear = 20.0;
    for (const auto& [type, metres] : route.junctions)
    {
        if (type == Junction::JTStart)
            continue;
        if (metres > kNear || (type != Junction::JTUTurnleft && type != Junction::JTUTurnright))
            return {};
        const std::vector<Library::LONGPOSITION>& line = route.exported;
        double along = 0.0;
        double turned = 0.0;  // degrees, signed, from the first segment on
        for (size_t i = 1; i + 1 < line.size() && along <= 2 * kNear; ++i)
        {
            along += Library::Geometry::HaversineDistance(line[i - 1], line[i]);
            const double east = std::cos(line[i].lY / 1e5 * M_PI / 180.0);
            const double inX = (line[i].lX - line[i - 1].lX) * east, inY = line[i].lY - line[i - 1].lY;
            const double outX = (line[i + 1].lX - line[i].lX) * east, outY = line[i + 1].lY - line[i].lY;
            turned += std::atan2(inX * outY - inY * outX, inX * outX + inY * outY) * 180.0 / M_PI;
            if (std::fabs(turned) >= 90.0)
                return {};
        }
        return "a U-turn " + std::to_string(static_cast<int>(metres)) +
               " m from the start, where the route turns nowhere";
    }
    return {};
}
}  // namespace RoutingTest
