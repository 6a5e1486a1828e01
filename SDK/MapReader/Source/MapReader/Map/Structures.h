#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

namespace Library
{
class CFile;
}  // namespace Library

// Records of the map files, packed and little-endian as they stand on disk.
#pragma pack(push, 1)

// The map header record, at the start of a map's ".header" file (or of its ".l2g" file). Directly behind it
// stand the level chunk header "2VEL" and the road attribute mask (MapHeaderBytes.h).
struct MAPHEADER
{
    static constexpr uint32_t kMagic = 0x4D564D30;  // "0MVM" on disk
    static constexpr int32_t kInvalidPosition = INT32_MIN;

    uint32_t m_dwMagic = 0;
    uint32_t m_dwVersion = 0;      // copied into the ids of map tiles
    char m_szHeaderText[84] = {};  // NUL-terminated tokens separated by ";"
    char m_szDayLightText[256] = {};
    int32_t m_nX = 0;  // the map rectangle: west edge, south edge, width and height (1e-5 degree)
    int32_t m_nY = 0;
    int32_t m_nW = 0;
    int32_t m_nH = 0;
    uint32_t m_dwLevelHeaderOffset = 0;  // of the LEVELHEADER in every road-level file of the map
    int32_t m_nPositionX = kInvalidPosition;
    int32_t m_nPositionY = kInvalidPosition;
};
static_assert(sizeof(MAPHEADER) == 376);

// The header of a road-level file, at the map header's level header offset.
struct LEVELHEADER
{
    MapReader::CHUNK_HEADER m_chunkHeader;  // in the level-2 file "2VEL"; feature bit 1: time-dependent directions
    uint32_t m_dwTreePosition;  // where the level's rectangle tree starts
    uint8_t m_reserved[4];
};
static_assert(sizeof(LEVELHEADER) == 16);

// The header of an area file: bytes 8 to 47 of the file, describing its grid of area cells.
struct AREAFILEHEADER
{
    uint32_t areaColumns;
    uint32_t areaRows;
    int32_t areaCellWidth;
    int32_t areaCellHeight;
    uint8_t m_unused1[8];
    int32_t level9CellWidth;
    int32_t level9CellHeight;
    uint32_t cellTablePosition;
    uint8_t m_unused2[4];
};
static_assert(sizeof(AREAFILEHEADER) == 40);

// One record of a rectangle's element table: where the data of one element id lies in the rectangle's file.
struct RECTELEMENT
{
    static constexpr uint8_t kNoElement = 0xFF;

    uint8_t m_byId = kNoElement;  // ids 0 to 127; a record whose id is 128 or more is ignored
    uint8_t m_reserved[3] = {};
    uint32_t m_dwBegin = 0;
    uint32_t m_dwEnd = 0;  // exclusive
};
static_assert(sizeof(RECTELEMENT) == 12);

#pragma pack(pop)

// A structure header with the file it came from; holding it keeps that file open.
template <class Header>
struct HeaderWithFile
{
    std::shared_ptr<Library::CFile> file;
    Header header;
};

// The header of one rectangle of a road-level or area file, with its element slots. On disk, at the rectangle's
// header position, packed:
//
//   0  4 bytes  tag "TCER" (RECT as a little-endian u32)
//   4  u8       n, the number of element records (at most 128)
//   5  int32    position of the element table of n RECTELEMENT records
struct RectangleHandle
{
    static constexpr uint32_t kTag = 0x52454354;
    static constexpr uint32_t kSlots = 128;

    // Slot id is present when it holds id.
    bool IsPresent(uint8_t id) const { return id < kSlots && m_records[id].m_byId == id; }

    uint32_t m_dwMask = 0;  // bit id + 1 for every id 0 to 30 present
    bool m_bLoaded = false;
    uint32_t m_dwTag = 0;
    uint32_t m_dwHeaderOffset = 0;
    uint8_t m_byCount = 0;
    int32_t m_nTablePos = 0;
    std::array<RECTELEMENT, kSlots> m_records;  // after a read a slot without record is all 0xFF bytes
    std::shared_ptr<Library::CFile> m_pFile;
    Library::CIso m_iso;
};
