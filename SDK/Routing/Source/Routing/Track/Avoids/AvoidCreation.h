#pragma once

#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "MapReader/Source/MapReader/MapReaderFwd.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace MapReader
{
class IGraphElement;
class IRoadExtended;
class ISDKMapReader;
}  // namespace MapReader

namespace Routing
{
// What every avoid made for one cause (a user's avoided road, a traffic event) carries.
struct AvoidCause
{
    float penalty = CRoadAvoid::kFullAvoid;
    ERoadDimensionalRestrictions restriction = NoDimensionalRestriction;
    bool testMessage = false;
    double valueSeconds = 0.0;
};

// The adjacent graph elements of a junction.
using AdjacencyReader = std::function<Library::CFuture<std::vector<std::shared_ptr<MapReader::IGraphElement>>>(
    const MapReader::CAdjacentBufferStart&)>;
// Through the map reader facade, which outlives the reader.
AdjacencyReader ReadAdjacencyFrom(MapReader::ISDKMapReader& facade);

// The road avoids of one directed level-0 road piece of the map iso, from the junction at fromPointOffset to the
// one at toPointOffset: one per graph level that both ends reach, level 0 first, so that a search meets the avoid
// on whatever level it works. An end climbs a level where its junction has a counterpart on the next level up;
// where it has none but the road runs on through a junction of two roads of its class, the climb looks for one
// further along. roadClass is the road's attribute 0.
//
// Runs on the calling thread and waits for each adjacency read; the future is ready when it returns. A failed read
// fails it with the read's error, since an empty list would silently drop the avoid.
//
//   const std::list<CRoadAvoid> avoids =
//       Routing::CreateAvoid(road, iso, /*forward=*/true, cause, Routing::ReadAdjacencyFrom(facade)).GetValue();
Library::CFuture<std::list<CRoadAvoid>> CreateAvoid(uint8_t roadClass, const MapReader::CObjectId& roadId,
                                                    int32_t fromPointOffset, int32_t toPointOffset,
                                                    const Library::CIso& iso, const AvoidCause& cause,
                                                    const AdjacencyReader& adjacency);
// The same for a whole road, along its geometry when forward is set, else against it; an empty list for a null road.
Library::CFuture<std::list<CRoadAvoid>> CreateAvoid(const std::shared_ptr<MapReader::IRoadExtended>& road,
                                                    const Library::CIso& iso, bool forward, const AvoidCause& cause,
                                                    const AdjacencyReader& adjacency);
}  // namespace Routing
