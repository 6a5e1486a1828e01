#include "Position/Source/PathBrowse/RoadAppender/NextRoadReader.h"
#include "Position/Source/PathBrowse/RoadAppender/RoadAppender.h"

#include <exception>
#include <optional>
#include <utility>

namespace Position::NextRoadReader
{
namespace
{
// Empty when the read failed: the batch then ends with what it has and the appender is not finished.
using StepOutcome = std::optional<NextRoad>;

Library::CFuture<StepOutcome> NextStep(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                                       const std::shared_ptr<const NetworkAccess>& network)
{
    return FindNextRoad(road, orientation, network)
        .Then([](Library::CFuture<NextRoad> next) { return StepOutcome(next.GetValue()); }, Library::InlineExecutor())
        .OnFailure([](std::exception_ptr) { return StepOutcome(); }, Library::InlineExecutor());
}

// Records the step's road; the road to step on from, or none once the promise is fulfilled.
StepOutcome Take(StepOutcome outcome, Context& context, double maxStep)
{
    if (!outcome)
    {
        FinishBatch(context);
        return std::nullopt;
    }
    auto [orientation, next] = std::move(*outcome);
    if (!next)
    {
        // The end of the network: nothing lies further ahead, so the appender is finished.
        context.endDistance = RoadAppender::MAX_DISTANCE;
        FinishBatch(context);
        return std::nullopt;
    }
    auto info = std::make_shared<MatchedInfo>();
    info->road = next;
    info->distanceFromStart = context.endDistance;
    info->length = next->GetRoadLength();
    info->entryOffset = 0.0;
    info->exitOffset = 0.0;
    info->orientation = orientation;
    context.infos.push_back(info);
    context.endDistance += info->length;
    context.batchDistance += info->length;
    if (maxStep > context.batchDistance && RoadAppender::MAX_DISTANCE > context.endDistance)
        return NextRoad{orientation, std::move(next)};
    FinishBatch(context);
    return std::nullopt;
}
}  // namespace

void StepForward(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                 const std::shared_ptr<Context>& context, double maxStep)
{
    NextRoad from{orientation, road};
    for (;;)
    {
        Library::CFuture<StepOutcome> step = NextStep(from.second, from.first, context->network);
        if (!step.IsReady())
        {
            step.Then(
                [context, maxStep](Library::CFuture<StepOutcome> outcome)
                {
                    if (StepOutcome next = Take(outcome.GetValue(), *context, maxStep))
                        StepForward(next->second, next->first, context, maxStep);
                },
                Library::InlineExecutor());
            return;
        }
        StepOutcome next = Take(step.GetValue(), *context, maxStep);
        if (!next)
            return;
        from = std::move(*next);
    }
}
}  // namespace Position::NextRoadReader
