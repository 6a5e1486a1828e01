/*
 * Answers lookups in traffic files held in memory and keeps the few used last. Find returns null
 * on a miss and moves a hit to the back; Keep adds an entry and drops the front one when the cache
 * is full. One mutex guards the entries, while the kept files are constant and shared, so one
 * stays alive for its holders after eviction.
 */
#include "MapReader/Source/MapReader/Road/Internal/TrafficFileCache.h"

#include "Library/Source/File/CFile.h"

#include <algorithm>
#include <cstdint>

namespace MapReader::TrafficFileReader
{
std::optional<uint32_t> TKeptFile::Find(uint32_t id) const
{
    // The halving of the probes of the file, so that an index out of order gives the same answers.
    size_t low = 0;
    size_t high = records.size();
    while (low < high)
    {
        // With ids 10, 20, 30, 40 the first probe is index 2, so id 30 gives kHeaderSize + 2 *
        // kRecordSize at once.
        const size_t middle = low + (high - low) / 2;
        const uint32_t probed = records[middle].locationId;
        if (id == probed)
            return kHeaderSize + kRecordSize * static_cast<uint32_t>(middle);
        if (id > probed)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

const TIndexRecord& TKeptFile::At(int32_t offset) const
{
    const int64_t distance = int64_t{offset} - kHeaderSize;
    if (distance < 0 || distance % kRecordSize != 0 || distance / kRecordSize >= static_cast<int64_t>(records.size()))
        throw Library::CFile::read_error();
    return records[static_cast<size_t>(distance / kRecordSize)];
}

std::vector<uint8_t> TKeptFile::Block(uint32_t offset, uint32_t length) const
{
    // The sum is 64-bit, because a 32-bit offset plus length could wrap and pass the test.
    if (uint64_t{offset} + length > bytes.size())
        throw Library::CFile::read_error();
    return std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + length);
}

std::shared_ptr<const TKeptFile> CTrafficFileCache::Find(const Library::CFile* file)
{
    // An expired entry locks to null, which would match a null file in the loop.
    if (!file)
        return nullptr;
    std::lock_guard lock(m_mutex);
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
    {
        // A gone file's address may be taken by a new one: only a live owner matches.
        const std::shared_ptr<Library::CFile> owner = entry->first.lock();
        if (owner.get() != file)
            continue;
        std::rotate(entry, entry + 1, m_entries.end());
        return m_entries.back().second;
    }
    return nullptr;
}

void CTrafficFileCache::Keep(const std::shared_ptr<Library::CFile>& file, std::shared_ptr<const TKeptFile> kept)
{
    std::lock_guard lock(m_mutex);
    // Gone files and this file's old entry leave first, so a live file is evicted only when
    // kCapacity others remain.
    std::erase_if(m_entries, [&file](const auto& entry)
                  { return entry.first.expired() || entry.first.lock() == file; });
    if (m_entries.size() >= kCapacity)
        m_entries.erase(m_entries.begin());
    m_entries.emplace_back(file, std::move(kept));
}

CTrafficFileCache& CTrafficFileCache::Shared()
{
    static CTrafficFileCache cache;
    return cache;
}
}  // namespace MapReader::TrafficFileReader
