#pragma once

#include "MapReader/Source/MapReader/Map/MapHeaderError.h"
#include "MapReader/Source/MapReader/Map/Structures.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes at the start of a map's header source, little-endian:
//
//   0    376 bytes  MAPHEADER, starting with the magic "0MVM" (any other start: the scrambled form)
//   376  8 bytes    level chunk header "2VEL"; feature bit 0: the new attribute mask, bit 4: united rectangles
//   384  4 bytes    not read
//   388  4 bytes    only with feature bit 4; not read
//   388 or 392      road attribute mask, 64 bytes (new) or 32 bytes (old)
//
// The header bytes of an online map come from the map manager: the record as it stands (no magic), the mask
// always at 392.
namespace MapHeaderBytes
{
constexpr size_t kRecordSize = sizeof(MAPHEADER);
// Enough for every form; a source may be shorter as long as its form fits.
constexpr size_t kReadSize = 460;

enum class EForm
{
    File,
    Online,
};

struct TDecoded
{
    MAPHEADER record;
    uint8_t features = 0;
    std::vector<uint8_t> mask;  // 64 bytes in the new format, 32 in the old

    bool HasNewMask() const { return (features & 0x01) != 0; }
    bool HasUnitedRectangles() const { return (features & 0x10) != 0; }
};

// Fills out, or tells why the bytes are no header of the form.
EMapHeaderError Decode(const uint8_t* data, size_t size, EForm form, TDecoded& out);
}  // namespace MapHeaderBytes
