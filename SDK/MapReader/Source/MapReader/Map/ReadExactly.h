#pragma once

#include "Library/Source/Async/CFuture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
// size bytes at offset of file, or a failure with Library::CFile::read_error naming the map, the file and the range
// (MapFileErrors.h), before any buffer is sized, when the range does not lie inside the file, and when the read
// fails or brings fewer; size 0 reads nothing. The request holds the file until the read has ended.
Library::CFuture<std::vector<uint8_t>> ReadExactly(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                   uint32_t size);
// The same into a buffer lent by the caller, grown to twice size when it is shorter than size; the future gives it
// back with the bytes read at its start.
Library::CFuture<std::vector<uint8_t>> ReadExactlyInto(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size, std::vector<uint8_t> buffer);
}  // namespace MapReader
