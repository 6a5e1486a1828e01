/*
 * Gets a road trajectory for a location bundle out of a shared cache and puts it at the bundle's
 * position. If this call builds the sequence, the sequence begins at the bundle and the trajectory
 * stays at its start. If the sequence was already there, it may begin elsewhere, so the bundle's
 * road is looked up on it, with a reverse geocoder search standing in when the bundle names no
 * road. When neither finds a place on it, the caches are cleared and the sequence is matched again
 * from the bundle.
 */
#include "Position/Source/PathBrowse/Creation/CreateHelper.h"

#include "Position/Source/PathBrowse/Creation/RoadProjection.h"
#include "Position/Source/PathBrowse/RoadAppender/RoadAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCache.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"
#include "Position/Source/Position/Location/CLocationBundle.h"

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Position::Trajectory::CreateHelper
{
namespace
{
// The radius is three times the raw accuracy but at least 5: an accuracy of 10 searches within 30,
// an accuracy of 1 within 5.
Search::ISDKReverseGeocoder::SelectionsQuery RoadsAround(const CLocationBundle& bundle)
{
    // NaN or negative accuracies give the smallest radius.
    return {.m_radius = std::max(5.0, 3.0 * bundle.m_raw.m_accuracy.value()),
            .m_nMaxResults = 5,
            .m_bSkipRoadsWithoutDirection = false,
            .m_bKeepAllInRadius = false,
            .m_bIncludeWalkways = true,
            .m_maxElementType = MapReader::TElementType::Ferry,
            .m_maxRadius = 50.0};
}

// The first of the nearest results whose road lies on the trajectory; null for none.
Search::IReverseSearchResult::Handle
NearestOnTrajectory(const std::vector<Search::IReverseSearchResult::Handle>& results, const ITrajectory& trajectory)
{
    Search::IReverseSearchResult::Handle chosen;
    for (const Search::IReverseSearchResult::Handle& result : results)
    {
        const auto road = result ? result->GetRoadData() : nullptr;
        // Roads off the trajectory drop out before distances are compared, so a road on it at
        // distance 8 wins over one off it at distance 3.
        if (!road || !trajectory.IsPartOfTrajectory(road->GetId()))
            continue;
        if (!chosen || result->GetDistance() < chosen->GetDistance())
            chosen = result;
    }
    return chosen;
}

// The road appender begins its first road at the bundle's position.
Library::CFuture<TrajectoryCache::Sequence> MatchRoadsAhead(const CTrajectoryFactory& factory, Policy policy,
                                                            const CLocationBundle& bundle)
{
    const CLocation& location = bundle.SnappedOrRaw();
    return MatchedTrajectory::Create(std::make_shared<RoadAppender>(location.m_position.l(), location.m_course,
                                                                    bundle.m_roadId, policy, factory.Network()));
}

std::unique_ptr<ITrajectory> AtStart(Library::CFuture<TrajectoryCache::Sequence> built)
{
    TrajectoryCache::Sequence sequence = built.GetValue();
    // A null sequence means that nothing could be matched, and it becomes a null trajectory.
    // Otherwise no position is set, because the sequence already begins at the bundle.
    if (!sequence)
        return nullptr;
    return std::make_unique<TrajectoryImpl>(sequence);
}

// The road cache of the policy, emptied with every other cache, built from the bundle; a sequence that another
// caller built meanwhile is taken as it is.
TrajectoryFuture Rebuild(CTrajectoryFactory& factory, Policy policy, const CLocationBundle& bundle)
{
    TrajectoryCacheProvider& provider = factory.Cache();
    // Clearing comes before the request for the road cache, so that the Get below does not meet
    // the sequence just found unfit. The result goes through AtStart and not through PlaceOnHeld,
    // so one rebuild cannot lead to another.
    provider.Clear();
    return provider.Road(policy)
        ->Get([&] { return MatchRoadsAhead(factory, policy, bundle); })
        .Then(AtStart, Library::InlineExecutor());
}

bool HasRoad(const CLocationBundle& bundle)
{
    // A valid but empty id also counts as no road, which sends PlaceOnHeld to the road search.
    return bundle.m_roadId.IsValid() && !bundle.m_roadId.IsEmpty();
}

TrajectoryFuture PlaceByRoadSearch(CTrajectoryFactory& factory, std::unique_ptr<ITrajectory> trajectory, Policy policy,
                                   const CLocationBundle& bundle)
{
    // The search may finish after this call has returned, so the continuation holds its own copy
    // of the bundle and shares ownership of the trajectory. The factory is held by reference only
    // and must still exist then.
    return factory.ReverseGeocoder()
        .GetSelectionsAsync(bundle.SnappedOrRaw().m_position.l(), RoadsAround(bundle))
        .Then(
            "TrajectoryRoadSearch",
            [&factory, trajectory = std::shared_ptr<ITrajectory>(std::move(trajectory)), policy,
             bundle](Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>> found) -> TrajectoryFuture
            {
                const Search::IReverseSearchResult::Handle chosen = NearestOnTrajectory(found.GetValue(), *trajectory);
                if (!chosen)
                    return Rebuild(factory, policy, bundle);
                // Only the road id is replaced; the position stays that of the bundle, and
                // SetTrajectoryPosition projects it onto the road that was found.
                CLocationBundle placed = bundle;
                placed.m_roadId = chosen->GetRoadData()->GetId();
                SetTrajectoryPosition(*trajectory, placed);
                // A shared_ptr cannot give up its object to a unique_ptr, so the caller receives a
                // clone, taken after the position is set.
                return Library::MakeReadyFuture<std::unique_ptr<ITrajectory>>(trajectory->Clone());
            },
            factory.Pool());
}

// The sequence another caller built: placed at the bundle, or replaced when the bundle is not on it.
TrajectoryFuture PlaceOnHeld(CTrajectoryFactory& factory, TrajectoryCache::Sequence held, Policy policy,
                             const CLocationBundle& bundle)
{
    // The other build matched nothing; its null is passed on without a new attempt.
    if (!held)
        return Library::MakeReadyFuture(std::unique_ptr<ITrajectory>());
    auto trajectory = std::make_unique<TrajectoryImpl>(held);
    // This test comes before the lookup below, which needs a usable road id to decide whether the
    // bundle is on the sequence.
    if (!HasRoad(bundle))
        return PlaceByRoadSearch(factory, std::move(trajectory), policy, bundle);
    if (!trajectory->IsPartOfTrajectory(bundle.m_roadId))
        return Rebuild(factory, policy, bundle);
    SetTrajectoryPosition(*trajectory, bundle);
    return Library::MakeReadyFuture<std::unique_ptr<ITrajectory>>(std::move(trajectory));
}
}  // namespace

TrajectoryFuture GetTrajectoryFromCache(CTrajectoryFactory& factory, const std::shared_ptr<TrajectoryCache>& cache,
                                        Policy policy, const CLocationBundle& bundle)
{
    // Tells whether this call's builder ran or a sequence was already held. It is read right after
    // Get, and the builder refers to locals, so the builder has to run inside Get.
    bool built = false;
    Library::CFuture<TrajectoryCache::Sequence> sequence = cache->Get(
        [&]
        {
            built = true;
            return MatchRoadsAhead(factory, policy, bundle);
        });
    if (built)
        return sequence.Then(AtStart, Library::InlineExecutor());
    // Here the policy and the bundle are captured by value, since the held sequence may become
    // ready only after the caller's bundle is gone.
    return sequence.Then([&factory, policy, bundle](Library::CFuture<TrajectoryCache::Sequence> held)
                         { return PlaceOnHeld(factory, held.GetValue(), policy, bundle); },
                         Library::InlineExecutor());
}

void SetTrajectoryPosition(ITrajectory& trajectory, const CLocationBundle& bundle)
{
    const std::vector<units::length::meter_t> starts = trajectory.DistanceFromStart(bundle.m_roadId);
    std::vector<std::unique_ptr<ITrajectory::IView>> views = trajectory.GetGeometryView(bundle.m_roadId);
    // A road that is not on the trajectory leaves the position as it was.
    if (starts.empty() || views.empty())
        return;
    const RoadProjection onRoad =
        ProjectOntoRoad(*views.front(), bundle.SnappedOrRaw().m_position, /*clampEnds=*/true);
    // The first start and the first view are used together, as both stand for the first passage of
    // the road. With a start of 200 and a projection 35 along the road the position is 235; a
    // negative projection counts as 0 and gives 200.
    trajectory.SetPosition(starts.front() + units::length::meter_t(std::max(0.0, onRoad.along)));
}

}  // namespace Position::Trajectory::CreateHelper
