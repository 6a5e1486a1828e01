#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/IStream.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <cstdint>

// The rectangle index of a road-level file, at the position that its level header gives (P). Little-endian,
// packed; bounds are four i32 (left, top, right, bottom, 1e-5 degree). A record that owns a list stores the
// list's position S and the list begins at S + 1; a list is the owner's count of records of one size.
//
//   P       LEVELINDEXHEADER  21 bytes: 1 byte, u32 number of COUNTRY entries at 1, 16 bytes
//   P + 22  COUNTRY entries   27 bytes: 3 bytes, u32 count at 3, u32 S at 7, bounds at 11
//           RECTGROUP         28 bytes: u32, u32 count at 4, u32 S at 8, bounds at 12
//           RECTBLOCK         36 bytes: u32 group word at 0, 2 × u32, u32 count at 12, u32 S at 16, bounds at 20
//           LEVEL0RECT        21 bytes: u8 type, u32 position at 1, bounds at 5
//                             29 bytes with united rectangles: u8 type, u32 position at 1, u32, u32 united
//                             value at 9, bounds at 13
//           RECTENTRY         20 bytes: u32 position, bounds at 4; 24 with united rectangles: bounds at 8
//
// Level 0 (".l2g"): the first COUNTRY, its RECTGROUP list, their RECTBLOCK lists, their LEVEL0RECT lists.
// Level 1 (".lv1"): every COUNTRY, their RECTGROUP lists, their RECTENTRY lists.
// Levels 2 and 3 (".lv0", ".lv9"): every COUNTRY and their RECTENTRY lists.
namespace MapReader::LevelIndex
{
using Stream = Library::IStream<unsigned char>;

struct Layout
{
    static constexpr uint32_t kHeadSize = 21;
    static constexpr uint32_t kCountCountriesAt = 1;
    static constexpr uint32_t kCountriesAt = 22;
    static constexpr uint32_t kCountrySize = 27;
    static constexpr uint32_t kGroupSize = 28;
    static constexpr uint32_t kBlockSize = 36;
    static constexpr uint32_t kLevel0RectSize = 21;
    static constexpr uint32_t kUnitedLevel0RectSize = 29;
    static constexpr uint32_t kEntrySize = 20;
    static constexpr uint32_t kUnitedEntrySize = 24;
};

// A COUNTRY, RECTGROUP or RECTBLOCK: a record that owns a list.
struct Node
{
    uint32_t m_dwCount = 0;
    uint32_t m_dwList = 0;  // as stored: the list begins one byte later
    Library::LONGRECT m_bounds;
    uint32_t m_dwGroupWord = 0xFFFFFFFFu;  // RECTBLOCK only
};

// Each reads one record at the stream's position; Stream::out_of_range when it does not lie wholly inside.
Node ReadCountry(Stream& stream);
Node ReadGroup(Stream& stream);
Node ReadBlock(Stream& stream);
// The selected rectangle of a level-0 record: its type byte, position and bounds, the united value (or, without
// united rectangles, the block's group word) as city name offset, no built-up area name.
MapRectangle ReadLevel0Rect(Stream& stream, bool united, uint32_t groupWord, const Library::CIso& iso);
// The selected rectangle of a level 1 to 3 record: position and bounds, no names.
MapRectangle ReadEntry(Stream& stream, bool united, const Library::CIso& iso);
}  // namespace MapReader::LevelIndex
