#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Map/Structures.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CFile;
}  // namespace Library

// A rectangle of a road level or an area grid that a rectangle reader selected, before its header is read.
struct AreaRectangle
{
    bool operator==(const AreaRectangle& other) const;

    Library::CIso m_iso;          // the map whose level or area file holds the rectangle
    int32_t m_nIndex = 0;         // given by the producing reader; 0 for road-level rectangles
    uint8_t m_byTimeZoneFlag = 0;  // bits 0-6: UTC offset in quarter hours + 48; bit 7: daylight saving
    uint32_t m_dwOffset = 0;      // of the rectangle's header; negative as int32: none
    Library::LONGRECT m_rect;

    // (flag & 127) x 15 - 720.
    int GetTimeZoneMinutes() const { return (m_byTimeZoneFlag & 127) * 15 - 720; }
    bool UsesDaylightSaving() const { return (m_byTimeZoneFlag >> 7) != 0; }
};

struct MapRectangle : AreaRectangle
{
    bool operator==(const MapRectangle& other) const;

    Library::CIso m_tileIso;  // the code that tiles of the rectangle carry; empty for area cells
    int32_t m_nCityNameOffset = 0;  // shared by the rectangle's roads, -1 for none
    int32_t m_nBuiltUpAreaNameOffset = 0;
};

// A selected rectangle with the header read for it.
struct MapRectangleHandle : MapRectangle
{
    RectangleHandle m_handle;
};

// One element slot of a rectangle, detached from its header; holding it keeps its file open.
struct RectangleRecord
{
    bool IsValid() const { return m_byId != RECTELEMENT::kNoElement; }

    uint8_t m_byId = RECTELEMENT::kNoElement;
    uint32_t m_dwBegin = 0;
    uint32_t m_dwEnd = 0;  // exclusive
    std::shared_ptr<Library::CFile> m_pFile;
    Library::CIso m_iso;  // of the map that owns the file
};

struct MapRectangleRecord : MapRectangle
{
    MapRectangleRecord() = default;
    // The slot of elementId (0 to 127) of the handle; an id outside gives an invalid record.
    MapRectangleRecord(const MapRectangleHandle& handle, int elementId);

    RectangleRecord m_record;
};
