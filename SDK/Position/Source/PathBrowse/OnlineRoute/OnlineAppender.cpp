#include "Position/Source/PathBrowse/OnlineRoute/OnlineAppender.h"

#include "Position/Source/PathBrowse/OnlineRoute/DistanceFromRoadStart.h"
#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

namespace Position
{
namespace
{
using Library::DOUBLEPOSITION;
using Road = std::shared_ptr<MapReader::IRoadSimple>;

double Forward(const Road& road, const DOUBLEPOSITION& point)
{
    return Detail::DistanceFromRoadStart(*road->GetGeometry(), /*reversed=*/false, point).value();
}

double Reverse(const Road& road, const DOUBLEPOSITION& point)
{
    return Detail::DistanceFromRoadStart(*road->GetGeometry(), /*reversed=*/true, point).value();
}

// Whether point projects onto the road itself, not beyond its ends, and how far from it.
struct RoadProjection
{
    bool onRoad = false;
    double distance = 0.0;
};

RoadProjection Project(const Road& road, const DOUBLEPOSITION& point)
{
    const auto& geometry = *road->GetGeometry();
    const auto projection = Library::Geometry::PolyProject(geometry.begin(), geometry.end(), point,
                                                           /*clampEnds=*/false);
    return {projection.t >= 0.0 && projection.t <= 1.0, projection.distance};
}

// The nearest road that point projects onto, walking from first towards last (either way): a later road wins on
// equal distances, and the walk ends at the first road off the point once one was found. fallback without any.
size_t NearestOnRoad(const OnlineAppender::Roads& roads, const DOUBLEPOSITION& point, size_t first, size_t last,
                     size_t fallback)
{
    size_t chosen = fallback;
    bool found = false;
    double best = DBL_MAX;
    const int step = first <= last ? 1 : -1;
    for (size_t i = first;; i += step)
    {
        const RoadProjection projection = Project(roads[i], point);
        if (projection.onRoad && projection.distance <= best)
        {
            best = projection.distance;
            chosen = i;
            found = true;
        }
        else if (!projection.onRoad && found)
            break;
        if (i == last)
            break;
    }
    return chosen;
}

bool IsZero(double metres)
{
    return std::abs(metres) < DBL_MIN;
}

// Held within [low, high]; a NaN from a point that cannot be projected counts as low.
double Within(double metres, double low, double high)
{
    return !(metres >= low) ? low : std::min(metres, high);
}

// The record of a piece that starts and ends on one road; none when start and end are one place on it (a piece of
// no length, such as the element at a stop on a junction), since the road is then touched, not travelled. Offsets
// measured along the geometry may exceed the road length by the rounding of the projected points: they are held
// within the road, so that the length never turns negative and the three parts add up to it.
std::optional<MatchedInfo> OnOneRoad(const Road& road, double distanceFromStart, const DOUBLEPOSITION& start,
                                     const DOUBLEPOSITION& end)
{
    const double startAlong = Forward(road, start);
    const double endAlong = Forward(road, end);
    if (IsZero(endAlong - startAlong))
        return std::nullopt;
    MatchedInfo info;
    info.road = road;
    info.distanceFromStart = distanceFromStart;
    const double roadLength = road->GetRoadLength();
    // Positions along the road decide the direction, not the fractions of two possibly different segments.
    if (startAlong <= endAlong)
    {
        info.orientation = Orientation::Forward;
        info.entryOffset = startAlong;
        info.exitOffset = Reverse(road, end);
    }
    else
    {
        info.orientation = Orientation::Backward;
        info.entryOffset = Reverse(road, start);
        info.exitOffset = endAlong;
    }
    info.entryOffset = Within(info.entryOffset, 0.0, roadLength);
    info.exitOffset = Within(info.exitOffset, 0.0, roadLength - info.entryOffset);
    info.length = roadLength - info.entryOffset - info.exitOffset;
    return info;
}

bool StartsAtEndOf(const Road& road, const Road& next)
{
    const auto& points = *road->GetGeometry();
    const auto& nextPoints = *next->GetGeometry();
    return !points.empty() && !nextPoints.empty() &&
           (points.front() == nextPoints.front() || points.front() == nextPoints.back());
}
}  // namespace

OnlineAppender::OnlineAppender(const std::shared_ptr<Routing::IRoute>& route, Trajectory::Policy policy,
                               MapReader::ISDKMapReader& reader, Search::ISDKReverseGeocoder& reverse,
                               Library::IExecutor& pool)
    : m_matcher(reader, reverse, pool), m_id(route->GetId())
{
    if (policy == Trajectory::Policy::Incremental)
        m_pending = Online::RouteSplitter::Split(route);
    else if (policy == Trajectory::Policy::Whole)
    {
        std::vector<Library::LONGPOSITION> points = Utils::GetGeometry(route);
        if (!points.empty())
        {
            Piece whole;
            whole.start = points.front();
            whole.end = points.back();
            whole.points = std::move(points);
            m_pending.push_back(std::move(whole));
        }
    }
}

Library::CFuture<IAppender::Batch> OnlineAppender::GetNextMatch(std::shared_ptr<MatchedInfo> last)
{
    const std::weak_ptr<OnlineAppender> weak = shared_from_this();
    Piece piece = GetNextToMatchGeom();
    // An element without points of its own: its neighbours' pieces cover the roads its context points lie on.
    while (!Finished() && (!piece.start.IsValid() || !piece.end.IsValid()))
    {
        UsePiece();
        piece = GetNextToMatchGeom();
    }
    if (Finished())
        return Library::MakeReadyFuture(Batch{});
    std::vector<DOUBLEPOSITION> polyline;
    polyline.reserve(piece.points.size());
    for (const Library::LONGPOSITION& point : piece.points)
        polyline.push_back(point.d());
    // A failed piece stays, to be matched again from the map as it is then, not from what this match kept.
    auto match = m_matcher.Match(polyline).OnFailure(
        [weak](std::exception_ptr failure) -> Online::RouteMatcher::RoadGroups
        {
            if (const auto self = weak.lock())
                self->m_matcher.Renew();
            std::rethrow_exception(failure);
        },
        Library::InlineExecutor());
    return match.Then(
        [weak, last = std::move(last), start = piece.start.d(),
         end = piece.end.d()](Library::CFuture<Online::RouteMatcher::RoadGroups> matched) -> Library::CFuture<Batch>
        {
            const auto self = weak.lock();
            if (!self)
                throw std::logic_error("Online appender does not exist");
            Online::RouteMatcher::RoadGroups groups = matched.GetValue();
            Batch batch = groups.empty() ? Batch{} : Append(last, groups.back(), start, end);
            self->UsePiece();
            // A piece that adds no road (none near it, or one of no length at a stop) is no reason to stop: an
            // empty batch would end a trajectory that has only begun.
            if (batch.empty() && !self->Finished())
                return self->GetNextMatch(last);
            return Library::MakeReadyFuture(std::move(batch));
        },
        Library::InlineExecutor());
}

bool OnlineAppender::Finished() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending.empty();
}

OnlineAppender::Piece OnlineAppender::GetNextToMatchGeom() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending.empty() ? Piece{} : m_pending.front();
}

void OnlineAppender::UsePiece()
{
    const std::lock_guard lock(m_mutex);
    if (!m_pending.empty())
        m_pending.erase(m_pending.begin());
}

IAppender::Batch OnlineAppender::Append(const std::shared_ptr<MatchedInfo>& last, const Roads& roads,
                                        DOUBLEPOSITION start, DOUBLEPOSITION end)
{
    Batch records;
    if (roads.empty())
        return records;
    const size_t entry = NearestOnRoad(roads, start, 0, roads.size() - 1, 0);
    const size_t exit = NearestOnRoad(roads, end, roads.size() - 1, entry, roads.size() - 1);
    double distance = last ? last->distanceFromStart + last->length : 0.0;
    if (entry == exit)
    {
        if (const auto info = OnOneRoad(roads[entry], distance, start, end))
            records.push_back(std::make_shared<MatchedInfo>(*info));
        return records;
    }
    const bool entryBackward = StartsAtEndOf(roads[entry], roads[entry + 1]);
    for (size_t i = entry; i <= exit; ++i)
    {
        const double roadLength = roads[i]->GetRoadLength();
        double entryOffset = 0.0;
        if (i == entry)
            entryOffset = Within(entryBackward ? Reverse(roads[i], start) : Forward(roads[i], start), 0.0, roadLength);
        const double length = roadLength - entryOffset;
        if (IsZero(length))
            continue;
        auto info = std::make_shared<MatchedInfo>();
        info->road = roads[i];
        info->distanceFromStart = distance;
        info->length = length;
        info->entryOffset = entryOffset;
        records.push_back(std::move(info));
        distance += length;
    }
    if (records.empty())
        return records;
    if (records.size() == 1)
    {
        // The one road travelled: placed like a piece on a single road.
        const auto info = OnOneRoad(records.front()->road, records.front()->distanceFromStart, start, end);
        if (info)
            *records.front() = *info;
        else
            records.clear();
        return records;
    }
    Utils::ResolveOrientation(records);
    MatchedInfo& final = *records.back();
    const double exitOffset =
        Within(final.orientation == Orientation::Forward ? Reverse(final.road, end) : Forward(final.road, end), 0.0,
               final.length);
    if (IsZero(final.length - exitOffset))
        records.pop_back();
    else
    {
        final.length -= exitOffset;
        final.exitOffset = exitOffset;
    }
    return records;
}
}  // namespace Position
