#pragma once

#include "Position/Source/PathBrowse/OnlineRoute/RouteMatcher.h"
#include "Position/Source/PathBrowse/OnlineRoute/RouteSplitter.h"
#include "Position/Source/PathBrowse/Trajectory/IAppender.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Position
{
// Feeds a matched trajectory from a route of an online routing service, which carries points but no map roads:
// each request matches the next piece of the route to map roads and turns them into records that continue the
// trajectory. Made only in a shared pointer; a matching still running when the appender goes fails.
//
//   auto appender = std::make_shared<Position::OnlineAppender>(route, Position::Trajectory::Policy::Incremental,
//                                                              reader, reverse, pool);
//   Position::MatchedTrajectory::Create(appender);
class OnlineAppender : public IAppender, public std::enable_shared_from_this<OnlineAppender>
{
public:
    using Piece = Online::RouteSplitter::SplittedRoute;
    using Roads = std::vector<std::shared_ptr<MapReader::IRoadSimple>>;

    // Incremental: one piece per route element; Whole: one piece of the whole route; otherwise none. Matched over
    // the facade and the reverse geocoder on the pool, which must outlive every batch.
    OnlineAppender(const std::shared_ptr<Routing::IRoute>& route, Trajectory::Policy policy,
                   MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse, Library::IExecutor& pool);

    // The records of the roads of the front piece, continuing last; a piece that adds no road is used up and the
    // next one matched, so that an empty batch means that no piece is left. A piece is used up when its matching
    // succeeds; a failed matching leaves it for the next request, which reads the map again: a piece whose map was
    // unloaded fails at most once, then comes to nothing and is used up.
    Library::CFuture<Batch> GetNextMatch(std::shared_ptr<MatchedInfo> last) override;
    bool Finished() const override;
    uint32_t GetId() const override { return m_id; }

    // The front piece; an empty one (no points, invalid ends) when none is left.
    Piece GetNextToMatchGeom() const;

    // The records of the roads of one piece, in travel order, from where start projects onto them to where end
    // does, continuing last (null for the first). Roads before the one start lies on and after the one end lies
    // on are left out, and so is a road of no length; start and end at one place give nothing.
    static Batch Append(const std::shared_ptr<MatchedInfo>& last, const Roads& roads, Library::DOUBLEPOSITION start,
                        Library::DOUBLEPOSITION end);

private:
    void UsePiece();

    mutable std::mutex m_mutex;  // the pieces: a matching completes on a worker while others read
    std::vector<Piece> m_pending;
    Online::RouteMatcher m_matcher;
    const uint32_t m_id;
};
}  // namespace Position
