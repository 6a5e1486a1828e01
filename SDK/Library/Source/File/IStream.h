#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <type_traits>
#include <utility>

namespace Library
{
// A read cursor over bytes someone else owns. Numbers are read little-endian at the position, which moves past
// them; a read that would pass the end throws out_of_range and leaves the position where it was.
//
//   Library::IStream<unsigned char> stream(block.data(), block.size());
//   const uint16_t count = stream.Read<uint16_t>();
//   stream.Skip(4 * count);
template <class Byte>
class IStream
{
    static_assert(sizeof(Byte) == 1, "a stream runs over bytes");

public:
    // Names what was asked of the stream and where: "read of 4 bytes at offset 1 of a stream of 3 bytes".
    class out_of_range : public std::exception
    {
    public:
        // For a reader that finds its bytes inconsistent after reading them.
        out_of_range()
        {
            std::snprintf(m_szMessage, sizeof(m_szMessage), "%s", "truncated or malformed bytes in a stream");
        }
        out_of_range(const char* what, size_t offset, size_t size, size_t length)
        {
            std::snprintf(m_szMessage, sizeof(m_szMessage), "%s %zu bytes at offset %zu of a stream of %zu bytes", what,
                          size, offset, length);
        }
        const char* what() const noexcept override { return m_szMessage; }

    private:
        char m_szMessage[128];
    };

    IStream(const Byte* data, size_t length) : m_pData(data), m_nLength(data ? length : 0) {}

    size_t GetLength() const { return m_nLength; }
    size_t GetPosition() const { return m_nPosition; }
    size_t GetRemaining() const { return m_nLength - m_nPosition; }
    const Byte* GetData() const { return m_pData; }

    // A position past the end throws.
    void SetPosition(size_t position)
    {
        if (position > m_nLength)
        {
            throw out_of_range("move by", m_nPosition, position - m_nPosition, m_nLength);
        }
        m_nPosition = position;
    }

    void Skip(size_t count) { m_nPosition = Reserve(count, "skip of"); }

    // An integer or floating-point number of 1, 2, 4 or 8 bytes.
    template <class V>
    V Read()
    {
        static_assert(std::is_arithmetic_v<V> && (sizeof(V) == 1 || sizeof(V) == 2 || sizeof(V) == 4 || sizeof(V) == 8),
                      "numbers of 1, 2, 4 or 8 bytes");
        const size_t end = Reserve(sizeof(V));
        unsigned char bytes[sizeof(V)];
        std::memcpy(bytes, m_pData + m_nPosition, sizeof(V));
        if constexpr (std::endian::native == std::endian::big)
        {
            for (size_t i = 0; i < sizeof(V) / 2; ++i)
            {
                std::swap(bytes[i], bytes[sizeof(V) - 1 - i]);
            }
        }
        V value;
        std::memcpy(&value, bytes, sizeof(V));
        m_nPosition = end;
        return value;
    }

    void ReadBytes(void* destination, size_t count)
    {
        const size_t end = Reserve(count);
        if (count > 0)
        {
            std::memcpy(destination, m_pData + m_nPosition, count);
        }
        m_nPosition = end;
    }

private:
    // The position after count more bytes; throws when they are not there.
    size_t Reserve(size_t count, const char* what = "read of") const
    {
        if (count > GetRemaining())
        {
            throw out_of_range(what, m_nPosition, count, m_nLength);
        }
        return m_nPosition + count;
    }

    const Byte* m_pData;
    size_t m_nLength;
    size_t m_nPosition = 0;
};
}  // namespace Library
