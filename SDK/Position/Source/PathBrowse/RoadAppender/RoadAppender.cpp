/*
 * Produces the trajectory ahead in batches. GetNextMatch creates a context with the promise of one
 * batch; the first call, with no last record, reads the selection and lets StartOnRoad add the
 * rest of the start road, while later calls resume behind the last record. StepForward then adds
 * roads, and FinishBatch stores the distance reached, which Finished reads, and delivers the
 * batch. The context refers to the appender only weakly, so a pending read does not keep it alive.
 */
#include "Position/Source/PathBrowse/RoadAppender/RoadAppender.h"

#include "Position/Source/PathBrowse/RoadAppender/NextRoadReader.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Position
{
namespace
{
// Mixes the coordinates unevenly and folds in the road's hash. The same position and road give the
// same id, but different ones may collide.
uint32_t TrajectoryId(const Library::LONGPOSITION& position, const MapReader::CObjectId& roadId)
{
    constexpr uint32_t golden = 0x9E3779B9u;
    // Summed in 64 bits so that a carry past bit 31 still reaches the result through the right
    // shift.
    const uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(position.lY) + int64_t{golden});
    const uint32_t mixed =
        static_cast<uint32_t>(position.lX) + golden + static_cast<uint32_t>(s << 6) + static_cast<uint32_t>(s >> 2);
    return static_cast<uint32_t>(roadId.Hash()) ^ mixed;
}

// Metres of the road behind the snapped point, in the direction of travel.
double DistanceBehind(const MapReader::RoadGeometry& points, std::size_t snapIndex, const Library::LONGPOSITION& at,
                      bool forward)
{
    // The point lies on the segment from snapIndex - 1 to snapIndex. With five points and
    // snapIndex 2, forward adds segment 0-1 and the stretch from point 1; backward adds segments
    // 2-3 and 3-4 and the stretch from point 2.
    double behind = 0.0;
    if (forward)
    {
        for (std::size_t i = 1; i < snapIndex; ++i)
            behind += Library::Geometry::HaversineDistance(points[i - 1], points[i]);
        return behind + Library::Geometry::HaversineDistance(points[snapIndex - 1], at);
    }
    for (std::size_t i = snapIndex; i + 1 < points.size(); ++i)
        behind += Library::Geometry::HaversineDistance(points[i], points[i + 1]);
    return behind + Library::Geometry::HaversineDistance(points[snapIndex], at);
}
}  // namespace

void NextRoadReader::FinishBatch(Context& context)
{
    const std::shared_ptr<RoadAppender> appender = context.appender.lock();
    if (!appender)
    {
        context.promise.SetException(std::make_exception_ptr(std::logic_error("RoadAppender doesnt exist")));
        return;
    }
    // Stored before the promise is fulfilled, because a continuation may run inline and ask
    // Finished at once.
    appender->m_matchedDistance = context.endDistance;
    // Moves the records out and fulfils the promise, so this may happen only once per context.
    context.promise.SetValue(std::move(context.infos));
}

RoadAppender::RoadAppender(const Library::LONGPOSITION& position, Library::Heading heading,
                           const MapReader::CObjectId& roadId, Trajectory::Policy policy,
                           NextRoadReader::NetworkAccess network)
    : m_position(position), m_heading(heading), m_roadId(roadId), m_policy(policy),
      m_id(TrajectoryId(position, roadId)),
      m_network(std::make_shared<const NextRoadReader::NetworkAccess>(std::move(network)))
{
}

Library::CFuture<std::vector<std::shared_ptr<MatchedInfo>>>
RoadAppender::GetNextMatch(std::shared_ptr<MatchedInfo> last)
{
    auto context = std::make_shared<NextRoadReader::Context>();
    context->appender = shared_from_this();
    context->network = m_network;
    // The future is taken first, as StepForward may fulfil the promise before it returns.
    Library::CFuture<NextRoadReader::Batch> batch = context->promise.GetFuture();

    if (!last)
    {
        return m_network->ReadSelection(m_position, m_roadId)
            .Then(
                [context, batch, heading = m_heading](Library::CFuture<Search::IReverseSearchResult::Handle> selection)
                {
                    // A throw from here fails the future returned by Then; the promise stays
                    // unfulfilled.
                    StartOnRoad(context, heading, selection.GetValue());
                    return batch;
                },
                Library::InlineExecutor());
    }
    // A last record that starts at 300 m and is 50 m long resumes at 350 m. The batch distance
    // starts again at zero, so the step limit counts new roads only.
    context->endDistance = last->distanceFromStart + last->length;
    NextRoadReader::StepForward(last->road, last->orientation, context, MaxStep());
    return batch;
}

bool RoadAppender::Finished() const
{
    // Holds when the distance was really covered and when the limit was set as an end mark. After
    // a failed read the stored distance is the one reached, so the caller can ask again.
    return m_matchedDistance.load() >= MAX_DISTANCE;
}

uint32_t RoadAppender::GetId() const
{
    return m_id;
}

void RoadAppender::StartOnRoad(const std::shared_ptr<NextRoadReader::Context>& context, Library::Heading heading,
                               const Search::IReverseSearchResult::Handle& selection)
{
    const std::shared_ptr<MapReader::IRoadSimple> road = selection ? selection->GetRoadData() : nullptr;
    if (!road)
    {
        // No start road: nothing will ever be matched from this position.
        context->endDistance = MAX_DISTANCE;
        // Delivers an empty batch, not a failure.
        NextRoadReader::FinishBatch(*context);
        return;
    }
    const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
    const int32_t snapIndex = selection->GetGeometrySnapIndex();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (!points || snapIndex < 1 || static_cast<std::size_t>(snapIndex) >= points->size())
        throw std::out_of_range("road selection index is out of range");

    const bool forward = NextRoadReader::GetRoadDirection(road, static_cast<unsigned int>(snapIndex), heading);
    // The road's stored length and the sum of its segments may differ by rounding: the start stays on the road.
    const double roadLength = road->GetRoadLength();
    const double behind =
        std::clamp(DistanceBehind(*points, static_cast<std::size_t>(snapIndex), selection->GetPosition(), forward), 0.0,
                   roadLength);

    auto info = std::make_shared<MatchedInfo>();
    info->road = road;
    info->distanceFromStart = context->endDistance;
    // On a 250 m road with 80 m behind, the record has length 170 and entry offset 80, and the
    // next road starts at 170 m.
    info->length = roadLength - behind;
    info->entryOffset = behind;
    info->exitOffset = 0.0;
    info->orientation = forward ? Orientation::Forward : Orientation::Backward;
    context->infos.push_back(info);
    context->endDistance += info->length;
    context->batchDistance += info->length;

    // StepForward tests the limit after adding a road, so even a start road longer than the step
    // gets its continuation, if there is one.
    NextRoadReader::StepForward(road, info->orientation, context, Owner(*context)->MaxStep());
}

std::shared_ptr<RoadAppender> RoadAppender::Owner(const NextRoadReader::Context& context)
{
    std::shared_ptr<RoadAppender> appender = context.appender.lock();
    if (!appender)
        throw std::logic_error("RoadAppender doesnt exist");
    return appender;
}

double RoadAppender::MaxStep() const
{
    // Under the incremental policy, roads of 40, 35 and 30 m make one batch: 75 m is still below
    // the step, 105 m ends it.
    return m_policy == Trajectory::Policy::Whole ? MAX_DISTANCE : STEP_DISTANCE;
}
}  // namespace Position
