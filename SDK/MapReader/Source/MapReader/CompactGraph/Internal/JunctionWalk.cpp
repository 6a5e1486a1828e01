/*
 * Finds the junctions reachable from the seeds with an explicit stack, so long chains of roads
 * don't deepen the call stack. An offset enters the result when it is first met, not when it is
 * read, which ends loops and keeps it from being stacked twice.
 */
#include "MapReader/Source/MapReader/CompactGraph/Internal/JunctionWalk.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

namespace MapReader::CompactGraphDetail
{
namespace
{
// A record offset a road can lead to: 0 and the unset offset name no junction.
bool IsJunctionOffset(uint32_t offset)
{
    return offset != 0 && offset != CGraphElement::kNoOffset;
}
}  // namespace

Junctions WalkJunctions(const std::vector<uint32_t>& seeds, const ReadJunction& read)
{
    Junctions junctions;
    std::vector<uint32_t> next;
    for (const uint32_t seed : seeds)
    {
        if (IsJunctionOffset(seed) && junctions.try_emplace(seed).second)
            next.push_back(seed);
    }
    while (!next.empty())
    {
        const uint32_t offset = next.back();
        next.pop_back();
        std::shared_ptr<CAdjacentBuffer> junction = read(offset);
        // A junction that read as nothing leads nowhere, but its null entry stays in the result.
        const CGraphElement* elements = junction ? junction->GetRawElements() : nullptr;
        for (unsigned char i = 0; elements != nullptr && i < junction->GetRoadsCount(); ++i)
        {
            const uint32_t to = elements[i].GetToPointOffset();
            if (IsJunctionOffset(to) && junctions.try_emplace(to).second)
                next.push_back(to);
        }
        // Replaces the null placeholder made when the offset was met.
        junctions[offset] = junction;
    }
    return junctions;
}
}  // namespace MapReader::CompactGraphDetail
