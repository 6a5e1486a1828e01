/*
 * Encodes level-0 roads and ferries as variable-length records, and the blocks that hold them. The
 * road's attributes are packed into the record and also decide which fields follow, so
 * EncodeLevel0Record must test them in the order the fields are laid out. Level0RecordPositions
 * and EncodeLevel0Block both go through that method, which keeps the offsets and the written bytes
 * in step.
 */
#include "MapWriter/Roads/Level0Roads.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kBlockHeadLength = 20;
constexpr size_t kCountAt = 4;

// An attribute stored as 0 counts the same as a missing one.
bool Has(const Level0Road& road, int attribute)
{
    const auto found = road.attributes.find(attribute);
    return found != road.attributes.end() && found->second != 0;
}

// Coordinate 3 with z 2 gives 96 + 2 = 98. The shift drops the coordinate's top five bits, so only
// values that fit in 27 signed bits survive; the unsigned cast keeps the shift well defined for
// negative ones.
uint32_t PackedWord(int32_t coordinate, uint8_t z)
{
    return (static_cast<uint32_t>(coordinate) << 5) | (z & 31u);
}

void AppendPointCount(Bytes& out, const Level0Road& road, uint32_t count)
{
    if (Has(road, kFerryAttribute))
    {
        AppendLittleEndian(out, count);
        return;
    }
    const bool wide = Has(road, kWidePointCountAttribute);
    // A given pointCount skips the limit and is cut to the field's width, so 256 in the narrow
    // field is stored as 0.
    if (!road.pointCount && count > (wide ? Level0RoadLayout::kMaxPointCount : Level0RoadLayout::kMaxNarrowPointCount))
        throw std::invalid_argument("level-0 road: more points than its count holds");
    if (wide)
        AppendLittleEndian(out, static_cast<uint16_t>(count));
    else
        AppendLittleEndian(out, static_cast<uint8_t>(count));
}

// The ferry test comes first, so the delta attribute has no effect on a ferry. A road without a
// stored count uses 8-bit deltas even with the wide-deltas attribute.
EPointStore StoreOf(const Level0Road& road, bool countStored)
{
    if (Has(road, kFerryAttribute))
        return EPointStore::Absolute32;
    return countStored && Has(road, kWideDeltasAttribute) ? EPointStore::Delta16 : EPointStore::Delta8;
}
}  // namespace

Bytes EncodeGraphNode(RoadPoint point, uint8_t z)
{
    Bytes node;
    AppendLittleEndian(node, point.x);
    AppendLittleEndian(node, PackedWord(point.y, z));
    return node;
}

Bytes EncodeLevel0Record(const Level0Road& road, bool unitedRectangles, const AttributePositions& positions)
{
    // The count stored below is one less than the number of points, and would wrap around for an
    // empty list.
    if (unitedRectangles && road.points.empty())
    {
        throw std::invalid_argument("a united level-0 record stores at least one point after the first");
    }
    Bytes out;
    const AttributeWords words = PackAttributes(positions, road.attributes);
    for (const uint32_t value :
         {road.complexOffset, words.word0, words.word1, road.fromPointOffset, road.toPointOffset})
        AppendLittleEndian(out, value);

    // United records store a count in every case; otherwise it is left out only when the to-point
    // offset is set and the optional-count attribute is on.
    const bool countStored = unitedRectangles || road.toPointOffset == 0 || !Has(road, kOptionalPointCountAttribute);
    const auto stored = static_cast<uint32_t>(road.points.size());
    if (countStored)
        AppendPointCount(out, road, road.pointCount.value_or(unitedRectangles ? stored - 1 : stored));
    if (unitedRectangles)
    {
        AppendLittleEndian(out, PackedWord(road.first.x, road.zFirst));
        AppendLittleEndian(out, PackedWord(road.first.y, road.zLast));
    }
    // Half a byte per point, rounded up: 3 points take 2 bytes.
    if (Has(road, kPointFlagsAttribute))
        out.insert(out.end(), (stored + 1) / 2, 0);
    AppendPoints(out, road.points, road.first, StoreOf(road, countStored));
    if (!Has(road, kFerryAttribute))
    {
        if (Has(road, kAddressOffsetAttribute))
            AppendLittleEndian(out, road.addressOffset);
        if (Has(road, kSpeedProfileAttribute))
            for (const uint32_t profile : road.speedProfiles)
                AppendLittleEndian(out, profile);
    }
    return out;
}

// Encodes each record just to measure it, so it throws for the same roads as the block encoder.
// The first record starts at 20, behind the head.
std::vector<size_t> Level0RecordPositions(const Level0Block& block)
{
    std::vector<size_t> positions;
    size_t at = kBlockHeadLength;
    for (const Level0Road& road : block.roads)
    {
        positions.push_back(at);
        at += EncodeLevel0Record(road, block.unitedRectangles, block.positions).size();
    }
    return positions;
}

Bytes EncodeLevel0Block(const Level0Block& block)
{
    Bytes out(kBlockHeadLength, 0);
    PutLittleEndian(out, kCountAt, block.count.value_or(static_cast<uint32_t>(block.roads.size())));
    for (const Level0Road& road : block.roads)
        AppendBytes(out, EncodeLevel0Record(road, block.unitedRectangles, block.positions));
    return out;
}
}  // namespace MapWriter
