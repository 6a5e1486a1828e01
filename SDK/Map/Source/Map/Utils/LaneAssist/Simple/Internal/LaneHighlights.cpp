/*
 * Pairs the highlighted lanes of two bones by their order, so that a path can be drawn from one
 * into the other; existing pairs are kept in front.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"

#include <algorithm>

namespace Map::LaneAssistSimple
{
namespace
{
std::vector<int32_t> HighlightedLanes(const SkeletBone& bone)
{
    std::vector<int32_t> lanes;
    // The lower of the stated count and the stored lanes keeps the index in range.
    const int32_t count = std::min(bone.m_nLaneCount, static_cast<int32_t>(bone.m_vLanes.size()));
    for (int32_t i = 0; i < count; ++i)
        if (bone.m_vLanes[i].m_bHighlighted)
            lanes.push_back(i);
    return lanes;
}
}  // namespace

std::vector<HighlightInfo> ComputeHighlights(const SkeletBone& from, const SkeletBone& to,
                                             std::vector<HighlightInfo> pairs, bool mapIntoTo)
{
    const std::vector<int32_t> exits = HighlightedLanes(to);
    std::vector<int32_t> entries = from.m_bJunction && mapIntoTo ? exits : HighlightedLanes(from);
    if (entries.empty() || exits.empty())
        return pairs;
    const size_t count = std::max(entries.size(), exits.size());
    entries.resize(count, entries.back());
    for (size_t i = 0; i < count; ++i)
    {
        int32_t entry = entries[i];
        if (mapIntoTo)
            entry = std::max(std::min(entry - to.m_nLaneOffset, to.m_nLaneCount - 1), 0);
        pairs.push_back({entry, i < exits.size() ? exits[i] : exits.back()});
    }
    return pairs;
}
}  // namespace Map::LaneAssistSimple
