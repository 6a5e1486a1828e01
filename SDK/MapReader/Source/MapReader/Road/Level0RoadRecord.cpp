/*
 * Decodes level-0 road records, singly or a whole block in a row. ReadLevel0Road reads the fixed
 * head first, because its attribute words decide the width and presence of what follows. The
 * geometry is a start point from the record or the graph file, the stored points and, in some
 * records, an end point from the graph file. A record must be consumed to its last byte, since
 * ReadLevel0Block expects the next one where the previous one stopped.
 */
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"

#include "MapReader/Source/MapReader/Road/Internal/PointRun.h"
#include "MapReader/Source/MapReader/Road/Level0GraphNodes.h"

#include <stdexcept>

namespace MapReader::RoadReader
{
namespace
{
constexpr size_t kBlockHeadLength = 20;
constexpr size_t kCountAt = 4;
constexpr size_t kSmallestRecord = 5 * sizeof(uint32_t);

// How the record's attribute words say its fields are stored.
struct RecordLayout
{
    explicit RecordLayout(const CRoadFerryAttribute& attributes)
        : ferry(attributes._GetAttribute(Ferry) != 0),
          speedProfiles(attributes._GetAttribute(SpeedProfileFlag) != 0),
          widePointCount(attributes._GetAttribute(WidePointCount) != 0),
          optionalPointCount(attributes._GetAttribute(OptionalPointCount) != 0),
          widePointDeltas(attributes._GetAttribute(WidePointDeltas) != 0),
          pointFlags(attributes._GetAttribute(PointFlags) != 0),
          addressOffset(attributes._GetAttribute(AddressOffset) != 0)
    {
    }

    bool ferry;
    bool speedProfiles;
    bool widePointCount;
    bool optionalPointCount;
    bool widePointDeltas;
    bool pointFlags;
    bool addressOffset;
};

GraphNode ReadGraphNode(const Level0Context& context, uint32_t offset)
{
    // The logic_error sets a missing node apart from a short buffer: ReadWholeLevel0Record answers
    // out_of_range by reading more bytes, which would not help here.
    if (!context.m_pGraphNodes)
        throw std::logic_error("Could not read road geometry from graph: the map has no level-0 graph file (.g0)");
    const auto node = context.m_pGraphNodes->ReadNode(offset);
    if (!node)
        throw std::logic_error("Could not read road geometry from graph: "
                               + context.m_pGraphNodes->DescribeMissingNode(offset));
    return *node;
}

// Returned as 64 bits, so that adding one to a ferry count of 4294967295 does not wrap. The ferry
// test comes first, so the width flag has no effect on ferries.
uint64_t ReadPointCount(ByteStream& stream, const RecordLayout& layout)
{
    if (layout.ferry)
    {
        return stream.Read<uint32_t>();
    }
    return layout.widePointCount ? stream.Read<uint16_t>() : stream.Read<uint8_t>();
}

// The first point and both z-levels packed in one u64: x and y in bits 5-31 of the low and high words, the
// z-levels in their bits 0-4.
void ReadPackedFirstPoint(ByteStream& stream, RoadRecord& road)
{
    // Read as signed so that the shift keeps the sign. A low word of 1603 gives x 50 and z-level
    // 3, as 1603 = 50 * 32 + 3.
    const auto low = stream.Read<int32_t>();
    const auto high = stream.Read<int32_t>();
    road.m_geometry.emplace_back(low >> 5, high >> 5);
    road.m_byZFirst = static_cast<uint8_t>(low & 31);
    road.m_byZLast = static_cast<uint8_t>(high & 31);
}

void ReadPoints(ByteStream& stream, const RecordLayout& layout, bool wideDeltas, uint64_t count, RoadRecord& road)
{
    // Deltas build on the last point in the geometry, so the first point must have been added
    // before; ferry points are absolute.
    if (layout.ferry)
    {
        ReadAbsolutePoints(stream, count, road.m_geometry);
    }
    else if (wideDeltas)
    {
        ReadDeltas<int16_t>(stream, count, road.m_geometry);
    }
    else
    {
        ReadDeltas<int8_t>(stream, count, road.m_geometry);
    }
}

void ReadTrailer(ByteStream& stream, const RecordLayout& layout, RoadRecord& road)
{
    // A ferry record ends with its points, whatever its trailer flags say.
    if (layout.ferry)
    {
        return;
    }
    if (layout.addressOffset)
    {
        road.m_nAddressOffset = stream.Read<uint32_t>();
    }
    if (layout.speedProfiles)
    {
        // Profiles are stored plus one: 1 becomes 0, and 0 becomes -1.
        road.m_nSpeedProfileForward = static_cast<int32_t>(stream.Read<uint32_t>() - 1);
        road.m_nSpeedProfileBackward = static_cast<int32_t>(stream.Read<uint32_t>() - 1);
    }
}
}  // namespace

RoadRecord ReadLevel0Road(ByteStream& stream, const Level0Context& context, int32_t offset)
{
    RoadRecord road;
    road.m_nOffset = offset;
    road.m_byZLast = 0;
    road.m_nComplexOffset = stream.Read<uint32_t>();
    const auto word0 = stream.Read<uint32_t>();
    const auto word1 = stream.Read<uint32_t>();
    road.m_attributes.SetMask(&context.m_mask);
    road.m_attributes.SetAttribute2(word0, word1);
    road.m_nFromPointOffset = stream.Read<uint32_t>();
    road.m_nToPointOffset = stream.Read<uint32_t>();

    const RecordLayout layout(road.m_attributes);
    const bool united = context.m_bUnitedRectangles;
    const bool endFromGraph = !united && road.m_nToPointOffset != 0;
    // A road between two graph nodes may omit its count and then has no points between them.
    const bool countStored = !(endFromGraph && layout.optionalPointCount);
    const uint64_t count = countStored ? ReadPointCount(stream, layout) : 0;
    // With united rectangles the count leaves out one stored point: 3 means 4 stored, so 5 points
    // with the packed first one. Otherwise 3 stored points follow the start node, and the end node
    // makes 5; if the end offset is 0, the road ends at its last stored point.
    const uint64_t stored = count + (united ? 1 : 0);
    // The first point, those stored and the end from the graph in one allocation, sized by the bytes ahead.
    road.m_geometry.reserve(PlausibleRecordCount(stream, stored, 2 * sizeof(int8_t)) + 2);

    if (united)
    {
        ReadPackedFirstPoint(stream, road);
    }
    else
    {
        const GraphNode start = ReadGraphNode(context, road.m_nFromPointOffset);
        road.m_geometry.push_back(start.GetPosition());
        road.m_byZFirst = static_cast<uint8_t>(start.m_nRaw & 31);
    }
    if (layout.pointFlags)
    {
        // Half a byte per stored point, rounded up: 5 points take 3 bytes, which must be passed
        // over to reach the coordinates.
        stream.Skip(static_cast<size_t>((stored + 1) / 2));
    }
    ReadPoints(stream, layout, countStored && layout.widePointDeltas, stored, road);
    if (endFromGraph)
    {
        const GraphNode end = ReadGraphNode(context, road.m_nToPointOffset);
        road.m_geometry.push_back(end.GetPosition());
        road.m_byZLast = static_cast<uint8_t>(end.m_nRaw & 15);
    }
    // Taken after the end node is added, so that the rectangle covers it; the first point ensures
    // that the list is not empty.
    road.m_rect = BoundsOf(road.m_geometry);
    ReadTrailer(stream, layout, road);

    if (context.m_elementType != TElementType::None)
    {
        road.m_attributes.SetAttributeValue(RoadClass, context.m_elementType);
        road.m_elementType = context.m_elementType;
    }
    return road;
}

std::vector<RoadRecord> ReadLevel0Block(const unsigned char* data, size_t length, int32_t blockStart,
                                        const Level0Context& context)
{
    ByteStream stream(data, length);
    stream.SetPosition(kCountAt);
    const auto count = stream.Read<uint32_t>();
    stream.SetPosition(kBlockHeadLength);

    std::vector<RoadRecord> roads;
    roads.reserve(PlausibleRecordCount(stream, count, kSmallestRecord));
    for (uint32_t i = 0; i < count; ++i)
    {
        // The stream position becomes a level-file offset: with blockStart 4096 the first record,
        // at byte 20, gets 4116.
        const auto offset = static_cast<int32_t>(static_cast<uint32_t>(blockStart) + stream.GetPosition());
        roads.push_back(ReadLevel0Road(stream, context, offset));
    }
    return roads;
}
}  // namespace MapReader::RoadReader
