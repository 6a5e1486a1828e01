/*
 * Appends one rectangle to a file, working out all positions from the file's size before the first
 * byte is added. Header, table and data must then follow in just that order for the positions to
 * hold.
 */
#include "MapWriter/Rectangles/MapRectangle.h"

namespace MapWriter
{
PlacedRectangle AppendRectangle(Bytes& file, const MapRectangle& rectangle)
{
    PlacedRectangle placed;
    placed.headerPosition = static_cast<uint32_t>(file.size());
    const size_t tablePosition = file.size() + RectangleHeaderLayout::kHeaderSize;
    // With a file of 100 bytes and elements of 5 and 7 bytes, the table is at 109 and the data at
    // 133, giving slots 133 to 138 and 138 to 145.
    size_t dataPosition = tablePosition + RectangleHeaderLayout::kRecordSize * rectangle.elements.size();
    for (const RectangleElement& element : rectangle.elements)
    {
        ElementSlot slot;
        slot.id = element.id;
        slot.begin = element.begin.value_or(static_cast<uint32_t>(dataPosition));
        slot.end = element.end.value_or(static_cast<uint32_t>(dataPosition + element.data.size()));
        placed.slots.push_back(slot);
        // Moves on by the real data size, so an overridden slot does not shift the later ones.
        dataPosition += element.data.size();
    }

    RectangleHeader header;
    header.tag = rectangle.tag;
    header.count = rectangle.count;
    header.tablePosition = static_cast<int32_t>(tablePosition);
    header.slots = placed.slots;
    AppendBytes(file, EncodeRectangleHeader(header));
    AppendBytes(file, EncodeElementTable(placed.slots));
    for (const RectangleElement& element : rectangle.elements)
        AppendBytes(file, element.data);
    return placed;
}
}  // namespace MapWriter
