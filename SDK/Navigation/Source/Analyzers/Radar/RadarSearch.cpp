/*
 * Finds speed cameras along a trajectory and gives each one its distance. The reader is asked for
 * cameras by rectangle, so the searches walk the road as segments (WalkSegments), and MatchCamera
 * then decides which cameras stand by it and apply to its direction. GetRadarInfo does this once
 * around the vehicle, while GetCamerasOnTrajectory does it for a chain of squares and serves both
 * FindRadarPairs and GetCamerasOnRoute. The walks move the caller's trajectory and do not put it
 * back, so a position still needed has to be read beforehand.
 */
#include "Navigation/Source/Analyzers/Radar/RadarSearch.h"

#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace Navigation
{
namespace
{
using Trajectory = std::shared_ptr<Position::ITrajectory>;
using Cameras = std::vector<MapReader::CSpeedCamera>;

constexpr float kDirectionTolerance = 45.0f;  // degrees
constexpr float kBehindTolerance = 90.0f;     // degrees
// Metres between the camera and the road; a camera exactly this far away no longer counts.
constexpr double kLargestCameraDistance = 40.0;
constexpr double kSectionSearchMetres = 10000.0;
constexpr uint32_t kSearchSizeA = 1500;
constexpr uint32_t kSearchSizeB = 251;
// Equals the reach of a square's walk past its place: kRectWalkLength less kRectWalkBefore, 835 -
// 125 = 710.
constexpr double kExtraSearchMetres = 710.0;
constexpr double kRectWalkBefore = 125.0;
constexpr double kRectWalkLength = 835.0;
constexpr int32_t kUnitStep = 1000;  // position units for the metres-per-unit estimate
constexpr int64_t kLongitudeSpan = 18000000;
constexpr int64_t kLatitudeSpan = 9000000;

int32_t Clamp(int64_t value, int64_t bound)
{
    return static_cast<int32_t>(std::clamp(value, -bound, bound));
}

// A camera without a valid heading cannot be compared with the direction of travel, so it counts
// for both.
bool CountsBothWays(const MapReader::CSpeedCamera& camera)
{
    return !camera.GetHeading().IsValid() || camera.IsBothWays();
}

// The segments of the trajectory walked from a place on, up to the first that reaches the length asked for (or the
// end): walked once and tried for every camera of a square, since the walk does not depend on the camera.
struct Segment
{
    Library::DOUBLEPOSITION from;
    Library::DOUBLEPOSITION to;
    Library::Heading direction;
    double walked = 0.0;  // m walked up to its end
};

// Sets the trajectory to start and leaves it at the last point reached. The last segment is kept
// whole: with segments of 60 m and a maxLength of 100, two are returned, walked to 60 and 120.
std::vector<Segment> WalkSegments(Position::ITrajectory& trajectory, double start, double maxLength)
{
    std::vector<Segment> segments;
    trajectory.SetPosition(units::length::meter_t(start));
    // Written as a negation so that NaN returns here as well.
    if (!(maxLength > 0.0))
        return segments;
    Library::DOUBLEPOSITION prev = trajectory.CurrentPosition();
    double walked = 0.0;
    do
    {
        if (!trajectory.NextPoint())
            break;
        const Library::DOUBLEPOSITION cur = trajectory.CurrentPosition();
        walked += Library::Geometry::HaversineDistance(prev, cur);
        segments.push_back({prev, cur, prev.GetHeading(cur), walked});
        prev = cur;
    } while (walked < maxLength);
    return segments;
}

// The match of one camera on the segments walked: the smallest distance, the earliest segment on a tie.
struct Match
{
    double distance = 0.0;
    double offset = 0.0;  // m walked up to the foot point
};

std::optional<Match> MatchCamera(const MapReader::CSpeedCamera& camera, const std::vector<Segment>& segments)
{
    const Library::DOUBLEPOSITION position = camera.GetPosition().d();
    const bool bothWays = CountsBothWays(camera);
    std::optional<Match> match;
    for (const Segment& segment : segments)
    {
        const Library::Geometry::LineProjection projection =
            Library::Geometry::LineProject(segment.from, segment.to, position);
        Library::DOUBLEPOSITION foot = projection.point;
        double distance = projection.distance;
        // The foot of the perpendicular lies before the segment here, or past its end in the next
        // branch, so the nearer end point takes its place and the distance is measured to that.
        if (projection.t < 0.0)
        {
            foot = segment.from;
            distance = Library::Geometry::HaversineDistance(segment.from, position);
        }
        else if (projection.t > 1.0)
        {
            foot = segment.to;
            distance = Library::Geometry::HaversineDistance(segment.to, position);
        }
        // A foot on the segment's start is refused: the camera is level with the start or behind
        // it, and a joint between two segments is matched as the end of the earlier one. The
        // comparison is in whole map units, and a segment of no length is refused too.
        const bool onStart = foot.l() == segment.from.l();
        const bool behind =
            !onStart && std::fabs(segment.direction - segment.from.GetHeading(position)) > kBehindTolerance;
        // The walked length counts to the segment's end, so the way from the foot to that end is
        // taken off: 120 m walked with the foot 25 m before the end gives an offset of 95.
        if (!onStart && !behind && distance < kLargestCameraDistance && (!match || distance < match->distance) &&
            (bothWays || std::fabs(camera.GetHeading() - segment.direction) < kDirectionTolerance))
            match = Match{distance, segment.walked - Library::Geometry::HaversineDistance(foot, segment.to)};
    }
    return match;
}

bool ByDistance(const CRadarInfo& a, const CRadarInfo& b)
{
    return a.m_distance < b.m_distance;
}
}  // namespace

double RadarTask::GetMinCameraDistance(const std::shared_ptr<MapReader::IRoadSimple>& road)
{
    const CWarningSettings& settings = Root::CSingleton<CWarningSettings>::ref();
    // Without a road the place counts as outside town and gets the distance set for that.
    const bool urban = road && road->GetAttribute().GetAttribute(MapReader::Urban) != 0;
    return urban ? settings.m_radarWarnDistanceInCity.load() : settings.m_radarWarnDistance.load();
}

void RadarTask::GetWarningArea(const Library::LONGPOSITION& position, double distance, Library::LONGRECT& rect)
{
    const int64_t x = position.lX;
    const int64_t y = position.lY;
    // Whole metres of 1000 units; the latitude step towards the equator, so that it stays on the earth.
    const auto metres = [&](int64_t dx, int64_t dy)
    {
        return static_cast<int64_t>(Library::Geometry::HaversineDistance(
            position, Library::LONGPOSITION(Clamp(x + dx, kLongitudeSpan), Clamp(y + dy, kLatitudeSpan))));
    };
    // Example: for 300 m k is 300000; if 1000 units measure 1111 m, the half side is 300000 / 1111
    // = 270 units, rounded down.
    const int64_t k = static_cast<int64_t>(distance) * kUnitStep;
    const int64_t dx = metres(kUnitStep, 0);
    const int64_t dy = metres(0, y > 0 ? -kUnitStep : kUnitStep);
    // Near a pole a longitude step measures under a metre: the square takes in every longitude.
    const int64_t hx = dx > 0 ? std::min(k / dx, kLongitudeSpan) : kLongitudeSpan;
    const int64_t hy = dy > 0 ? std::min(k / dy, kLatitudeSpan) : kLatitudeSpan;
    rect = Library::LONGRECT(Clamp(x - hx, kLongitudeSpan), Clamp(y + hy, kLatitudeSpan), Clamp(x + hx, kLongitudeSpan),
                             Clamp(y - hy, kLatitudeSpan));
}

Library::CFuture<CRadarInfo> RadarTask::GetRadarInfo(const CameraSearch& search, const Trajectory& trajectory)
{
    const double distance = GetMinCameraDistance(trajectory->CurrentRoad());
    Library::LONGRECT rect;
    GetWarningArea(trajectory->CurrentPosition().l(), distance, rect);
    return search.reader.GetSpeedCameras(rect).Then(
        "CamerasAhead",
        [trajectory, distance](Library::CFuture<Cameras> found)
        {
            const Cameras cameras = found.GetValue();
            if (cameras.empty())
                return CRadarInfo();
            // Taken before the walk below moves the trajectory. Matched distances count from the
            // trajectory's start, so a camera at 5240 with the vehicle at 5000 is returned as 240
            // m ahead.
            const double start = trajectory->DistanceFromStart().value();
            std::vector<CRadarInfo> matched =
                RadarOnRoute::GetCamerasOnTrajecoryFromRectStart(cameras, trajectory, distance);
            if (matched.empty())
                return CRadarInfo();
            CRadarInfo nearest = *std::min_element(matched.begin(), matched.end(), ByDistance);
            nearest.m_distance -= start;
            return nearest;
        },
        search.pool);
}

Library::CFuture<std::vector<CRadarInfo>>
RadarTask::FindRadarPairs(const CameraSearch& search, const Trajectory& trajectory, const CRadarInfo& info)
{
    // The trajectory must stand at the vehicle on entry, as the search goes on from its current
    // position.
    return RadarOnRoute::GetCamerasOnTrajectory(search, trajectory, kSectionSearchMetres)
        .Then(
            [id = info.m_cameraId](Library::CFuture<std::vector<CRadarInfo>> found)
            {
                const std::vector<CRadarInfo> cameras = found.GetValue();
                // The list is sorted by distance, so the cameras from this one up to the next
                // section end form the section: with A, S, M, E and the id of S, the result is S,
                // M, E. If the id is not found, start equals cameras.end() and the second search
                // ends there too, giving an empty list.
                const auto start = std::find_if(cameras.begin(), cameras.end(),
                                                [id](const CRadarInfo& camera) { return camera.m_cameraId == id; });
                const auto end = std::find_if(start, cameras.end(),
                                              [](const CRadarInfo& camera)
                                              { return camera.m_eRadarType == CRadarInfo::kSectionEnd; });
                if (end == cameras.end())
                    return std::vector<CRadarInfo>();
                return std::vector<CRadarInfo>(start, end + 1);
            },
            Library::InlineExecutor());
}

// The distances returned count from the trajectory's start, not from the place walked from: start
// 5000 and offset 95 give 5095. The trajectory is left where the walk ended.
std::vector<CRadarInfo> RadarOnRoute::GetCamerasOnTrajecoryFromRectStart(const Cameras& cameras,
                                                                         const Trajectory& trajectory, double maxLength)
{
    std::vector<CRadarInfo> matched;
    if (cameras.empty())
        return matched;
    const double start = trajectory->DistanceFromStart().value();
    const std::vector<Segment> segments = WalkSegments(*trajectory, start, maxLength);
    for (const MapReader::CSpeedCamera& camera : cameras)
    {
        if (const std::optional<Match> match = MatchCamera(camera, segments))
            matched.emplace_back(camera, start + match->offset);
    }
    return matched;
}

Library::CFuture<std::vector<CRadarInfo>>
RadarOnRoute::GetCamerasOnTrajectory(const CameraSearch& search, Trajectory trajectory, double maxDistance)
{
    CLinearSearch walk;
    walk.SetTrajectory(trajectory);
    walk.SetShape(kSearchSizeA, kSearchSizeB, trajectory->CurrentPosition().l(), true);
    const double start = trajectory->DistanceFromStart().value();
    const double limit = maxDistance + kExtraSearchMetres;
    std::vector<double> distances;
    std::vector<Library::CFuture<Cameras>> queries;
    for (Library::LONGRECT rect(1, -1, -1, 1); walk.GetNextRect(rect);)
    {
        // GetNextRect moves the trajectory along, so its distance now tells where the square was
        // placed. It is kept under the same index as the query, for the walk after the answers
        // arrive.
        const double at = trajectory->DistanceFromStart().value();
        if (at - start > limit)
            break;
        distances.push_back(at);
        queries.push_back(search.reader.GetSpeedCameras(rect));
    }
    if (queries.empty())
        return Library::MakeReadyFuture(std::vector<CRadarInfo>());
    return Library::WhenAll(queries.begin(), queries.end())
        .Then(
            [trajectory, distances](auto all)
            {
                std::vector<Library::CFuture<Cameras>> answered = all.GetValue();
                // The walks of neighbouring squares can overlap and meet a camera more than once.
                // The distance is part of the key, so a road that passes the same camera twice
                // keeps both passes.
                std::set<std::pair<int32_t, int64_t>> seen;  // camera id, whole metres
                std::vector<CRadarInfo> found;
                for (size_t i = 0; i < answered.size(); ++i)
                {
                    const Cameras cameras = answered[i].GetValue();
                    // Placing the trajectory costs a walk over its roads: a square without cameras is skipped.
                    if (cameras.empty())
                        continue;
                    // A square placed at 2000 is walked from 1875 to at least 2710, unless the
                    // road ends first.
                    trajectory->SetPosition(units::length::meter_t(distances[i] - kRectWalkBefore));
                    for (CRadarInfo& camera : GetCamerasOnTrajecoryFromRectStart(cameras, trajectory, kRectWalkLength))
                    {
                        if (seen.emplace(camera.m_cameraId, static_cast<int64_t>(camera.m_distance)).second)
                            found.push_back(std::move(camera));
                    }
                }
                // Within a square the order is the reader's, and FindRadarPairs relies on rising
                // distance.
                std::sort(found.begin(), found.end(), ByDistance);
                return found;
            },
            Library::InlineExecutor());
}

Library::CFuture<std::vector<CRadarInfo>>
RadarOnRoute::GetCamerasOnRoute(const CameraSearch& search, Position::Trajectory::CTrajectoryFactory& trajectories,
                                const std::shared_ptr<Routing::IRoute>& route)
{
    auto trace = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
    return trajectories.Create(Position::Trajectory::Policy::Whole, trace)
        .Then(
            "CamerasOnRoute",
            [search](Library::CFuture<std::unique_ptr<Position::ITrajectory>> made)
            {
                std::shared_ptr<Position::ITrajectory> trajectory = made.GetValue();
                // No trajectory gives an empty list, as a ready future so that both branches
                // return the same type.
                if (!trajectory)
                    return Library::MakeReadyFuture(std::vector<CRadarInfo>());
                // Read before the call, because the trajectory is moved into its argument and the
                // order of evaluating arguments is not fixed.
                const double length = trajectory->Length().value();
                return GetCamerasOnTrajectory(search, std::move(trajectory), length);
            },
            search.pool);
}
}  // namespace Navigation
