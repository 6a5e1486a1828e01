/*
 * Decodes a lane record's payload in one forward pass: the head byte, a block per lane, then the
 * optional connection sets. The head decides how many lanes follow and how wide each direction
 * entry is, so it has to be read first. Time periods stay as raw offsets for the caller to
 * resolve.
 */
#include "MapReader/Source/MapReader/Road/Internal/LaneRecord.h"

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

namespace MapReader::LanesInfo
{
namespace
{
using Stream = Library::IStream<unsigned char>;

constexpr uint32_t kNoEntriesBit = 0x80000000u;
constexpr uint16_t kAnotherEntryBit = 0x0001;

// Each entry says whether another follows, so the list returned holds at least one; an empty list
// in LaneRecord therefore means that the lane word had bit 31 set.
std::list<CVechDirInfo> ReadEntries(Stream& stream, bool hasTimePeriods)
{
    std::list<CVechDirInfo> entries;
    for (;;)
    {
        CVechDirInfo entry;
        entry.m_wEntry = stream.Read<uint16_t>();
        if (hasTimePeriods)
            entry.m_dwTimePeriod = stream.Read<uint16_t>();
        entries.push_back(entry);
        if ((entry.m_wEntry & kAnotherEntryBit) == 0)
            return entries;
    }
}

CConectedArray ReadConnectionSet(Stream& stream, const Library::CIso& iso)
{
    std::vector<CObjectId> roads(stream.Read<uint8_t>());
    for (CObjectId& road : roads)
        road = CRoadIdImpl::Create(iso, stream.Read<uint32_t>(), Lod::FromNew(0));
    std::vector<uint8_t> pairs(stream.Read<uint8_t>());
    stream.ReadBytes(pairs.data(), pairs.size());
    return CConectedArray(std::move(roads), std::move(pairs));
}
}  // namespace

LaneRecord ParseLaneRecord(const Library::CIso& iso, const uint8_t* payload, size_t length)
{
    Stream stream(payload, length);
    LaneRecord record;
    const uint8_t head = stream.Read<uint8_t>();
    record.hasTimePeriods = (head & 1) != 0;
    // A head of 0x07 means time periods and 3 lanes; seven bits allow at most 127, so the uint8_t
    // lane counter cannot wrap.
    const uint8_t lanes = head >> 1;
    record.connectivity.SetLanesCount(lanes);
    record.entries.resize(lanes);
    for (uint8_t lane = 0; lane < lanes; ++lane)
    {
        const uint32_t word = stream.Read<uint32_t>();
        record.connectivity.SetLane(lane, CLaneInfo(word & ~kNoEntriesBit));
        if ((word & kNoEntriesBit) == 0)
            record.entries[lane] = ReadEntries(stream, record.hasTimePeriods);
    }
    if (stream.GetRemaining() == 0)
        return record;
    const uint8_t sets = stream.Read<uint8_t>();
    for (uint8_t set = 0; set < sets; ++set)
        record.connectivity.AddConnectivity(ReadConnectionSet(stream, iso));
    return record;
}
}  // namespace MapReader::LanesInfo
