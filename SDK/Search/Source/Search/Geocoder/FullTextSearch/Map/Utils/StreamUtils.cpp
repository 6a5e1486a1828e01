/*
 * Seeks in a file and reads exact byte counts, reporting failure as false.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/StreamUtils.h"

#include "Library/Source/File/CFile.h"

#include <cstdint>
#include <limits>

namespace Search::StreamUtils
{
bool seekBinary(Library::CFile* file, uint32_t pos)
{
    // The seek takes a signed offset, so larger positions are refused before the cast.
    if (file == nullptr || pos > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return false;
    return file->Seek(static_cast<int>(pos), Library::CFile::ESeekMode::Begin);
}

bool readBinary(Library::CFile* file, void* destination, uint32_t size)
{
    auto* bytes = static_cast<unsigned char*>(destination);
    while (size > 0)
    {
        unsigned int got = 0;
        // A read may return less than asked: 4 of 10 bytes leaves 6 for the next round. Zero bytes
        // must fail, or the loop would not end.
        if (file == nullptr || !file->Read(bytes, size, &got).IsSuccess() || got == 0 || got > size)
            return false;
        bytes += got;
        size -= got;
    }
    return true;
}
}  // namespace Search::StreamUtils
