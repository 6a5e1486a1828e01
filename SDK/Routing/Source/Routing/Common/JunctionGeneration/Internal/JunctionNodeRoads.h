#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <vector>

namespace Routing
{
class CJunctionEntry;
class CRouteComputeSettings;
class CTrackWPPartInterface;
class CWPPartElementInterface;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

// What reading the node of a junction found.
enum class NodeReading
{
    NoNode,    // no node offset, or no adjacency for it
    Plain,     // at most two roads of different ids and no ferry: a continuation of the road
    Junction,  // the roads that may be driven away from the node are in the junction's roads
};

// Reads the node where the outgoing element starts and appends the roads a vehicle may take from it: not against
// a one-way (unless the route itself leaves that way), not through a prohibited manoeuvre from the incoming road,
// and each pair of roads with the same end and shape once. index is the outgoing element's.
NodeReading ReadJunctionNode(MapReaderServiceProvider& provider, Routing::CJunctionEntry& junction,
                             const Routing::CTrackWPPartInterface& part, int index,
                             const Routing::CWPPartElementInterface& outgoing,
                             const Routing::CRouteComputeSettings& settings);

// The road's points as the map stores them; a road the map cannot give throws MapReadError.
std::vector<Library::LONGPOSITION> ShapeOfRoad(MapReaderServiceProvider& provider, const MapReader::CObjectId& id);

// Walks a roundabout from the node where the outgoing element enters it: the ring roads' offsets, the ring's box
// and its centre. Offsets of a ring that does not close are dropped; a node that cannot be read ends the walk at
// once, without a centre.
void WalkRoundabout(MapReaderServiceProvider& provider, Routing::CJunctionEntry& junction,
                    const Routing::CWPPartElementInterface& outgoing);
}  // namespace RouteCompute
