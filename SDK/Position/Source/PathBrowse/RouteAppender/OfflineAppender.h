#pragma once

#include "Position/Source/PathBrowse/Trajectory/IAppender.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"

#include <cstdint>
#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Position
{
// The appender of a trajectory along a route computed offline: every road of the route is known by its id, so
// nothing is matched. Its one batch is the whole route, read from the map reader's facade in parallel; it is
// finished from the start.
//
//   auto appender = std::make_shared<Position::OfflineAppender>(route, Trajectory::Policy::Incremental, reader, pool);
//   Position::MatchedTrajectory::Create(appender);
//
// Holds the route, which it never changes, and the facade and the pool, which must outlive it; any thread may call.
class OfflineAppender : public IAppender
{
public:
    // The policy has no effect: the whole route is one step. Throws std::invalid_argument for a null route.
    OfflineAppender(const std::shared_ptr<Routing::IRoute>& route, Trajectory::Policy policy,
                    MapReader::ISDKMapReader& reader, Library::IExecutor& pool);

    // The records of the whole route, whatever last is (see MatchOfflineRoute); built on the pool once
    // every road is read. A road that cannot be read fails the batch; a route without elements gives an empty one.
    Library::CFuture<Batch> GetNextMatch(std::shared_ptr<MatchedInfo> last) override;
    bool Finished() const override { return true; }
    // The route's id.
    uint32_t GetId() const override;

private:
    std::shared_ptr<Routing::IRoute> m_route;
    MapReader::ISDKMapReader& m_reader;
    Library::IExecutor& m_pool;
};
}  // namespace Position
