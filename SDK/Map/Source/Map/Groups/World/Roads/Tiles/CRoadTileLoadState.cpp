/*
 * Tracks which load contexts a road tile object still waits for and hands over the names they
 * delivered in a repeatable order.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoadState.h"

#include <algorithm>
#include <vector>

namespace Map
{
CRoadTileLoadState::~CRoadTileLoadState()
{
    // Clearing the flag also keeps late deliveries from reaching a new object filed under the same
    // tile, which never awaited these contexts.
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
    // Compares by identity, and does nothing if the context is not awaited.
    std::erase_if(m_contexts, [&context](const std::shared_ptr<RoadLoadContext>& awaited) {
        return awaited.get() == &context;
    });
}

std::vector<RoadNamesTile> CRoadTileLoadState::TakeNames()
{
    // Deliveries from road tiles 7, 3, 7 come out as 3, 7, 7, the two of tile 7 still in delivery
    // order.
    std::stable_sort(m_names.begin(), m_names.end(),
                     [](const auto& first, const auto& second) { return first.first < second.first; });
    std::vector<RoadNamesTile> names;
    names.reserve(m_names.size());
    for (auto& [roadTile, piece] : m_names)
        names.push_back(std::move(piece));
    m_names.clear();
    return names;
}
}  // namespace Map
