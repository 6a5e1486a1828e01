#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoadState.h"

#include <vector>

namespace Map
{
CRoadTileLoadState::~CRoadTileLoadState()
{
    for (const std::shared_ptr<RoadLoadContext>& context : m_contexts)
        if (const size_t position = context->PositionOf(m_tile); position < context->mWanted.size())
            context->mWanted[position] = false;
}

void CRoadTileLoadState::Await(std::shared_ptr<RoadLoadContext> context)
{
    m_contexts.push_back(std::move(context));
}

void CRoadTileLoadState::StopAwaiting(const RoadLoadContext& context)
{
    std::erase_if(m_contexts, [&context](const std::shared_ptr<RoadLoadContext>& awaited) {
        return awaited.get() == &context;
    });
}
}  // namespace Map
