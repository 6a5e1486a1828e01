/*
 * Serialises the records of streamed map files into one zero-filled buffer, at offsets computed
 * from each record's index.
 */
#include "MapWriter/Container/OnlineHeaderList.h"

#include <algorithm>

namespace MapWriter
{
namespace
{
constexpr size_t kCountSize = 4;
// Two 4-byte texts and four u32 fields.
constexpr size_t kRecordSize = 24;
constexpr size_t kNameRoom = 4;
}  // namespace

// Takes the writer's real values through its getters, so fields falsified with SetHeaderField do
// not show up here.
OnlineHeaderRecord::OnlineHeaderRecord(std::string name, std::string extension, const MapFileWriter& writer)
    : OnlineHeaderRecord(std::move(name), std::move(extension), writer.GetTag(), writer.GetLength(),
                         writer.GetBlockLength(), writer.GetBlockCount())
{
}

OnlineHeaderRecord::OnlineHeaderRecord(std::string name, std::string extension, EMapFileTag tag, uint32_t length,
                                       uint32_t blockLength, uint32_t blockCount)
    : name(std::move(name)), extension(std::move(extension)), tag(static_cast<uint32_t>(tag)), length(length),
      blockLength(blockLength), blockCount(blockCount)
{
}

Bytes BuildOnlineHeaderList(const std::vector<OnlineHeaderRecord>& records, std::optional<uint32_t> count)
{
    Bytes list(kCountSize + kRecordSize * records.size(), 0);
    // A given count changes only this number; all records are still written, so the two can
    // disagree.
    PutLittleEndian<uint32_t>(list, 0, count.value_or(static_cast<uint32_t>(records.size())));
    for (size_t i = 0; i < records.size(); ++i)
    {
        const OnlineHeaderRecord& record = records[i];
        // The second record starts at 4 + 24 = 28, and a list of two is 52 bytes long.
        const size_t at = kCountSize + kRecordSize * i;
        // Longer text is cut to 4 bytes; text of exactly 4 fills its field with no terminating
        // zero.
        std::copy_n(record.name.begin(), std::min(record.name.size(), kNameRoom), list.begin() + at);
        std::copy_n(record.extension.begin(), std::min(record.extension.size(), kNameRoom),
                    list.begin() + at + kNameRoom);
        PutLittleEndian<uint32_t>(list, at + 8, record.tag);
        PutLittleEndian<uint32_t>(list, at + 12, record.length);
        PutLittleEndian<uint32_t>(list, at + 16, record.blockLength);
        PutLittleEndian<uint32_t>(list, at + 20, record.blockCount);
    }
    return list;
}
}  // namespace MapWriter
