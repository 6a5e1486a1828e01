/*
 * Answers lookups straight from the byte vector: the count word bounds a search over fixed-size
 * index records, and the record found gives the offset and length of its detail block. Nothing is
 * kept between calls, and offsets are not checked against the vector's size, so the bytes must
 * hold a complete file.
 */
#include "TmcInMemory.h"

#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"

#include <cstring>
#include <memory>
#include <optional>

namespace TmcInMemory
{
namespace
{
namespace TrafficFileReader = MapReader::TrafficFileReader;

// Copied with memcpy because a word may start at an unaligned offset, such as 18; the bytes are
// taken in the host's order.
uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    return word;
}

uint32_t RecordAt(uint32_t index)
{
    return TrafficFileReader::kHeaderSize + TrafficFileReader::kRecordSize * index;
}

// The index record of the id among the bytes' records.
std::optional<uint32_t> Find(const std::vector<uint8_t>& bytes, uint32_t id)
{
    // The id can only lie in [low, high), so an empty index ends at once. With four records and
    // the id in the last, middle is 2, then 3.
    uint32_t low = 0;
    uint32_t high = LocationCount(bytes);
    while (low < high)
    {
        const uint32_t middle = low + (high - low) / 2;
        const uint32_t key = WordAt(bytes, RecordAt(middle));
        if (key == id)
            return RecordAt(middle);
        if (id > key)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}
}  // namespace

uint32_t LocationCount(const std::vector<uint8_t>& bytes)
{
    return WordAt(bytes, 18);
}

uint32_t LocationIdAt(const std::vector<uint8_t>& bytes, uint32_t index)
{
    return WordAt(bytes, RecordAt(index));
}

MapReader::CTrafficElement::Ptr Location(const std::vector<uint8_t>& bytes, const Library::CIso& iso, uint32_t id)
{
    const std::optional<uint32_t> at = Find(bytes, id);
    if (!at)
        return nullptr;
    const auto record = TrafficFileReader::ParseIndexRecord(
        std::vector<uint8_t>(bytes.begin() + *at, bytes.begin() + *at + TrafficFileReader::kRecordSize));
    if (!record.HasDetail())
        return nullptr;
    auto element = std::make_shared<MapReader::CTrafficElement>();
    element->Initialize(record.locationId, static_cast<int32_t>(*at), record.next, record.other);
    // The detail offset counts from the start of the file, not from the record.
    const auto detail = bytes.begin() + record.detailOffset;
    TrafficFileReader::ParseDetail(std::vector<uint8_t>(detail, detail + record.detailLength), iso, *element);
    return element;
}
}  // namespace TmcInMemory
