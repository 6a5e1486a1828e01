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
// size bytes at offset of a map file, for the map object readers: ReadExactly.
Library::CFuture<std::vector<uint8_t>> ReadObjectBytes(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size);
}  // namespace MapReader
