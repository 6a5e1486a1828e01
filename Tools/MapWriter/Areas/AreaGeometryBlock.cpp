/*
 * Encodes the fans and rasters of one area rectangle into the byte layout given in the header.
 * EncodeAreaGeometryBlock writes the tag and the groups, AppendFanGroup the counts and points of
 * each fan group, and AppendPoint chooses a point's width by the block's format. Invalid input
 * throws, so no partial block is returned.
 */
#include "MapWriter/Areas/AreaGeometryBlock.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
void AppendPoint(Bytes& out, const AreaPoint& point, EAreaPointFormat format)
{
    if (format == EAreaPointFormat::Long)
    {
        if (point.reference)
        {
            // A reference takes 4 bytes where a vertex takes 8, and bit 31 tells them apart: index
            // 5 becomes 0x80000005. A vertex's x must therefore stay below 0x80000000.
            AppendLittleEndian<uint32_t>(out, 0x80000000u | point.y);
            return;
        }
        AppendLittleEndian<uint32_t>(out, point.x);
        AppendLittleEndian<uint32_t>(out, point.y);
        return;
    }
    // Here both kinds take 4 bytes, and the marker sits in x, so a vertex must not have 0xC000
    // there. Larger coordinates lose their high bits in the cast.
    AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(point.reference ? 0xC000u : point.x));
    AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(point.y));
}

void AppendFanGroup(Bytes& out, const AreaFanGroup& fans, EAreaPointFormat format)
{
    // An empty group counts as size 3, so that the extra point count below is 0 instead of
    // wrapping.
    const size_t size = fans.empty() ? 3 : fans.front().size();
    AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(fans.size()));
    AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(size - 3));
    for (const std::vector<AreaPoint>& fan : fans)
    {
        // This also stops a first fan of fewer than 3 points, whose size has already wrapped in
        // the subtraction above.
        if (fan.size() != size || size < 3)
            throw std::invalid_argument("area block: the fans of a group have one size of at least 3 points");
        for (const AreaPoint& point : fan)
            AppendPoint(out, point, format);
    }
}
}  // namespace

Bytes EncodeAreaGeometryBlock(const AreaGeometryBlock& block)
{
    if (block.groups.size() > AreaGeometryLayout::kMaxGroups)
        throw std::invalid_argument("area block: more geometry groups than its count of one byte holds");
    Bytes out;
    // The enum's values 0, 1 and 2 select the tag, so their order is part of the format: Short
    // gives 0x41525431.
    AppendLittleEndian<uint32_t>(out, 0x41525430u + static_cast<uint32_t>(block.format));
    out.push_back(static_cast<unsigned char>(block.groups.size()));
    for (const AreaGeometryGroup& group : block.groups)
    {
        // Built apart from the output because its length is written before it.
        Bytes payload;
        for (const AreaFanGroup& fans : group.fanGroups)
            AppendFanGroup(payload, fans, block.format);
        out.push_back(group.kindBit);
        AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(payload.size()));
        AppendBytes(out, payload);
    }
    // Rasters given with another format are ignored; in the raster format the count byte is
    // written even when it is 0.
    if (block.format != EAreaPointFormat::ShortWithRaster)
        return out;
    out.push_back(static_cast<unsigned char>(block.rasters.size()));
    for (const AreaRaster& raster : block.rasters)
    {
        out.push_back(raster.kindBit);
        for (const uint16_t row : raster.rows)
            AppendLittleEndian<uint16_t>(out, row);
    }
    return out;
}
}  // namespace MapWriter
