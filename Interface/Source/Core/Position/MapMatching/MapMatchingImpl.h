#pragma once

#include "Core/Position/MapMatching/MapMatching.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <mutex>

namespace Position::MapMatching
{
class FacadeImpl;
}  // namespace Position::MapMatching

namespace Morva::Position
{
// One data facade serves the requests while the running engine's maps stay, so that its caches of candidates and
// network distances carry over from request to request. It goes when maps are released, by an unload or by the
// engine's stop, and the next request makes a new one over the engine that runs then: the engine's maps tell it
// (MapsWillRelease), and a stopped engine takes that connection along, as it takes the route manager's.
class MapMatchingImpl : public MapMatching, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    MapMatchingImpl();
    ~MapMatchingImpl() override;

    void Match(const std::vector<GeoCoordinates>& coordinates, const std::vector<unsigned int>& timestamps,
               const std::vector<double>& accuracies, MatchCompletion completion) override;
    void FindMissingRoads(const std::vector<MatchedRoad>& roads, MissingRoadsCompletion completion) override;

    // The facade over the running engine's maps: for its tests.
    std::shared_ptr<::Position::MapMatching::FacadeImpl> RunningFacade();

private:
    // On the engine thread, before the maps go.
    void MapsWillRelease(const MapReader::MapList& maps);

    std::mutex m_lock;
    std::shared_ptr<::Position::MapMatching::FacadeImpl> m_facade;
};
}  // namespace Morva::Position
