#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The bytes of a TrueType font as its checks read them.
namespace Renderer::TrueType
{
using Bytes = std::span<const unsigned char>;

// Big-endian numbers at an offset the caller has checked.
inline uint32_t U16(Bytes bytes, size_t at)
{
    return uint32_t{bytes[at]} << 8 | bytes[at + 1];
}
inline uint32_t U32(Bytes bytes, size_t at)
{
    return U16(bytes, at) << 16 | U16(bytes, at + 2);
}

inline bool Within(Bytes bytes, uint64_t offset, uint64_t length)
{
    return offset <= bytes.size() && length <= bytes.size() - offset;
}
}  // namespace Renderer::TrueType
