#pragma once

#include "Core/Position/MapMatching/MapMatching.h"

#include <memory>
#include <mutex>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Position::MapMatching
{
class FacadeImpl;
}  // namespace Position::MapMatching

namespace Morva::Position
{
// One data facade serves every request while one engine runs, so that its caches of candidates and network
// distances carry over from request to request; the next engine gets a new one.
class MapMatchingImpl : public MapMatching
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
    std::mutex m_lock;
    // The maps the facade reads: expired once its engine has stopped.
    std::weak_ptr<MapReader::IMapManager> m_facadeMaps;
    std::shared_ptr<::Position::MapMatching::FacadeImpl> m_facade;
};
}  // namespace Morva::Position
