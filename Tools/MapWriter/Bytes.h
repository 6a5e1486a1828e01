#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// The byte buffers of the map writer and the little-endian stores that every format uses.
namespace MapWriter
{
using Bytes = std::vector<unsigned char>;

// Appends value's low sizeof(T) bytes, least significant first, to a Bytes or std::string buffer.
template <typename T, typename Buffer> void AppendLittleEndian(Buffer& out, T value)
{
    static_assert(std::is_integral_v<T>);
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<typename Buffer::value_type>(static_cast<uint8_t>(bits >> (8 * i))));
}

// Overwrites sizeof(T) bytes at offset at, which must lie inside out.
template <typename T> void PutLittleEndian(Bytes& out, size_t at, T value)
{
    static_assert(std::is_integral_v<T>);
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    for (size_t i = 0; i < sizeof(T); ++i)
        out.at(at + i) = static_cast<unsigned char>(bits >> (8 * i));
}

inline void AppendBytes(Bytes& out, const Bytes& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Writes bytes to path, replacing the file; throws std::runtime_error when it cannot.
void WriteFile(const std::string& path, const Bytes& bytes);
}  // namespace MapWriter
