#pragma once

#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Heading.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <memory>
#include <utility>
#include <vector>

namespace Position
{
class RoadAppender;
}  // namespace Position

// Stepping along the road network from one road to the one that plainly continues it. At a junction the next road
// is the only motorway when the current road is a motorway, else the only road of the current road's class, else
// the only road there is; anything else (a fork of equal roads, a dead end) ends the road ahead.
//
//   NextRoadReader::FindNextRoad(road, Position::Orientation::Forward, network)
//       .Then([](auto next) { auto [orientation, road] = next.GetValue(); ... }, Library::InlineExecutor());
namespace Position::NextRoadReader
{
using Batch = std::vector<std::shared_ptr<MatchedInfo>>;
using NextRoad = std::pair<Orientation, std::shared_ptr<MapReader::IRoadSimple>>;

// The state of one batch, shared by the continuations that build it one road after the other.
struct Context
{
    double batchDistance = 0.0;  // metres this batch has added
    double endDistance = 0.0;    // metres from the trajectory's start to the end of the last road collected
    Batch infos;
    Library::CPromise<Batch> promise;
    std::weak_ptr<RoadAppender> appender;
    std::shared_ptr<const NetworkAccess> network;
};

// Whether travel at geometry point index (the end of the segment index-1..index) runs along the road's geometry,
// judged by the heading against that segment and the next one; false for an invalid heading and for a tie.
bool GetRoadDirection(const std::shared_ptr<MapReader::IRoadSimple>& road, unsigned int index,
                      Library::Heading heading);

// The graph element that continues the road at the junction where travel leaves it; null where no junction is
// (point offset 0) or the continuation is not plain. A failed adjacency read fails the future.
Library::CFuture<std::shared_ptr<MapReader::IGraphElement>>
FindNextGraphElement(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                     const std::shared_ptr<const NetworkAccess>& network);

// The continuation road with the orientation of travel on it: Undefined with the road when its ends do not meet
// the junction or traffic cannot leave the junction on it (logged); Undefined with null when there is none.
Library::CFuture<NextRoad> FindNextRoad(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                                        const std::shared_ptr<const NetworkAccess>& network);

// Appends continuation roads to the context until the batch holds maxStep metres or the trajectory reaches its
// limit, then fulfils the context's promise; at the end of the network it marks the context's end distance with
// the limit, and on a failed read it fulfils the promise with what it has. Reads that answer at once are taken in
// a loop, so a long batch of cached junctions does not grow the stack.
void StepForward(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                 const std::shared_ptr<Context>& context, double maxStep);
}  // namespace Position::NextRoadReader
