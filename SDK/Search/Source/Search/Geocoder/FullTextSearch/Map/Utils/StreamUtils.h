#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

#include <cstdint>

namespace Library
{
class CFile;
}  // namespace Library

// Reading a search pack's file: a seek counted from the start and reads that report whether every byte came.
namespace Search::StreamUtils
{
// False for a position the file's seek refuses or that a 32-bit signed seek cannot express.
bool seekBinary(Library::CFile* file, uint32_t pos);
// Exactly size bytes at the calling thread's position; false after a failed, pending or short read, whose bytes
// are not to be used.
bool readBinary(Library::CFile* file, void* destination, uint32_t size);
// A little-endian integer at the calling thread's position; false, value unchanged, when it cannot be read whole.
template <class T> bool readValue(Library::CFile* file, T& value)
{
    uint8_t bytes[sizeof(T)];
    if (!readBinary(file, bytes, sizeof(T)))
        return false;
    value = LoadLittleEndian<T>(bytes);
    return true;
}
}  // namespace Search::StreamUtils
