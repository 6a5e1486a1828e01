/*
 * Fills the rule tables from road networks held in memory instead of an extract. Each road's
 * points become node ids shared by position, then a way and its segments; restrictions follow, and
 * the finished tables go to OsmCarRules, which links them up. The traveller decides which roads
 * and restrictions are kept.
 */
#include "Support/RoutingGraph/NetworkCarRules.h"

#include "Support/RoutingGraph/OsmCarRulesData.h"

#include <memory>
#include <stdexcept>

namespace MorvaTest::RoutingGraph
{
namespace
{
EAccess AccessOf(MapBuilder::EAccess access)
{
    switch (access)
    {
    case MapBuilder::EAccess::Open:
        return EAccess::Open;
    case MapBuilder::EAccess::Destination:
        return EAccess::Destination;
    case MapBuilder::EAccess::Closed:
        break;
    }
    return EAccess::Closed;
}

// The node at the point: the junction's node where it is one, else one of the points' own, the same for one position.
NodeId NodeAt(OsmCarRules::Data& data, const MapBuilder::GeoPoint& point, const MapBuilder::Junction* junction)
{
    const PositionKey key{point.x, point.y};
    // The first road to reach a position settles its id and later ones get the same, which is what
    // joins roads, also across networks.
    if (const auto known = data.nodeAt.find(key); known != data.nodeAt.end())
        return known->second;
    // The map grows with each new position, so the negative numbers never repeat: with four
    // positions known, the next plain point is -5.
    const NodeId node = junction ? junction->node : -static_cast<NodeId>(data.nodeAt.size() + 1);
    data.nodeAt.emplace(key, node);
    data.positionOf.emplace(node, Library::LONGPOSITION(point.x, point.y));
    return node;
}
}  // namespace

OsmCarRules NetworkCarRules(const std::vector<const MapBuilder::RoadNetwork*>& networks,
                            const std::vector<MapBuilder::RawRestriction>& restrictions,
                            OsmCarRules::ETraveller traveller)
{
    auto data = std::make_unique<OsmCarRules::Data>();
    data->walker = traveller == OsmCarRules::ETraveller::Walker;
    for (const MapBuilder::RoadNetwork* network : networks)
    {
        for (const MapBuilder::Road& road : network->roads)
        {
            const MapBuilder::RoadAttributes& a = road.attributes;
            if (a.ferry)
                continue;
            std::vector<NodeId> nodes;
            for (size_t i = 0; i < road.points.size(); ++i)
            {
                // Only the two end points of a road are junctions; points between them pass null.
                const MapBuilder::Junction* junction = i == 0                        ? &network->junctions[road.from]
                                                       : i + 1 == road.points.size() ? &network->junctions[road.to]
                                                                                     : nullptr;
                nodes.push_back(NodeAt(*data, road.points[i], junction));
            }
            // For a car a walkway leaves only its nodes behind, with no way or segment to drive
            // on.
            if (a.walkway && !data->walker)
            {
                data->walkwayNodes.insert(nodes.begin(), nodes.end());
                continue;
            }
            OsmCarRules::Data::Way way;
            way.id = road.way;
            way.forward = a.direction != MapBuilder::EDirection::Backward;
            way.backward = a.direction != MapBuilder::EDirection::Forward;
            way.access = AccessOf(a.carAccess);
            // Taken from the car access, so it still holds for a walker, whose own access replaces
            // way.access below.
            way.closedToCars = a.carAccess == MapBuilder::EAccess::Closed;
            way.roadClass = a.walkway ? 4 : a.roadClass;
            way.speedCategory = a.walkway ? 7 : a.speedCategory;
            way.controlledAccess = a.controlledAccess;
            way.ramp = a.ramp;
            way.unpaved = a.unpaved;
            for (const MapBuilder::Name& name : road.names)
            {
                if (name.language == MapBuilder::kPlainNameLanguage)
                    way.name = name.text;
            }
            if (data->walker)
            {
                // One-way rules do not bind walkers, and any walker access other than open counts
                // as closed.
                way.forward = way.backward = true;
                way.access = a.walkerAccess == MapBuilder::EAccess::Open ? EAccess::Open : EAccess::Closed;
            }
            way.nodes = nodes;
            // The index the way will have once it is pushed below; the segments refer to it by
            // that number.
            const size_t index = data->ways.size();
            // Segments are keyed in the order of the points, whatever the driving direction;
            // forward and backward say which way along them is allowed.
            for (size_t i = 0; i + 1 < nodes.size(); ++i)
                data->segments[{nodes[i], nodes[i + 1]}].push_back(index);
            if (way.access == EAccess::Open)
                data->openNodes.insert(nodes.begin(), nodes.end());
            data->ways.push_back(std::move(way));
        }
    }
    // Walkers keep no turn restriction.
    for (const MapBuilder::RawRestriction& raw :
         data->walker ? std::vector<MapBuilder::RawRestriction>{} : restrictions)
    {
        // The sum counts the kinds of via: one node alone or any number of ways alone gives 1,
        // while both together or neither throws.
        if (raw.from.size() != 1 || raw.to.size() != 1 || raw.viaNodes.size() + (raw.viaWays.empty() ? 0 : 1) != 1)
            throw std::invalid_argument("a restriction needs one from way, one to way and a via node or via ways");
        OsmCarRules::Data::Turn turn{raw.only, raw.from.front(), raw.to.front(), raw.viaWays};
        if (raw.viaWays.empty())
            data->turnsAt.emplace(raw.viaNodes.front(), std::move(turn));
        else
            data->viaWayTurns.push_back(std::move(turn));
    }
    // The constructor builds the onward links and the through network from these tables, so they
    // must be complete here.
    return OsmCarRules(std::move(data));
}
}  // namespace MorvaTest::RoutingGraph
