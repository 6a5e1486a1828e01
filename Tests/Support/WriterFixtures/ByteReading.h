/*
 * Takes integers and byte ranges out of written bytes at given offsets.
 */
#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <string>

// Little-endian reads for checking written bytes by hand.
namespace MorvaTest
{
inline uint32_t U32At(const MapWriter::Bytes& bytes, size_t at)
{
    // Each byte is widened before its shift, so a high top byte cannot run into a sign bit. Bytes
    // 1, 2, 0, 0 give 513.
    return uint32_t(bytes.at(at)) | uint32_t(bytes.at(at + 1)) << 8 | uint32_t(bytes.at(at + 2)) << 16 |
           uint32_t(bytes.at(at + 3)) << 24;
}

inline int32_t I32At(const MapWriter::Bytes& bytes, size_t at)
{
    return static_cast<int32_t>(U32At(bytes, at));
}

inline MapWriter::Bytes Slice(const MapWriter::Bytes& bytes, size_t at, size_t size)
{
    // The range must lie within bytes, as iterators are not checked the way at() is.
    return MapWriter::Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
}
}  // namespace MorvaTest
