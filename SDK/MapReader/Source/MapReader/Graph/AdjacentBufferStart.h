#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MapReader
{
// The request for one junction of the routing graph, which is also its key in the adjacency cache. The readers use
// the map, the two offsets, the level and the walkway switch; the other fields travel to the consumers and make
// cache entries distinct.
//
//   MapReader::CAdjacentBufferStart key;
//   key.m_iso = Library::CIso("deu");
//   key.m_nOffset = junctionOffset;
struct CAdjacentBufferStart
{
    CAdjacentBufferStart();

    // The offset a reader starts from: m_nOffset when positive, else m_nSecondaryOffset.
    int32_t StartOffset() const { return m_nOffset > 0 ? m_nOffset : m_nSecondaryOffset; }

    // All fields; the map by its packed code.
    bool operator==(const CAdjacentBufferStart& other) const;

    Library::CIso m_iso;
    int32_t m_nOffset = -1;  // of the junction record in the graph file of its level
    int32_t m_nSecondaryOffset = -1;
    CObjectId m_roadId;  // the road through which the junction is reached
    std::vector<CObjectId> m_vecExcludedRoads;
    bool m_bReserved = false;
    bool m_bIgnoreDirection = false;
    bool m_bIgnoreProhibited = false;
    bool m_bExcludeWalkways = true;  // drop walkways of OpenStreetMap-based maps on level 0
    uint8_t m_nGraphLevel = 0;       // 0 to 4
    int32_t m_nDirectionFilter = 1;
};
}  // namespace MapReader

// Folds the filter, level, road, both offsets and the packed code; the excluded roads and the flags are told apart
// by equality alone.
template <> struct std::hash<MapReader::CAdjacentBufferStart>
{
    size_t operator()(const MapReader::CAdjacentBufferStart& key) const;
};
