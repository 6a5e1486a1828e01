#include "MapWriter/Objects/AddressPoints.h"

namespace MapWriter
{
Bytes EncodeAddressPointBlock(const AddressPointBlock& block)
{
    Bytes out;
    AppendLittleEndian(out, block.recordCount.value_or(static_cast<uint16_t>(block.points.size())));
    for (const AddressPoint& point : block.points)
    {
        AppendLittleEndian(out, point.entry.x);
        AppendLittleEndian(out, point.entry.y);
        AppendLittleEndian(out, point.nameOffset);
        AppendLittleEndian(out, point.dx);
        AppendLittleEndian(out, point.dy);
    }
    return out;
}

WrittenAddressPointFile EncodeAddressPointFile(const AddressPointFile& file)
{
    WrittenAddressPointFile written;
    for (const AddressPointBlock& block : file.blocks)
    {
        written.blockPositions.push_back(static_cast<uint32_t>(written.content.size()));
        AppendBytes(written.content, EncodeAddressPointBlock(block));
    }
    if (file.truncateTo && *file.truncateTo < written.content.size())
        written.content.resize(*file.truncateTo);
    return written;
}

Bytes EncodeAddressPointSection(const AddressPointSection& section, uint32_t position)
{
    Bytes out;
    AppendLittleEndian(out, uint32_t{0});
    AppendLittleEndian(out, section.blockCount.value_or(static_cast<uint32_t>(section.blockPositions.size())));
    AppendLittleEndian(out, section.tablePosition.value_or(position + 12));
    for (const uint32_t block : section.blockPositions)
        AppendLittleEndian(out, block);
    return out;
}
}  // namespace MapWriter
