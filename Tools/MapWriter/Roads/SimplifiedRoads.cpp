/*
 * Serialises two kinds of road block, each a fixed-length head followed by variable-length
 * records. The block encoders write the head first, then append record after record through a
 * shared geometry step. Optional overrides replace a count or the first record position in the
 * output without changing the points written.
 */
#include "MapWriter/Roads/SimplifiedRoads.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kCountAt = 4;
constexpr size_t kFirstRecordAt = 16;
constexpr uint16_t kNarrowDeltasBit = 0x8000;

Bytes EncodeHead(const SimplifiedBlockHead& head, size_t headLength, size_t recordCount)
{
    // Zero-filled, so bytes outside the two fields written below stay 0.
    Bytes out(headLength, 0);
    PutLittleEndian(out, kCountAt, head.count.value_or(static_cast<uint32_t>(recordCount)));
    // A block at 1000 with a 24-byte head gives 1024, a file position and not one within the
    // block.
    PutLittleEndian(
        out, kFirstRecordAt,
        head.firstRecordPosition.value_or(static_cast<uint32_t>(head.blockStart) + static_cast<uint32_t>(headLength)));
    return out;
}

// The first point absolute, then the rest as store says.
void AppendGeometry(Bytes& out, const std::vector<RoadPoint>& points, EPointStore store)
{
    // Checked first because front() and begin() + 1 below need a point.
    if (points.empty())
        throw std::invalid_argument("a road record stores at least one point");
    AppendPoint(out, points.front());
    AppendPoints(out, std::vector<RoadPoint>(points.begin() + 1, points.end()), points.front(), store);
}

void AppendLevel123Road(Bytes& out, const Level123Road& road, bool unitedRectangles)
{
    out.push_back(0);
    if (unitedRectangles)
    {
        AppendLittleEndian(out, road.nameEntry);
        AppendLittleEndian(out, road.secondNameEntry);
    }
    else
        AppendLittleEndian(out, road.complexOffset);
    // The limit applies only to the true count; with an override the points are written whatever
    // their number.
    if (!road.pointCount && road.points.size() > Level123RoadLayout::kMaxPoints)
        throw std::invalid_argument("level 1 to 3 road: more points than its count holds");
    const uint16_t count = road.pointCount.value_or(static_cast<uint16_t>(road.points.size()));
    // Three points with narrow deltas give 0x8003; the flag must agree with the store passed
    // below, since it tells the delta width.
    AppendLittleEndian(out, static_cast<uint16_t>(count | (road.narrowDeltas ? kNarrowDeltasBit : 0)));
    AppendGeometry(out, road.points, road.narrowDeltas ? EPointStore::Delta8 : EPointStore::Delta16);
}

void AppendRailway(Bytes& out, const Railway& railway)
{
    for (const int32_t edge : {railway.left, railway.top, railway.right, railway.bottom})
        AppendLittleEndian(out, edge);
    AppendLittleEndian(out, railway.pointCount.value_or(static_cast<uint16_t>(railway.points.size())));
    AppendGeometry(out, railway.points, EPointStore::Delta16);
    out.push_back(railway.zFirst);
    out.push_back(railway.zLast);
}
}  // namespace

Bytes EncodeLevel123Block(const Level123Block& block)
{
    Bytes out = EncodeHead(block.head, kLevel123HeadLength, block.roads.size());
    for (const Level123Road& road : block.roads)
        AppendLevel123Road(out, road, block.unitedRectangles);
    return out;
}

Bytes EncodeRailwayBlock(const RailwayBlock& block)
{
    Bytes out = EncodeHead(block.head, kRailwayHeadLength, block.railways.size());
    for (const Railway& railway : block.railways)
        AppendRailway(out, railway);
    return out;
}

// Encodes the records into a scratch buffer, so the positions come from the same code that writes
// the block, and a road that cannot be encoded throws here too. A united road of three points with
// narrow deltas takes 1 + 8 + 2 + 8 + 4 = 23 bytes, so the next starts at 24 + 23 = 47.
std::vector<size_t> Level123RecordPositions(const Level123Block& block)
{
    std::vector<size_t> positions;
    Bytes records;
    for (const Level123Road& road : block.roads)
    {
        positions.push_back(kLevel123HeadLength + records.size());
        AppendLevel123Road(records, road, block.unitedRectangles);
    }
    return positions;
}
}  // namespace MapWriter
