#pragma once

#include "Library/Source/File/CChunkUid.h"
#include "Root/Source/Containers/CLRUCache.h"

#include <memory>
#include <vector>

namespace Library
{
// One decoded block of a map file: block length bytes, the decoded ones followed by zeros. Never changes once
// built; shared between threads and readers through the cache.
class DataBlock
{
public:
    DataBlock(std::vector<uint8_t>&& data, const CChunkUid& id) : m_data(std::move(data)), m_id(id) {}

    const std::vector<uint8_t>& Data() const { return m_data; }
    const CChunkUid& ID() const { return m_id; }

private:
    std::vector<uint8_t> m_data;
    CChunkUid m_id;
};

// Decoded blocks shared by map-file readers. The process-wide one, Root::CSingleton<CDataBlockCache>::ref(),
// serves every map file; loaders with a passing need make private ones.
class CDataBlockCache : public Root::Concurrency::CLRUCache<CChunkUid, std::shared_ptr<const DataBlock>>
{
public:
    static constexpr size_t kMapBlocks = 1024;

    explicit CDataBlockCache(size_t capacity = kMapBlocks) : CLRUCache(capacity) {}
};
}  // namespace Library
