#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoading.h"

#include "Map/Source/Map/Groups/World/Roads/RoadTileSplitting.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"

#include "Library/Source/Async/Async.h"

#include <algorithm>
#include <iterator>

namespace Map
{
namespace
{
// Every road class the map reader knows (bits 0 to 10).
constexpr auto kAllRoadClasses = static_cast<MapReader::ERoadType>(0x7FF);
}  // namespace

CRoadTileLoading::CRoadTileLoading(CRoadGroupManager& tiles, Library::IExecutor& workers, Library::IExecutor& engine)
    : m_tiles(tiles), m_workers(workers), m_engine(engine)
{
}

void CRoadTileLoading::StartLoading()
{
    while (!m_queue.empty())
    {
        // The newest contexts first, in their queue order.
        const size_t count = std::min(kBatchSize, m_queue.size());
        std::vector<std::shared_ptr<RoadLoadContext>> batch(std::make_move_iterator(m_queue.end() - count),
                                                            std::make_move_iterator(m_queue.end()));
        m_queue.erase(m_queue.end() - count, m_queue.end());
        Library::Async("RoadTileJob", m_workers,
                       [job = Job{this, m_alive, &m_workers, &m_engine}, batch = std::move(batch)] {
                           for (const std::shared_ptr<RoadLoadContext>& context : batch)
                               Read(job, context);
                       });
    }
}

void CRoadTileLoading::Read(const Job& job, const std::shared_ptr<RoadLoadContext>& context)
{
    const auto retry = [job, context](std::exception_ptr) {
        if (!job.alive.expired())
            job.loading->Retry(context);
    };
    Library::CFuture<MapReader::RoadEnumerator> roads;
    try
    {
        roads = context->mRoadTile->GetData(kAllRoadClasses);
    }
    catch (...)
    {
        Library::Async("RetryRoadTile", *job.engine, [retry, failure = std::current_exception()] { retry(failure); });
        return;
    }
    SplitRoadDataOn(*job.workers, std::move(roads), context->mTiles, context->mGeometrySettings)
        .Then(
            "DeliverRoadGeometry",
            [job, context](Library::CFuture<std::vector<RoadGeometryTile>> split) {
                if (!job.alive.expired())
                    job.loading->DeliverGeometry(*context, split.GetValue());
            },
            *job.engine)
        .OnFailure("RetryRoadTile", retry, *job.engine);
}

CRoadTileLoadState* CRoadTileLoading::WantingTarget(const RoadLoadContext& context, size_t position) const
{
    auto* target = dynamic_cast<CRoadsObject*>(m_tiles.FindAndTouch(context.mTiles[position]));
    return target != nullptr && context.mWanted[position] ? &target->GetLoadState() : nullptr;
}

void CRoadTileLoading::DeliverGeometry(const RoadLoadContext& context, std::vector<RoadGeometryTile> split)
{
    for (size_t i = 0; i < context.mTiles.size(); ++i)
    {
        CRoadTileLoadState* target = WantingTarget(context, i);
        if (target == nullptr)
            continue;
        const auto found = std::find_if(split.begin(), split.end(), [&](const RoadGeometryTile& tile) {
            return tile.tile == context.mTiles[i];
        });
        // A tile that no road of the road tile touches gets nothing.
        if (found != split.end())
            target->QueueGeometry(context.mRoadTile->GetId(), std::move(found->geometry));
        target->StopAwaiting(context);
    }
}

void CRoadTileLoading::Retry(const std::shared_ptr<RoadLoadContext>& context)
{
    bool wanted = false;
    for (size_t i = 0; i < context->mTiles.size(); ++i)
        wanted = WantingTarget(*context, i) != nullptr || wanted;
    if (wanted)
        Queue(context);
}
}  // namespace Map
