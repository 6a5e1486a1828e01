#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/Address.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

namespace MapReader::RoadAdresses
{
// The house-number ranges of the address record at offset of the address file, in file order, parsed on the reader
// pool. A failed or short read fails with Library::CFile::read_error, an empty record (logged) too, and
// an entry that runs past its record with Library::IStream out_of_range. The reads hold the file.
Library::CFuture<std::vector<CAddress>> ReadAddresses(const CObjectId& roadId, int32_t offset,
                                                      std::shared_ptr<Library::CFile> file, Library::IExecutor& pool);
}  // namespace MapReader::RoadAdresses
