#pragma once

#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader::TrafficFileReader
{
// A traffic file read once whole: its bytes and its index records in file order, sorted by location id.
struct TKeptFile
{
    std::vector<uint8_t> bytes;
    std::vector<TIndexRecord> records;

    // The offset of the id's record, by the halving the probes of the file take; nothing when it is not there.
    std::optional<uint32_t> Find(uint32_t id) const;
    // The record a next link leads to; read_error for a link that is no record of the index.
    const TIndexRecord& At(int32_t offset) const;
    // The length bytes at offset; read_error for a range past the file, as its read gives.
    std::vector<uint8_t> Block(uint32_t offset, uint32_t length) const;
};

// The traffic files looked up last, each kept while it is open: a file's next lookups search its index and parse
// its detail blocks in memory instead of reading the file. Files that have gone leave with the next insertion.
class CTrafficFileCache
{
public:
    static constexpr size_t kCapacity = 4;

    std::shared_ptr<const TKeptFile> Find(const Library::CFile* file);
    void Keep(const std::shared_ptr<Library::CFile>& file, std::shared_ptr<const TKeptFile> kept);

    // The one cache of the process.
    static CTrafficFileCache& Shared();

private:
    std::mutex m_mutex;
    // Most recently used last.
    std::vector<std::pair<std::weak_ptr<Library::CFile>, std::shared_ptr<const TKeptFile>>> m_entries;
};
}  // namespace MapReader::TrafficFileReader
