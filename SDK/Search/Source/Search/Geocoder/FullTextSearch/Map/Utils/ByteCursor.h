#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Search::StreamUtils
{
// The integer stored little-endian in the sizeof(T) bytes at bytes.
template <class T> T LoadLittleEndian(const uint8_t* bytes)
{
    static_assert(std::is_integral_v<T>);
    std::make_unsigned_t<T> value = 0;
    // One load on a little-endian machine rather than a shift per byte: every token record is read here.
    if constexpr (std::endian::native == std::endian::little)
    {
        std::memcpy(&value, bytes, sizeof(T));
        return static_cast<T>(value);
    }
    for (size_t i = sizeof(T); i-- > 0;)
        value = static_cast<std::make_unsigned_t<T>>((value << 8) | bytes[i]);
    return static_cast<T>(value);
}

// Reads little-endian values from a range of bytes already in memory (a trie record, a block of token or entry
// records), never past the range's end: a read that does not fit fails and moves nothing.
//
//   StreamUtils::CByteCursor cursor(record.data(), record.data() + record.size());
//   uint32_t firstChild = 0;
//   if (!cursor.Read(firstChild)) return false;
class CByteCursor
{
public:
    CByteCursor(const uint8_t* begin, const uint8_t* end) : m_pPos(begin), m_pEnd(end) {}

    template <class T> bool Read(T& value)
    {
        if (Remaining() < sizeof(T))
            return false;
        value = LoadLittleEndian<T>(m_pPos);
        m_pPos += sizeof(T);
        return true;
    }
    // width bytes (1 to 4), zero-extended.
    bool ReadUnsigned(uint32_t& value, uint32_t width)
    {
        if (width == 0 || width > 4 || Remaining() < width)
            return false;
        value = 0;
        for (uint32_t i = width; i-- > 0;)
            value = (value << 8) | m_pPos[i];
        m_pPos += width;
        return true;
    }
    bool ReadBytes(void* destination, size_t size)
    {
        if (Remaining() < size)
            return false;
        std::memcpy(destination, m_pPos, size);
        m_pPos += size;
        return true;
    }
    bool Skip(size_t size)
    {
        if (Remaining() < size)
            return false;
        m_pPos += size;
        return true;
    }

    size_t Remaining() const { return static_cast<size_t>(m_pEnd - m_pPos); }
    const uint8_t* Position() const { return m_pPos; }

private:
    const uint8_t* m_pPos;
    const uint8_t* m_pEnd;
};
}  // namespace Search::StreamUtils
