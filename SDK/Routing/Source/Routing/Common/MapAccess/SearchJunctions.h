#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

class CAdjacentBuffer;

namespace RouteCompute
{
class MapReaderServiceProvider;

// The junctions one search has read through the provider, by what decides the read (map, offset, level and the
// walkway switch), so that a junction entered by several roads is read once. The junctions handed out are
// shared between those roads: callers only read them. Past kRemembered junctions further ones are read each
// time, so that a long search's memory stays bounded; a junction that read as nothing is asked again.
//
//   SearchJunctions junctions(provider);
//   const std::shared_ptr<CAdjacentBuffer> junction = junctions.Get(request);
class SearchJunctions
{
public:
    static constexpr size_t kRemembered = 16384;

    explicit SearchJunctions(MapReaderServiceProvider& provider) : m_pProvider(&provider) {}

    // The provider's junction for the request: null for none; a failed read throws the provider's error.
    std::shared_ptr<CAdjacentBuffer> Get(const MapReader::CAdjacentBufferStart& request);

private:
    struct TKey
    {
        uint32_t iso = 0;
        int32_t offset = 0;
        uint8_t level = 0;
        bool excludeWalkways = false;
        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash
    {
        size_t operator()(const TKey& key) const;
    };

    MapReaderServiceProvider* m_pProvider;
    std::unordered_map<TKey, std::shared_ptr<CAdjacentBuffer>, TKeyHash> m_junctions;
};
}  // namespace RouteCompute
