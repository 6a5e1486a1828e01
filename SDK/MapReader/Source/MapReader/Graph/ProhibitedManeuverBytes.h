#pragma once

#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/Lod.h"

#include "Library/Source/Codes/CIso.h"

#include <cstddef>
#include <cstdint>

// A block of prohibited manoeuvres in the level-0 graph file, little-endian, unaligned:
//
//   0  record count N  u8
//   1  N records: u8 road count C in bits 0-4 (bits 5-7 unused), then C u32 level-0 road offsets in driving order
//
// A record takes 1 + 4 x C bytes, at most 125.
namespace ProhibitedManeuverBytes
{
constexpr size_t kLongestRecord = 1 + 4 * 31;

// Collects the matching sequences of whole records into a result.
class CMatcher
{
public:
    CMatcher(uint32_t road, bool inverse, const Library::CIso& iso, const MapReader::Lod& lod,
             MapReader::ProhibitedManeuver& result)
        : m_nRoad(road), m_bInverse(inverse), m_iso(iso), m_lod(lod), m_result(result)
    {
    }

    // Takes whole records from data, at most recordsLeft of them, lowering recordsLeft by each; returns the bytes
    // they took. A record that does not end inside size bytes is left for the next part.
    size_t TakeRecords(const uint8_t* data, size_t size, size_t& recordsLeft) const;

private:
    void Match(const uint8_t* offsets, size_t count) const;

    uint32_t m_nRoad;
    bool m_bInverse;
    Library::CIso m_iso;
    MapReader::Lod m_lod;
    MapReader::ProhibitedManeuver& m_result;
};
}  // namespace ProhibitedManeuverBytes
