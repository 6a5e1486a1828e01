/*
 * Decodes the packed records of a level's rectangle index, each from a stream that stands at the
 * record's first byte. Record cuts one record out of the shared stream and moves that stream past
 * it, so readers called in a row walk a list and may leave fields unread. The readers of list
 * owners share ReadOwner, because count, list position and bounds follow one another in each of
 * them and only the starting offset differs. The rectangle readers build on SelectedRectangle,
 * which fills in what both layouts have in common.
 */
#include "MapReader/Source/MapReader/Tree/Internal/LevelIndexRecords.h"

namespace MapReader::LevelIndex
{
namespace
{
Library::LONGRECT ReadBounds(Stream& stream)
{
    const auto left = stream.Read<int32_t>();
    const auto top = stream.Read<int32_t>();
    const auto right = stream.Read<int32_t>();
    const auto bottom = stream.Read<int32_t>();
    return Library::LONGRECT(left, top, right, bottom);
}

// The next record of size bytes, checked whole before any field is read.
Stream Record(Stream& stream, uint32_t size)
{
    const size_t at = stream.GetPosition();
    stream.Skip(size);
    return Stream(stream.GetData() + at, size);
}

Node ReadOwner(Stream& stream, uint32_t size, uint32_t countAt)
{
    Stream record = Record(stream, size);
    Node node;
    // One offset is enough for all owners: with countAt 3, the count is at 3, the list position at
    // 7 and the bounds at 11 to 26, which ends the 27-byte record.
    record.SetPosition(countAt);
    node.m_dwCount = record.Read<uint32_t>();
    node.m_dwList = record.Read<uint32_t>();
    node.m_bounds = ReadBounds(record);
    return node;
}

MapRectangle SelectedRectangle(const Library::CIso& iso, uint32_t position, const Library::LONGRECT& bounds)
{
    MapRectangle rectangle;
    rectangle.m_iso = iso;
    rectangle.m_dwOffset = position;
    rectangle.m_rect = bounds;
    rectangle.m_tileIso = iso;
    rectangle.m_nCityNameOffset = -1;
    rectangle.m_nBuiltUpAreaNameOffset = -1;
    return rectangle;
}
}  // namespace

Node ReadCountry(Stream& stream)
{
    return ReadOwner(stream, Layout::kCountrySize, 3);
}

Node ReadGroup(Stream& stream)
{
    return ReadOwner(stream, Layout::kGroupSize, 4);
}

Node ReadBlock(Stream& stream)
{
    // A second view of the same bytes, made before ReadOwner moves stream past the record. It is
    // read only after ReadOwner has found the whole block inside the stream.
    Stream groupWord(stream.GetData() + stream.GetPosition(), stream.GetRemaining());
    Node node = ReadOwner(stream, Layout::kBlockSize, 12);
    node.m_dwGroupWord = groupWord.Read<uint32_t>();
    return node;
}

MapRectangle ReadLevel0Rect(Stream& stream, bool united, uint32_t groupWord, const Library::CIso& iso)
{
    Stream record = Record(stream, united ? Layout::kUnitedLevel0RectSize : Layout::kLevel0RectSize);
    const auto type = record.Read<uint8_t>();
    const auto position = record.Read<uint32_t>();
    uint32_t group = groupWord;
    if (united)
    {
        // Type and position end at byte 5; skipping 4 puts the united value at 9 and the bounds at
        // 13, and 13 + 16 gives the 29 bytes.
        record.Skip(sizeof(uint32_t));
        group = record.Read<uint32_t>();
    }
    MapRectangle rectangle = SelectedRectangle(iso, position, ReadBounds(record));
    rectangle.m_byTimeZoneFlag = type;
    // Replaces the -1 set by SelectedRectangle. A group word of 0xFFFFFFFF turns into -1 again.
    rectangle.m_nCityNameOffset = static_cast<int32_t>(group);
    return rectangle;
}

MapRectangle ReadEntry(Stream& stream, bool united, const Library::CIso& iso)
{
    Stream record = Record(stream, united ? Layout::kUnitedEntrySize : Layout::kEntrySize);
    const auto position = record.Read<uint32_t>();
    if (united)
        record.Skip(sizeof(uint32_t));
    return SelectedRectangle(iso, position, ReadBounds(record));
}
}  // namespace MapReader::LevelIndex
