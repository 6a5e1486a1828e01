/*
 * Decodes a level-0 railway block: the head gives the record count, and the records are then read
 * back to back from one stream, each leaving it at the start of the next.
 */
#include "MapReader/Source/MapReader/Road/RailwayRecord.h"

#include "MapReader/Source/MapReader/Road/Internal/BlockHead.h"
#include "MapReader/Source/MapReader/Road/Internal/PointRun.h"

namespace MapReader::RoadReader
{
namespace
{
constexpr size_t kBlockHeadLength = 20;
// A railway of one point: 16 bytes of rectangle, 2 of count, 8 of point and 2 of z-levels make 28.
constexpr size_t kSmallestRecord = 28;

RoadRecord ReadRecord(ByteStream& stream, TElementType::EType elementType, int32_t offset)
{
    RoadRecord road;
    road.m_nOffset = offset;
    road.m_rect.lLeft = stream.Read<int32_t>();
    road.m_rect.lTop = stream.Read<int32_t>();
    road.m_rect.lRight = stream.Read<int32_t>();
    road.m_rect.lBottom = stream.Read<int32_t>();
    const auto count = stream.Read<uint16_t>();
    // Rejects a count of 0 before the unsigned count - 1u below can wrap round to a huge number of
    // deltas.
    RequirePoints(count);
    road.m_geometry.push_back(ReadPoint<int32_t>(stream));
    ReadDeltas<int16_t>(stream, count - 1u, road.m_geometry);
    // The z-levels lie behind the deltas, so their place depends on the count: with 3 points they
    // are bytes 34 and 35 of the record.
    road.m_byZFirst = stream.Read<uint8_t>();
    road.m_byZLast = stream.Read<uint8_t>();
    road.m_elementType = elementType;
    return road;
}
}  // namespace

std::vector<RoadRecord> ReadRailwayBlock(const unsigned char* data, size_t length, int32_t blockStart,
                                         TElementType::EType elementType)
{
    ByteStream stream(data, length);
    const BlockHead head = ReadBlockHead(stream, kBlockHeadLength, blockStart, /*signedPosition=*/false);

    std::vector<RoadRecord> railways;
    railways.reserve(PlausibleRecordCount(stream, head.m_nCount, kSmallestRecord));
    for (uint32_t i = 0; i < head.m_nCount; ++i)
    {
        // Unlike the level 1 to 3 reader, this does not add blockStart: a record at block byte 20
        // has offset 20 wherever the block lies in the file.
        railways.push_back(ReadRecord(stream, elementType, static_cast<int32_t>(stream.GetPosition())));
    }
    return railways;
}
}  // namespace MapReader::RoadReader
