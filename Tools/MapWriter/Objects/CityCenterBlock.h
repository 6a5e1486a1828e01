#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstdint>
#include <optional>
#include <vector>

// A city-centre block (the labelled points of one map rectangle), little-endian, packed:
//
//   0  u8 group count, then the groups
//   group   0 u8 stored type of all its records   1 u16 record count, then the records
//   record  0 i32 x   4 i32 y (1e-5 degree)   8 i32 name offset, -1 for none
namespace MapWriter
{
struct CityCenter
{
    Point position;
    int32_t nameOffset = -1;
};

struct CityCenterGroup
{
    uint8_t storedType = 0;
    std::vector<CityCenter> centers;
    // Written instead of the number of centres.
    std::optional<uint16_t> recordCount;
};

Bytes EncodeCityCenterBlock(const std::vector<CityCenterGroup>& groups);

// The area file of level 0 or 9 of a map without united rectangles, which announces its one city-centre block:
// the block at 4, over the area header's fields, the header's u32 at 44 the position of the block's length word
// (u32), which follows at 48 unless lengthWordPosition puts it elsewhere (past the file, say). Throws
// std::invalid_argument for a block of more than 40 bytes, which would run into the word at 44.
Bytes EncodeAnnouncedCityCenterFile(const std::vector<CityCenterGroup>& groups,
                                    std::optional<uint32_t> lengthWordPosition = std::nullopt);
}  // namespace MapWriter
