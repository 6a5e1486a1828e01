#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/Exit.h"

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
// The reader of an exit block: the motorway exits of one map rectangle. Little-endian, packed:
//
//   block   0 (4) not read   4 u32 record count N   8 (4) not read
//          12 u32 file position of the first record (in the same file), N records of 17 bytes from there
//   record  0 i8 flags   1 u32 number text offset   5 u32 name text offset   9 i32 longitude   13 i32 latitude
//
// An exit's id is the position in the block of the byte after its record.
class ExitElement
{
public:
    // The exits of the block of length bytes at position that lie in box (edges included), in block order, made
    // with the services they read their names through; parsed on the services' reader pool. Fails with
    // Library::CFile::read_error when the read fails or the block is not whole.
    static Library::CFuture<std::vector<IExit::Ptr>> ReadElement(const MapServicesPtr& services,
                                                                 std::shared_ptr<Library::CFile> file, uint32_t length,
                                                                 uint32_t position, const Library::LONGRECT& box,
                                                                 const Library::CIso& iso);

    // The same over the block's bytes. Throws Library::CFile::read_error for a block shorter than its header or
    // whose records do not lie within it.
    static std::vector<IExit::Ptr> Parse(const MapServicesPtr& services, const std::vector<uint8_t>& block,
                                         uint32_t position, const Library::LONGRECT& box, const Library::CIso& iso);
};
}  // namespace MapReader
