/*
 * Decodes a block of level 1 to 3 records into RoadRecord values. The block function reads the
 * head, then calls the record reader once per counted record on one shared stream. No record
 * stores its byte length, so the next one starts where the last read stopped, and fields must be
 * consumed in stored order.
 */
#include "MapReader/Source/MapReader/Road/Level123RoadRecord.h"

#include "MapReader/Source/MapReader/Road/Internal/BlockHead.h"
#include "MapReader/Source/MapReader/Road/Internal/PointRun.h"

namespace MapReader::RoadReader
{
namespace
{
constexpr size_t kBlockHeadLength = 24;
// One point and no deltas, without united rectangles: 1 + 4 + 2 + 8 = 15 bytes. United rectangles
// make it 19.
constexpr size_t kSmallestRecord = 15;
constexpr uint16_t kPointCountBits = 0x7FFF;
constexpr uint16_t kNarrowDeltasBit = 0x8000;

RoadRecord ReadRecord(ByteStream& stream, const Level123Context& context, int32_t offset)
{
    RoadRecord road;
    road.m_nOffset = offset;
    stream.Skip(1);
    if (context.m_bUnitedRectangles)
    {
        road.m_sideData.m_arrEntries[RoadFerryOffsets::FirstStreetName] = stream.Read<uint32_t>();
        road.m_sideData.m_arrEntries[RoadFerryOffsets::FirstFurtherName] = stream.Read<uint32_t>();
    }
    else
    {
        road.m_nComplexOffset = stream.Read<uint32_t>();
    }
    road.m_sideData.m_bLoaded = true;

    const auto header = stream.Read<uint16_t>();
    // A header of 0x8003 gives 3 points with the narrow bit set: the first point, then 2 delta
    // pairs of 2 bytes each.
    const uint32_t count = header & kPointCountBits;
    // Must come before count - 1, which is unsigned and would wrap to 4294967295 for a count of 0.
    RequirePoints(count);
    road.m_geometry.push_back(ReadPoint<int32_t>(stream));
    if ((header & kNarrowDeltasBit) != 0)
    {
        ReadDeltas<int8_t>(stream, count - 1, road.m_geometry);
    }
    else
    {
        ReadDeltas<int16_t>(stream, count - 1, road.m_geometry);
    }
    // The record stores no rectangle, so it is derived once all points are in.
    road.m_rect = BoundsOf(road.m_geometry);

    road.m_attributes.SetMask(&context.m_mask);
    road.m_attributes.SetAttributeValue(RoadClass, context.m_elementType);
    road.m_elementType = context.m_elementType;
    return road;
}
}  // namespace

std::vector<RoadRecord> ReadLevel123Block(const unsigned char* data, size_t length, int32_t blockStart,
                                          const Level123Context& context)
{
    ByteStream stream(data, length);
    const BlockHead head = ReadBlockHead(stream, kBlockHeadLength, blockStart, /*signedPosition=*/true);

    std::vector<RoadRecord> roads;
    roads.reserve(PlausibleRecordCount(stream, head.m_nCount, kSmallestRecord));
    for (uint32_t i = 0; i < head.m_nCount; ++i)
    {
        // Taken before the read moves the stream. With blockStart 1000, a record at block position
        // 24 gets offset 1024.
        const auto offset = static_cast<int32_t>(static_cast<uint32_t>(blockStart) + stream.GetPosition());
        roads.push_back(ReadRecord(stream, context, offset));
    }
    return roads;
}
}  // namespace MapReader::RoadReader
