/*
 * Loads map road tiles in two stages, first the roads and their geometry, then the names of those
 * roads. Reading and splitting go through the workers, while deliveries and retries run on the
 * engine executor, where the tile cache and the load states may be touched. Each context carries
 * its own progress: once its roads are stored, its next turn reads names. A tile object stops
 * awaiting a context when its names arrive, when no road touches it, or when the reads are given
 * up.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoading.h"

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesSplitting.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/ErrorText.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <iterator>

namespace Map
{
namespace
{
// Reads of a stage before its road tile is given up.
constexpr int kReadTries = 3;
// Every road class the map reader knows (bits 0 to 10).
constexpr auto kAllRoadClasses = static_cast<MapReader::ERoadType>(0x7FF);
// Street names, then road numbers.
const std::vector<MapReader::IName::ENameType> kNameTypes{MapReader::IName::StreetName,
                                                          MapReader::IName::FirstFurtherName};
}  // namespace

CRoadTileLoading::CRoadTileLoading(CRoadGroupManager& tiles, Library::IExecutor& workers, Library::IExecutor& engine)
    : m_tiles(tiles), m_workers(workers), m_engine(engine)
{
}

void CRoadTileLoading::StartLoading()
{
    // If the batch size were 4, ten queued contexts would go out as 6 to 9, then 2 to 5, then 0
    // and 1.
    while (!m_queue.empty())
    {
        // The newest contexts first, in their queue order.
        const size_t count = std::min(kBatchSize, m_queue.size());
        std::vector<std::shared_ptr<RoadLoadContext>> batch(std::make_move_iterator(m_queue.end() - count),
                                                            std::make_move_iterator(m_queue.end()));
        m_queue.erase(m_queue.end() - count, m_queue.end());
        // The job carries the executors and a liveness token, because it may run after this loader
        // is gone. The loader pointer in it may be used only after the token is checked.
        Library::Async("RoadTileJob", m_workers,
                       [job = Job{this, m_alive, &m_workers, &m_engine}, batch = std::move(batch)] {
                           for (const std::shared_ptr<RoadLoadContext>& context : batch)
                               Read(job, context);
                       });
    }
}

void CRoadTileLoading::Read(const Job& job, const std::shared_ptr<RoadLoadContext>& context)
{
    // The stored roads are the stage marker: a context without them still needs its geometry.
    if (context->mRoads == nullptr)
        ReadRoads(job, context);
    else
        ReadNames(job, context);
}

void CRoadTileLoading::ReadRoads(const Job& job, const std::shared_ptr<RoadLoadContext>& context)
{
    // The token is checked on the engine executor, right before the loader is used, and not when
    // the read starts.
    const auto retry = [job, context](std::exception_ptr failure) {
        if (!job.alive.expired())
            job.loading->Retry(context, failure);
    };
    Library::CFuture<MapReader::RoadEnumerator> roads;
    try
    {
        roads = context->mRoadTile->GetData(kAllRoadClasses);
    }
    catch (...)
    {
        // A read can also throw before it returns a future. This runs on a worker, so the failure
        // is sent to the engine executor like any later one.
        Library::Async("RetryRoadTile", *job.engine, [retry, failure = std::current_exception()] { retry(failure); });
        return;
    }
    // The context is captured by the continuations, which keeps it alive even if every tile object
    // stops awaiting it meanwhile.
    SplitRoadDataOn(*job.workers, std::move(roads), context->mTiles, context->mGeometrySettings)
        .Then(
            "DeliverRoadGeometry",
            [job, context](Library::CFuture<SplitRoads> split) {
                if (!job.alive.expired())
                    job.loading->DeliverGeometry(context, split.GetValue());
            },
            *job.engine)
        .OnFailure("RetryRoadTile", retry, *job.engine);
}

void CRoadTileLoading::ReadNames(const Job& job, const std::shared_ptr<RoadLoadContext>& context)
{
    const auto retry = [job, context](std::exception_ptr failure) {
        if (!job.alive.expired())
            job.loading->Retry(context, failure);
    };
    Library::CFuture<MapReader::NamesResult> names;
    try
    {
        names = context->mRoadTile->GetNames(context->mRoads, kNameTypes);
    }
    catch (...)
    {
        Library::Async("RetryRoadNames", *job.engine, [retry, failure = std::current_exception()] { retry(failure); });
        return;
    }
    // Splitting the names needs the roads kept from the first stage, and runs on the workers; only
    // the delivery goes back to the engine executor.
    names
        .Then(
            "SplitRoadNames",
            [context](Library::CFuture<MapReader::NamesResult> read) {
                return SplitRoadNames(*context->mRoadTile, context->mTiles, context->mRoads, read.GetValue(),
                                      context->mRoadSignSettings);
            },
            *job.workers)
        .Then(
            "DeliverRoadNames",
            [job, context](Library::CFuture<std::vector<RoadNamesTile>> split) {
                if (!job.alive.expired())
                    job.loading->DeliverNames(*context, split.GetValue());
            },
            *job.engine)
        .OnFailure("RetryRoadNames", retry, *job.engine);
}

// Looks the object up anew on each call, since it may have been evicted while the read ran. Null
// means that the tile has no object now or that the one which asked has withdrawn. The lookup
// comes before the flag, so an object is touched either way.
CRoadsObject* CRoadTileLoading::WantingTarget(const RoadLoadContext& context, size_t position) const
{
    auto* target = dynamic_cast<CRoadsObject*>(m_tiles.FindAndTouch(context.mTiles[position]));
    return target != nullptr && context.mWanted[position] ? target : nullptr;
}

void CRoadTileLoading::DeliverGeometry(const std::shared_ptr<RoadLoadContext>& context, SplitRoads split)
{
    bool delivered = false;
    for (size_t i = 0; i < context->mTiles.size(); ++i)
    {
        CRoadsObject* target = WantingTarget(*context, i);
        if (target == nullptr)
            continue;
        // Matched by tile and not by index, because the splitting leaves out tiles without pieces:
        // for tiles A, B, C the result may hold just A and C.
        const auto found = std::find_if(split.tiles.begin(), split.tiles.end(), [&](const RoadGeometryTile& tile) {
            return tile.tile == context->mTiles[i];
        });
        // A tile that no road of the road tile touches gets nothing, and no names either.
        if (found == split.tiles.end())
        {
            target->GetLoadState().StopAwaiting(*context);
            continue;
        }
        // The target goes on awaiting the context here, as its names are still to come.
        target->GetLoadState().QueueGeometry(context->mRoadTile->GetId(), std::move(found->geometry));
        delivered = true;
    }
    // The names of the roads follow; without a tile that got roads, nobody needs them.
    if (delivered)
    {
        // Must be stored before queueing, or the next turn would read the roads again and deliver
        // the geometry twice. Resetting the count gives the names their own three tries.
        context->mRoads = std::move(split.roads);
        context->mFailedReads = 0;
        Queue(context);
    }
}

void CRoadTileLoading::DeliverNames(const RoadLoadContext& context, std::vector<RoadNamesTile> split)
{
    for (size_t i = 0; i < context.mTiles.size(); ++i)
    {
        CRoadsObject* target = WantingTarget(context, i);
        if (target == nullptr)
            continue;
        // Comes before the checks on the result, so that a tile without names also stops waiting.
        target->GetLoadState().StopAwaiting(context);
        const auto found = std::find_if(split.begin(), split.end(), [&](const RoadNamesTile& tile) {
            return tile.tile == context.mTiles[i];
        });
        if (found == split.end() || (found->streetNames.empty() && found->roadSigns.empty()))
            continue;
        target->GetLoadState().QueueNames(context.mRoadTile->GetId(), std::move(*found));
    }
}

void CRoadTileLoading::Retry(const std::shared_ptr<RoadLoadContext>& context, const std::exception_ptr& failure)
{
    bool wanted = false;
    // The lookup stands left of the "or" so that it runs for each tile and touches each object,
    // even once one wanting target is found.
    for (size_t i = 0; i < context->mTiles.size(); ++i)
        wanted = WantingTarget(*context, i) != nullptr || wanted;
    if (!wanted)
        return;
    // Failures one and two queue the context again; the third gives it up.
    if (++context->mFailedReads < kReadTries)
    {
        Queue(context);
        return;
    }
    // A damaged tile: read no more, so that the tiles complete and nothing is logged again every frame.
    if (context->mRoads != nullptr)
    {
        // An empty result ends the wait of each wanting tile and queues no names, so the geometry
        // delivered earlier stays without these labels.
        DeliverNames(*context, {});
        return;
    }
    MORVA_LOG(Error) << "Road tile " << context->mRoadTile->GetId().Dump() << " not read after " << kReadTries
                     << " tries (" << Library::ErrorText(failure) << "); drawn without it";
    // Without this the objects would await the context for good, as it is not queued again.
    for (size_t i = 0; i < context->mTiles.size(); ++i)
        if (CRoadsObject* target = WantingTarget(*context, i))
            target->GetLoadState().StopAwaiting(*context);
}
}  // namespace Map
