#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The address points of a country map: sections in the ".ar2" file that name blocks of the ".anh" file.
// Little-endian, packed:
//
//   section   0 u32 0 (not read)   4 u32 block count   8 u32 file position of the block table, which follows at 12:
//             one u32 per block, its position in ".anh"
//   block     0 u16 record count, then the records
//   record    0 i32 entry point x, i32 y   8 u32 name offset   12 i8 dx, i8 dy from the entry point to the position
namespace MapWriter
{
struct AddressPoint
{
    Point entry;
    uint32_t nameOffset = 0xFFFFFFFF;
    int8_t dx = 0;
    int8_t dy = 0;
};

struct AddressPointBlock
{
    std::vector<AddressPoint> points;
    // Written instead of the true count.
    std::optional<uint16_t> recordCount;
};

// The ".anh" file: the blocks one after the other.
struct AddressPointFile
{
    std::vector<AddressPointBlock> blocks;
    // Cut to this size after writing, e.g. inside a block.
    std::optional<size_t> truncateTo;
};

struct WrittenAddressPointFile
{
    Bytes content;
    std::vector<uint32_t> blockPositions;  // by block, as written before any cut
};

struct AddressPointSection
{
    std::vector<uint32_t> blockPositions;
    // Written instead of the true values.
    std::optional<uint32_t> blockCount;
    std::optional<uint32_t> tablePosition;
};

Bytes EncodeAddressPointBlock(const AddressPointBlock& block);
WrittenAddressPointFile EncodeAddressPointFile(const AddressPointFile& file);
// The section as it lies at position in its file.
Bytes EncodeAddressPointSection(const AddressPointSection& section, uint32_t position);
}  // namespace MapWriter
