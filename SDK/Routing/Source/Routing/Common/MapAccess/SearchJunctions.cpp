/*
 * Answers junction requests from memory where possible and passes the rest to the provider. A
 * request is reduced to a key, which Get compares with its last answer, then looks up in the two
 * halves, and reads on a miss. Both public calls begin by checking the maps' generation. The
 * generation noted before a read goes on to Keep, which stores the result only if the maps did not
 * change meanwhile.
 */
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include <functional>
#include <utility>

namespace RouteCompute
{
size_t SearchJunctions::TKeyHash::operator()(const TKey& key) const
{
    // The cast keeps a negative offset from sign-extending over the iso bits. Level and flags
    // share bits with high offsets, so offset 0 at level 1 and offset 0x20000000 at level 0 fold
    // alike; key equality tells them apart.
    const uint64_t folded = (uint64_t{key.iso} << 32 | static_cast<uint32_t>(key.offset)) ^
                            (uint64_t{key.level} << 29) ^ (uint64_t{key.excludeWalkways} << 28) ^
                            (uint64_t{key.inMapAlone} << 27);
    return std::hash<uint64_t>()(folded * 0x9E3779B97F4A7C15ULL);
}

SearchJunctions::SearchJunctions(MapReaderServiceProvider& provider)
    : m_pProvider(&provider), m_nMapsGeneration(provider.GetMapsGeneration())
{
}

SearchJunctions::TKey SearchJunctions::KeyOf(const MapReader::CAdjacentBufferStart& request, bool inMapAlone)
{
    return {request.m_iso.GetPacked(), request.StartOffset(), request.m_nGraphLevel, request.m_bExcludeWalkways,
            inMapAlone};
}

uint64_t SearchJunctions::Refresh()
{
    const uint64_t generation = m_pProvider->GetMapsGeneration();
    if (generation != m_nMapsGeneration)
    {
        m_junctions.Clear();
        m_previous.Clear();
        m_last = {};
        m_nMapsGeneration = generation;
    }
    return generation;
}

std::shared_ptr<CAdjacentBuffer> SearchJunctions::Find(const TKey& key)
{
    if (const std::shared_ptr<CAdjacentBuffer>* found = m_junctions.Find(key))
        return *found;
    const std::shared_ptr<CAdjacentBuffer>* older = m_previous.Find(key);
    if (older == nullptr)
        return nullptr;
    // Copied before Remember runs: when the newer half is full, Remember swaps the halves and
    // clears the one older points into.
    const std::shared_ptr<CAdjacentBuffer> junction = *older;
    Remember(key, junction);
    return junction;
}

void SearchJunctions::Keep(const TKey& key, const std::shared_ptr<CAdjacentBuffer>& junction, uint64_t generation)
{
    if (!junction || m_pProvider->GetMapsGeneration() != generation)
        return;
    Remember(key, junction);
}

void SearchJunctions::Remember(const TKey& key, const std::shared_ptr<CAdjacentBuffer>& junction)
{
    if (m_junctions.Size() >= kRemembered / 2)
    {
        std::swap(m_previous, m_junctions);
        m_junctions.Clear();
    }
    m_junctions[key] = junction;
}

std::shared_ptr<CAdjacentBuffer> SearchJunctions::Get(const MapReader::CAdjacentBufferStart& request)
{
    const uint64_t generation = Refresh();
    const TKey key = KeyOf(request, false);
    if (m_last.junction && m_last.key == key)
        return m_last.junction;
    std::shared_ptr<CAdjacentBuffer> junction = Find(key);
    if (!junction)
    {
        junction = m_pProvider->GetAdjacentElements(request);
        Keep(key, junction, generation);
    }
    // Set even when Keep refused the junction because maps changed during the read:
    // m_nMapsGeneration then still holds the earlier value, so the next Refresh drops it.
    if (junction)
        m_last = {key, junction};
    return junction;
}

std::shared_ptr<CAdjacentBuffer> SearchJunctions::GetInMap(const MapReader::CAdjacentBufferStart& request)
{
    // Most junctions do not continue in another map: the joined read serves, and the shared cache most likely has it.
    std::shared_ptr<CAdjacentBuffer> joined = Get(request);
    if (!joined || !joined->IsConnectedToOtherMap())
        return joined;
    // Asked again because maps may have changed during Get's read; Keep has to compare with the
    // generation from before the read below.
    const uint64_t generation = Refresh();
    const TKey border = KeyOf(request, true);
    if (std::shared_ptr<CAdjacentBuffer> junction = Find(border))
        return junction;
    std::shared_ptr<CAdjacentBuffer> junction = m_pProvider->GetAdjacentElementsForMap(request);
    Keep(border, junction, generation);
    return junction;
}
}  // namespace RouteCompute
