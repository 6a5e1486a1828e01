#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include <functional>

namespace RouteCompute
{
size_t SearchJunctions::TKeyHash::operator()(const TKey& key) const
{
    const uint64_t folded = (uint64_t{key.iso} << 32 | static_cast<uint32_t>(key.offset)) ^
                            (uint64_t{key.level} << 29) ^ (uint64_t{key.excludeWalkways} << 28);
    return std::hash<uint64_t>()(folded * 0x9E3779B97F4A7C15ULL);
}

std::shared_ptr<CAdjacentBuffer> SearchJunctions::Get(const MapReader::CAdjacentBufferStart& request)
{
    const TKey key{request.m_iso.GetPacked(), request.StartOffset(), request.m_nGraphLevel,
                   request.m_bExcludeWalkways};
    if (const auto found = m_junctions.find(key); found != m_junctions.end())
        return found->second;
    std::shared_ptr<CAdjacentBuffer> junction = m_pProvider->GetAdjacentElements(request);
    if (junction && m_junctions.size() < kRemembered)
        m_junctions.emplace(key, junction);
    return junction;
}
}  // namespace RouteCompute
