/*
 * Turns an offline route into one batch of matched roads: a read is started for every road id of
 * the route, the reads are joined, and the records are built from the roads on the pool.
 * MatchOfflineRoute pairs roads with route elements by index, so the order of the ids has to
 * survive up to that call.
 */
#include "Position/Source/PathBrowse/RouteAppender/OfflineAppender.h"

#include "Position/Source/PathBrowse/RouteAppender/OfflineRouteRecords.h"
#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Position
{
OfflineAppender::OfflineAppender(const std::shared_ptr<Routing::IRoute>& route, Trajectory::Policy,
                                 MapReader::ISDKMapReader& reader, Library::IExecutor& pool)
    : m_route(route), m_reader(reader), m_pool(pool)
{
    if (!m_route)
        throw std::invalid_argument("OfflineAppender: no route");
}

Library::CFuture<IAppender::Batch> OfflineAppender::GetNextMatch(std::shared_ptr<MatchedInfo>)
{
    using RoadRead = Library::CFuture<std::shared_ptr<MapReader::IRoadSimple>>;
    std::vector<RoadRead> reads;
    try
    {
        for (const MapReader::CObjectId& id : Utils::GetRoadIds(m_route))
            reads.push_back(m_reader.GetSimpleRoad(id));
    }
    catch (...)
    {
        // A read refused at once (its map is not loaded) fails the batch like one that fails later.
        return Library::MakeExceptionalFuture<Batch>(std::current_exception());
    }
    // The continuation captures the route itself and not this, so the records can still be built
    // after the appender is gone.
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            "OfflineAppender::GetNextMatch",
            [route = m_route](Library::CFuture<std::vector<RoadRead>> all)
            {
                std::vector<std::shared_ptr<MapReader::IRoadSimple>> roads;
                // GetValue rethrows a stored failure, so one unreadable road ends the batch here,
                // before any record is built.
                for (RoadRead& read : all.GetValue())
                    roads.push_back(read.GetValue());
                return MatchOfflineRoute(*route, roads);
            },
            m_pool);
}

uint32_t OfflineAppender::GetId() const
{
    return m_route->GetId();
}
}  // namespace Position
