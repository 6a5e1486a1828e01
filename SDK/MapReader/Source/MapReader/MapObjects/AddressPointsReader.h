#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPoint.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

namespace MapReader
{
// The readers of the address points of one map rectangle. Little-endian, packed:
//
//   section in ".ar2"    0 (4) not read   4 u32 block count   8 u32 file position of the block table, which lies
//                        inside the section: one u32 per block, its position in ".anh"
//   block in ".anh"      0 u16 record count (0 is invalid), then the records
//   record               0 i32 entry point x, i32 y   8 u32 name offset   12 i8 dx, i8 dy: position - entry point
namespace AddressPointsReader
{
// A block whose record count is 0.
class negative_size : public std::exception
{
};

// The points of a section whose bytes start at sectionOffset, read from the blocks of anhFile, blocks in table
// order and records in file order, made with the services they read their names through; the parsing runs on the
// services' reader pool. Fails with Library::CFile::read_error when the
// section cannot hold its table or a block read fails, comes short or lies outside the file, and with
// negative_size (logged at Error) for a block without records.
Library::CFuture<std::vector<IAddressPoint::Ptr>>
ReadAddressPoints(const MapServicesPtr& services, const std::vector<uint8_t>& section, int32_t sectionOffset,
                  std::shared_ptr<Library::CFile> anhFile, const Library::CIso& iso);
}  // namespace AddressPointsReader
}  // namespace MapReader
