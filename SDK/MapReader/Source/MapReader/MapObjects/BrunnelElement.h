#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/Brunnel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

namespace MapReader
{
// The reader of a brunnel block: the bridges and tunnels of one map rectangle. Little-endian, packed:
//
//   block   0 (4) not read   4 u32 record count N   8 (12) not read   20 N records back to back
//   record  0 i32 left, top, right, bottom: the brunnel's bounds (1e-5 degree)
//          16 u16 descriptor: bits 0-13 point count n (at least 1), bit 14 railway crossing, bit 15 a flag
//          18 i32 longitude, i32 latitude of the first point
//          26 n - 1 steps of i16 longitude, i16 latitude from the point before
//
// A brunnel's id is the file position of its record's byte 26.
class CBrunnelElement
{
public:
    // The brunnels of the block of length bytes at position whose bounds meet box, in block order; parsed on
    // pool. Fails with Library::CFile::read_error when the read fails or the block is not whole.
    static Library::CFuture<std::vector<IBrunnel::Ptr>> ReadElement(std::shared_ptr<Library::CFile> file,
                                                                    uint32_t length, uint32_t position,
                                                                    const Library::LONGRECT& box,
                                                                    const Library::CIso& iso, Library::IExecutor& pool);

    // The same over the block's bytes. Throws Library::CFile::read_error for a block shorter than its header, a
    // record without points and records that run past the block.
    static std::vector<IBrunnel::Ptr> Parse(const std::vector<uint8_t>& block, uint32_t position,
                                            const Library::LONGRECT& box, const Library::CIso& iso);
};
}  // namespace MapReader
