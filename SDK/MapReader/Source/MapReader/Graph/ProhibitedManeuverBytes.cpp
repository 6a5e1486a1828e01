/*
 * Cuts raw bytes into records and keeps the sequences that have the given road at the right end.
 * TakeRecords finds the record borders, Match decides on each record and appends to the result.
 */
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuverBytes.h"

#include "MapReader/Source/MapReader/Map/LittleEndian.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <algorithm>

namespace ProhibitedManeuverBytes
{
namespace
{
constexpr uint8_t kCountBits = 0x1F;
constexpr size_t kOffsetSize = 4;
}  // namespace

size_t CMatcher::TakeRecords(const uint8_t* data, size_t size, size_t& recordsLeft) const
{
    size_t at = 0;
    while (recordsLeft > 0 && at < size)
    {
        // The upper three bits are masked off: 0xA3 gives 3 roads, so the record takes 1 + 4 * 3 =
        // 13 bytes.
        const size_t count = data[at] & kCountBits;
        const size_t end = at + 1 + kOffsetSize * count;
        if (end > size)
            break;
        Match(data + at + 1, count);
        at = end;
        --recordsLeft;
    }
    return at;
}

void CMatcher::Match(const uint8_t* offsets, size_t count) const
{
    // Without this, count - 1 would wrap around and roadAt would read far outside the record.
    if (count == 0)
        return;
    const auto roadAt = [offsets](size_t i) { return GraphBytes::At<uint32_t>(offsets + kOffsetSize * i); };
    // The given road ends the sequence in normal reading and begins it in inverse reading.
    const size_t given = m_bInverse ? 0 : count - 1;
    if (roadAt(given) != m_nRoad)
        return;
    const size_t first = m_bInverse ? 1 : 0;
    const size_t last = m_bInverse ? count : count - 1;
    for (size_t i = first; i < last; ++i)
        m_result.roadIds.push_back(MapReader::CRoadIdImpl::Create(m_iso, roadAt(i), m_lod));
    // For roads 10, 20, 30, normal reading by 30 appends 10, 20, empty; inverse reading by 10
    // appends 20, 30, empty.
    m_result.roadIds.push_back(MapReader::CRoadIdImpl::CreateEmpty());
    m_result.maxSequenceLength = std::max(m_result.maxSequenceLength, static_cast<int32_t>(count - 1));
}
}  // namespace ProhibitedManeuverBytes
