#include "MapBuilder/Network/NetworkBuilder.h"

#include "MapWriter/Graph/JunctionRecord.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace MapBuilder
{
namespace
{
std::set<int64_t> JunctionNodes(const std::vector<Way>& ways)
{
    std::map<int64_t, int> uses;
    std::set<int64_t> junctions;
    for (const Way& way : ways)
    {
        junctions.insert(way.nodes.front());
        junctions.insert(way.nodes.back());
        for (const int64_t node : way.nodes)
            ++uses[node];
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

// The way's stretches between junctions, each with no two neighbouring points equal; a stretch that shrinks to
// one point is left out.
void CutWay(const Way& way, const std::map<int64_t, uint32_t>& junctionOf, RoadNetwork& network, Skipped& skipped)
{
    Road road{way.id, junctionOf.at(way.nodes.front()), 0, {way.points.front()}, way.attributes, way.names};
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

// Why the restriction cannot be resolved, or empty when it was.
std::string Resolve(const RawRestriction& raw, const std::map<int64_t, uint32_t>& junctionOf, RoadNetwork& network)
{
    if (raw.from.size() != 1 || raw.to.size() != 1 || raw.viaNodes.size() + raw.viaWays.size() != 1)
        return "it needs one from way, one to way and one via member";
    if (!raw.viaWays.empty())
        return "its via member is a way, which it cannot hold";
    const auto junction = junctionOf.find(raw.viaNodes.front());
    if (junction == junctionOf.end())
        return "its via node is no junction of the roads read";
    const std::optional<uint32_t> from = RoadAt(network, junction->second, raw.from.front());
    const std::optional<uint32_t> to = RoadAt(network, junction->second, raw.to.front());
    if (!from || !to)
        return "its from or to way is missing or does not end at the via node";

    Restriction restriction{raw.id, junction->second, {}};
    if (!raw.only)
        restriction.sequences.push_back({*from, *to});
    for (const RoadAtJunction& entry :
         raw.only ? network.junctions[junction->second].roads : std::vector<RoadAtJunction>{})
    {
        if (entry.road != *to)
            restriction.sequences.push_back({*from, entry.road});
    }
    for (const std::vector<uint32_t>& sequence : restriction.sequences)
        network.roads[sequence.back()].attributes.endsProhibitedManoeuvre = true;
    network.restrictions.push_back(std::move(restriction));
    return {};
}
}  // namespace

RoadNetwork BuildNetwork(Extract& extract)
{
    RoadNetwork network;
    std::map<int64_t, uint32_t> junctionOf;
    const std::set<int64_t> nodes = JunctionNodes(extract.ways);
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
    return network;
}
}  // namespace MapBuilder
