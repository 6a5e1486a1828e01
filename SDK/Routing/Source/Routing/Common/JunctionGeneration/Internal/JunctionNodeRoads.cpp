/*
 * Reads the map's adjacency at a junction and writes what it finds into the junction entry.
 * ReadJunctionNode starts from the node where the outgoing element begins, then filters its roads
 * by direction, by prohibited manoeuvre and by duplicate shape, in that order. WalkRoundabout uses
 * the same node reading repeatedly, stepping from ring road to ring road until it is back at its
 * start. A node that cannot be read ends the work quietly, whereas a road whose shape is needed
 * but missing throws MapReadError.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionNodeRoads.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionBox.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <climits>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace RouteCompute
{
namespace
{
using RoadIds = std::vector<MapReader::CObjectId>;

// A road of the node as its adjacency gives it.
struct NodeRoad
{
    CGraphElement element;
    bool away = false;  // may be driven away from the node
};

// Slot r stands for road r of the adjacency. A road that cannot be given leaves its slot empty, so
// users of the result have to test each slot.
std::vector<std::optional<NodeRoad>> ReadNodeRoads(const CAdjacentBuffer& node, bool ignoreOneWays)
{
    std::vector<std::optional<NodeRoad>> roads(node.GetRoadsCount());
    for (unsigned char r = 0; r < node.GetRoadsCount(); ++r)
    {
        NodeRoad road;
        bool towards = false;
        if (node.GetGraphElement(r, road.away, towards, ignoreOneWays, road.element))
            roads[r] = road;
    }
    return roads;
}

// An offset identifies a node only together with its iso. The result may be null.
std::shared_ptr<CAdjacentBuffer> ReadNode(MapReaderServiceProvider& provider, const Library::CIso& iso, int32_t offset)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = iso;
    start.m_nOffset = offset;
    return provider.GetAdjacentElementsForMap(start);
}

// Whether a manoeuvre of the list, each its roads and an empty id, forbids turning from the incoming road (after
// the road before it, pre) at position j.
bool ManoeuvreApplies(const RoadIds& list, size_t j, const std::optional<MapReader::CObjectId>& pre)
{
    // Without a known road before the incoming one, only an empty id or the end of the list
    // matches.
    const auto emptyOrPre = [&](size_t at)
    { return at >= list.size() || list[at].IsEmpty() || (pre && list[at] == *pre); };
    // In the list A, P, empty, A, empty with incoming road A, the first A applies only if the
    // route came to it over P, while the second stands alone and applies from anywhere. A list of
    // just one road applies too.
    if (j == 0)
        return emptyOrPre(1);
    // Reached only for j above 0, so j - 1 cannot wrap. The last road has no successor, and its
    // predecessor is compared instead.
    if (j + 1 == list.size())
        return emptyOrPre(j - 1);
    return (list[j - 1].IsEmpty() && list[j + 1].IsEmpty()) || (!list[j + 1].IsEmpty() && pre && list[j + 1] == *pre);
}

// False when a prohibited manoeuvre from the incoming road into this road drops it.
bool AllowedFromIncoming(MapReaderServiceProvider& provider, const CAdjacentBuffer& node,
                         const Routing::CJunctionEntry& junction, const CGraphElement& road,
                         const std::unordered_map<MapReader::CObjectId, MapReader::CRoadFerryAttribute>& attributes,
                         const std::optional<MapReader::CObjectId>& pre)
{
    // The list belongs to the road to be entered, so the incoming road is what is searched for in
    // it.
    const auto prohibited =
        provider.GetProhibitedManeuver(node.GetProhibitedOffset(), node.GetMapIso(), road.GetRoadId(), false);
    if (!prohibited)
        return true;
    // Only roads of this node are known here; an id that is not among them counts as not on the
    // ring.
    const auto onRing = [&attributes](const MapReader::CObjectId& id)
    {
        const auto found = attributes.find(id);
        return found != attributes.end() && RoadKinds::IsRoundabout(found->second);
    };
    const RoadIds& list = prohibited->roadIds;
    for (size_t j = 0; j < list.size(); ++j)
    {
        if (list[j] != junction.fromRoadId || !ManoeuvreApplies(list, j, pre))
            continue;
        // Leaving a roundabout is not the manoeuvre that a turn ban at its entry forbids.
        if (onRing(junction.toRoadId) && onRing(junction.fromRoadId) && !RoadKinds::IsRoundabout(road.m_attributes))
            return true;
        // The road that the route takes is kept even under a ban. For it the search simply goes on
        // to the end of the list.
        if (road.GetRoadId() != junction.toRoadId)
            return false;
    }
    return true;
}

Routing::CRoadElementAttribute EntryOf(const CGraphElement& element)
{
    Routing::CRoadElementAttribute road;
    road.m_fromPosition = {element.GetFromPosition().lX, element.GetFromPosition().lY};
    road.m_toPosition = {element.GetToPosition().lX, element.GetToPosition().lY};
    road.m_roadId = element.GetRoadId();
    road.m_attributes = element.m_attributes;
    road.m_dRoadLength = element.GetLength();
    road.m_iso = element.GetIso();
    return road;
}

using EndKey = std::tuple<int32_t, int32_t, int32_t>;
// Height is part of the key, so roads ending at the same point on different levels are not taken
// for one.
EndKey EndOf(const CGraphElement& element)
{
    const Library::LONGPOSITION_XYZ& to = element.GetToPosition();
    return {to.lX, to.lY, int32_t(to.lZ)};
}
}  // namespace

// A missing road throws, but a road without geometry gives an empty shape.
std::vector<Library::LONGPOSITION> ShapeOfRoad(MapReaderServiceProvider& provider, const MapReader::CObjectId& id)
{
    const std::shared_ptr<MapReader::IRoadSimple> road = provider.GetSimpleRoad(id);
    if (!road)
        throw MapReadError("Road at a junction could not be read, maps are incomplete.");
    const auto points = road->GetGeometry();
    return points ? *points : std::vector<Library::LONGPOSITION>();
}

NodeReading ReadJunctionNode(MapReaderServiceProvider& provider, Routing::CJunctionEntry& junction,
                             const Routing::CTrackWPPartInterface& part, int index,
                             const Routing::CWPPartElementInterface& outgoing,
                             const Routing::CRouteComputeSettings& settings)
{
    const CGraphElement& leaving = outgoing.GetElementInfo();
    const auto offset = static_cast<int32_t>(leaving.m_nFromPointOffset);
    // Nothing has been added to the junction yet on either NoNode return.
    if (offset < 1)
        return NodeReading::NoNode;
    const std::shared_ptr<CAdjacentBuffer> node = ReadNode(provider, leaving.GetIso(), offset);
    if (!node)
        return NodeReading::NoNode;

    // Equal ids mean that the route turns back on its own road, which is no continuation even with
    // two roads at the node.
    bool plain = node->GetRoadsCount() <= 2 && junction.fromRoadId != junction.toRoadId;
    const std::vector<std::optional<NodeRoad>> roads = ReadNodeRoads(*node, settings.m_bIgnoreOneWays);
    bool toAgainst = false;
    std::unordered_map<MapReader::CObjectId, MapReader::CRoadFerryAttribute> attributes;
    for (const auto& road : roads)
    {
        if (!road)
            continue;
        // Set when the route itself leaves against the permitted direction. The direction filter
        // below is then off for the whole node, not just for that road.
        toAgainst |= !road->away && road->element.GetRoadId() == junction.toRoadId;
        attributes.emplace(road->element.GetRoadId(), road->element.m_attributes);
    }
    std::optional<MapReader::CObjectId> pre;
    // The incoming element is index - 1, so the one before it is index - 2: for index 7 the roads
    // of elements 6 and 5 are meant. Nearer the start there is no such road.
    if (index >= 2)
    {
        if (const Routing::CWPPartElementInterface* before = part.GetPart(size_t(index - 2)))
            pre = before->GetElementInfo().GetRoadId();
    }

    std::map<EndKey, size_t> ends;
    for (size_t r = 0; r < roads.size(); ++r)
    {
        if (!roads[r])
            continue;
        const CGraphElement& element = roads[r]->element;
        // Tested before the filters, so a ferry that cannot be taken from here still prevents a
        // plain result.
        if (RoadKinds::IsFerry(element.m_attributes))
            plain = false;
        if (!roads[r]->away && !toAgainst)
            continue;
        // The cheap tests stand first, so the manoeuvres are fetched only for flagged roads, and
        // not when the settings ignore prohibitions.
        if (element.m_attributes.GetAttribute(MapReader::Prohibited) != 0 && !settings.m_bIgnoreProhibited &&
            !AllowedFromIncoming(provider, *node, junction, element, attributes, pre))
            continue;
        // Shapes are read only when two accepted roads share an end. Two different roads between
        // the same nodes both stay; with equal shapes the first one wins. Dropped roads never
        // reach this map and so cannot displace an accepted one.
        const auto [end, isNew] = ends.emplace(EndOf(element), r);
        if (!isNew && roads[end->second] &&
            ShapeOfRoad(provider, roads[end->second]->element.GetRoadId()) ==
                ShapeOfRoad(provider, element.GetRoadId()))
            continue;
        junction.roads.push_back(EntryOf(element));
    }
    // The accepted roads are in the junction for a plain result as well.
    return plain ? NodeReading::Plain : NodeReading::Junction;
}

void WalkRoundabout(MapReaderServiceProvider& provider, Routing::CJunctionEntry& junction,
                    const Routing::CWPPartElementInterface& outgoing)
{
    const CGraphElement& entering = outgoing.GetElementInfo();
    const auto start = static_cast<int32_t>(entering.m_nFromPointOffset);
    // The extremes start reversed, so the first point sets them. The 64-bit type keeps the sum of
    // two 32-bit coordinates from overflowing below.
    int64_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    std::unordered_set<uint32_t> visited;
    int32_t current = start;
    while (current != 0)
    {
        const std::shared_ptr<CAdjacentBuffer> node = ReadNode(provider, entering.GetIso(), current);
        // The offsets and the box gathered so far stay in the junction.
        if (!node)
            return;
        std::optional<CGraphElement> ring;
        // One-way rules are respected here whatever the route settings are, so the walk follows
        // the ring in its driving direction.
        for (const auto& road : ReadNodeRoads(*node, false))
        {
            // Skipping visited roads keeps the walk from going back over a ring road, and it
            // guarantees an end, since every step uses up one road.
            if (road && road->away && RoadKinds::IsRoundabout(road->element.m_attributes) &&
                !visited.contains(road->element.m_nRoadOffset))
            {
                ring = road->element;
                break;
            }
        }
        if (!ring)
            break;
        visited.insert(ring->m_nRoadOffset);
        junction.roundaboutRoadOffsets.push_back(ring->m_nRoadOffset);
        const Library::LONGPOSITION_XYZ& to = ring->GetToPosition();
        minX = std::min<int64_t>(minX, to.lX);
        maxX = std::max<int64_t>(maxX, to.lX);
        minY = std::min<int64_t>(minY, to.lY);
        maxY = std::max<int64_t>(maxY, to.lY);
        GrowBox(junction.roundaboutBoundary, {to.lX, to.lY});
        current = static_cast<int32_t>(ring->GetToPointOffset());
        if (current == start)
            break;
    }
    // The centre is the middle of the extremes of the road ends, not their average: x from 100 to
    // 300 gives 200 however the ends are spread.
    junction.roundaboutCentre = {int32_t((minX + maxX) / 2), int32_t((minY + maxY) / 2)};
    // A walk that stopped short of its start does not describe a closed ring. Its offsets go, but
    // the box and the centre remain.
    if (current != start)
        junction.roundaboutRoadOffsets.clear();
}
}  // namespace RouteCompute
