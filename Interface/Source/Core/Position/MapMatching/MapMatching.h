#pragma once

// A recorded track matched to the roads of the loaded offline maps after the fact, apart from live positioning:
//
//   auto& positioning = Morva::Position::PositioningManager::SharedPositioningManager();
//   const auto& matching = positioning.GetMapMatchingSharedInstance();
//   matching->Match(track, seconds, metres, [](const std::vector<Morva::Position::SubMatching>& stretches) {
//       // on a worker thread: hand the result to the main thread yourself
//   });
//   matching->FindMissingRoads(stretch.roads, [](const std::vector<std::vector<Morva::ObjectId>>& chains) { ... });
//
// Both return at once and never pass through the engine's dispatcher. A completion runs once, on a worker of the
// engine's common pool; a request that fails (a failed map read) is answered with none, the failure logged. Requests
// are independent and may overlap; they share the candidates and network distances found so far. A request the
// engine's stop cuts short is not answered: the stop waits for the step of it that runs, and its completion is
// called only if it had begun.

#include "Core/Position/GeoCoordinates.h"
#include "Core/Position/MapMatching/MatchedRoad.h"
#include "Core/Values/ObjectId.h"

#include <functional>
#include <memory>
#include <vector>

namespace Morva::Position
{
class MapMatching
{
public:
    using MatchCompletion = std::function<void(const std::vector<SubMatching>&)>;
    using MissingRoadsCompletion = std::function<void(const std::vector<std::vector<ObjectId>>&)>;

    virtual ~MapMatching() = default;

    // The stretches of the track the roads explain, in track order; none for an empty track, a track without maps
    // or one no road explains. A coordinate that is not valid has no road and is left unmatched. Time stamps in
    // seconds (any origin; they may wrap) and accuracies in metres are each empty or one per coordinate: the stamps
    // bound how far the drive between two points may be from the straight line. Throws std::invalid_argument, on
    // the caller's thread, for a list of another length, and std::logic_error while no engine runs.
    virtual void Match(const std::vector<GeoCoordinates>& coordinates, const std::vector<unsigned int>& timestamps,
                       const std::vector<double>& accuracies, MatchCompletion completion) = 0;

    // The roads driven through matched roads, in chains of roads that meet one after the other: the road of each
    // given road, and between two that do not meet the roads of the network's path; where no path joins two roads
    // a new chain begins. A road that cannot be found at its position is left out (logged). Only roadId and position
    // are read. Throws std::logic_error while no engine with search runs.
    virtual void FindMissingRoads(const std::vector<MatchedRoad>& roads, MissingRoadsCompletion completion) = 0;
};
}  // namespace Morva::Position
