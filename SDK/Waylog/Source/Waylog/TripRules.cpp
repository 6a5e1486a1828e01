/*
 * Answers, without keeping state, where a trip ends, whether it is kept and which transport mode a
 * vehicle gets; CSDKWaylog asks with its lock held.
 */
#include "Waylog/Source/Waylog/TripRules.h"

#include "Waylog/Source/Trip/TripIo.h"

#include "Library/Source/Geo/Geometry.h"

namespace Waylog
{
namespace
{
constexpr double kSplitMetres = 5000.0;
constexpr int kSplitSeconds = 7200;
constexpr double kShortestMetres = 300.0;
constexpr double kShortestSeconds = 15.0;
}  // namespace

bool ShouldSplitTrip(const Position::CLocation& last, const Position::CLocation& next)
{
    if (!last.IsValid() || !next.IsValid())
        return false;
    const double metres = Library::Geometry::HaversineDistance(last.m_position, next.m_position);
    // Distance goes first because it needs no clock: a 6000 m jump splits even when a fix has no
    // time stamp.
    if (metres > kSplitMetres)
        return true;
    // A fix without a time stamp (an NMEA epoch without its date) tells no silence.
    if (!HasTimeStamp(last) || !HasTimeStamp(next))
        return false;
    // The comparison is strict: 7200 s keeps the trip going, 7201 s splits it.
    return next.m_utc - last.m_utc > kSplitSeconds;
}

bool IsTripValid(const std::shared_ptr<TripIo>& trip)
{
    if (!trip)
        return false;
    const std::shared_ptr<Annotation> start = trip->GetStartPoint();
    const std::shared_ptr<Annotation> finish = trip->GetFinishPoint();
    const std::shared_ptr<IStatistics> statistics = trip->GetStatistics();
    if (!start || !finish || !statistics || !start->position.IsValid() || !finish->position.IsValid())
        return false;
    // All three must hold: a 10 km round trip that ends 100 m from its start fails the first test
    // and is discarded.
    return Library::Geometry::HaversineDistance(start->position, finish->position) > kShortestMetres &&
           statistics->GetDistance().value() > kShortestMetres && statistics->GetDuration().value() > kShortestSeconds;
}

std::optional<ETransportMode> TransportModeOf(Routing::ERouteVehicle vehicle)
{
    // The cast lets 0 be a case beside the enumerators.
    switch (static_cast<int32_t>(vehicle))
    {
    case 0:
        return std::nullopt;
    case Routing::CarBasic:
    case Routing::CarAdvanced:
        return Car;
    case Routing::Pedestrian:
        return Pedestrian;
    default:
        return Other;
    }
}
}  // namespace Waylog
