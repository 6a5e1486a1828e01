/*
 * Forwards reads for the map objects to ReadExactly unchanged, handing over the caller's share of
 * the file.
 */
#include "MapReader/Source/MapReader/MapObjects/ReadObjectBytes.h"

#include "MapReader/Source/MapReader/Map/ReadExactly.h"

namespace MapReader
{
Library::CFuture<std::vector<uint8_t>> ReadObjectBytes(std::shared_ptr<Library::CFile> file, uint32_t offset,
                                                       uint32_t size)
{
    return ReadExactly(std::move(file), offset, size);
}
}  // namespace MapReader
