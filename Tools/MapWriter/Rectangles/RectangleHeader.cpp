/*
 * Encodes a rectangle's header and its element table separately, leaving it to the caller to place
 * the table where tablePosition says.
 */
#include "MapWriter/Rectangles/RectangleHeader.h"

#include <limits>
#include <stdexcept>

namespace MapWriter
{
Bytes EncodeRectangleHeader(const RectangleHeader& header)
{
    // A tag of another length would shift the count and the table position behind it.
    if (header.tag.size() != 4)
        throw std::invalid_argument("rectangle header: the tag \"" + header.tag + "\" is not 4 bytes long");
    // Checked even when a count is given, so the narrowing below cannot wrap 256 slots to 0.
    if (header.slots.size() > std::numeric_limits<uint8_t>::max())
        throw std::invalid_argument("rectangle header: more slots than a count byte holds");
    Bytes bytes(header.tag.begin(), header.tag.end());
    bytes.push_back(header.count.value_or(static_cast<uint8_t>(header.slots.size())));
    AppendLittleEndian<int32_t>(bytes, header.tablePosition);
    return bytes;
}

Bytes EncodeElementTable(const std::vector<ElementSlot>& slots)
{
    Bytes bytes;
    for (const ElementSlot& slot : slots)
    {
        bytes.push_back(slot.id);
        bytes.insert(bytes.end(), slot.reserved.begin(), slot.reserved.end());
        AppendLittleEndian<uint32_t>(bytes, slot.begin);
        AppendLittleEndian<uint32_t>(bytes, slot.end);
    }
    return bytes;
}
}  // namespace MapWriter
