#pragma once

#include <cstdint>
#include <cstring>

// Unaligned little-endian fields of the graph files.
namespace GraphBytes
{
template <class T>
T At(const uint8_t* data)
{
    T value;
    std::memcpy(&value, data, sizeof(T));
    return value;
}
}  // namespace GraphBytes
