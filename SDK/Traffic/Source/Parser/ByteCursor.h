#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Traffic
{
// Reads little-endian fields and LEB128 numbers from a byte range and never past its end: a field that does not
// fit fails and leaves the position where it was.
class CByteCursor
{
public:
    CByteCursor(const uint8_t* begin, const uint8_t* end) : m_pPos(begin), m_pEnd(end) {}

    size_t Left() const { return static_cast<size_t>(m_pEnd - m_pPos); }
    bool AtEnd() const { return m_pPos == m_pEnd; }
    const uint8_t* Position() const { return m_pPos; }

    template <class T> bool Read(T& value)
    {
        static_assert(std::is_integral_v<T>);
        if (Left() < sizeof(T))
            return false;
        std::make_unsigned_t<T> raw = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            raw |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(m_pPos[i]) << (8 * i));
        value = static_cast<T>(raw);
        m_pPos += sizeof(T);
        return true;
    }
    bool ReadBytes(size_t count, const uint8_t*& bytes)
    {
        if (Left() < count)
            return false;
        bytes = m_pPos;
        m_pPos += count;
        return true;
    }
    bool Skip(size_t count)
    {
        const uint8_t* ignored = nullptr;
        return ReadBytes(count, ignored);
    }
    void SkipToEnd() { m_pPos = m_pEnd; }

    // At most five bytes, 32 bits: a longer number fails, as does one cut off by the end.
    bool ReadUnsignedLeb(uint32_t& value)
    {
        uint32_t result = 0;
        for (size_t i = 0; i < kMaxLebBytes && i < Left(); ++i)
        {
            const uint8_t byte = m_pPos[i];
            result |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0)
            {
                m_pPos += i + 1;
                value = result;
                return true;
            }
        }
        return false;
    }
    // Sign-extended from the last byte's bit 6 when fewer than 32 bits were read.
    bool ReadSignedLeb(int32_t& value)
    {
        const uint8_t* start = m_pPos;
        uint32_t raw = 0;
        if (!ReadUnsignedLeb(raw))
            return false;
        const size_t bits = 7 * static_cast<size_t>(m_pPos - start);
        if (bits < 32 && (m_pPos[-1] & 0x40) != 0)
            raw |= ~uint32_t{0} << bits;
        value = static_cast<int32_t>(raw);
        return true;
    }

private:
    static constexpr size_t kMaxLebBytes = 5;

    const uint8_t* m_pPos;
    const uint8_t* m_pEnd;
};
}  // namespace Traffic
