#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Library
{
class CIso;
struct LONGRECT;
}  // namespace Library

namespace MapReader
{
class Lod;

namespace IdBytes
{
// The numbers of the byte form: integers and enumerations, never bool, whose width would not show at the call.
template <class T>
concept Number = (std::is_integral_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;
// The unsigned type of a number's bits: the enumeration's underlying type or the integer, made unsigned.
template <class T>
using Bits = std::make_unsigned_t<
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type>;
}  // namespace IdBytes

// The byte form of an object id, as applications store it and hand it back: a kind byte (most kinds), then the
// kind's fields; numbers big-endian, each as wide as its type. No length, version or checksum: a kind is told by
// its kind byte and its length. The layout of each kind is written down beside its Serialize and its Read.
//
//   Library::CIso  4 bytes: subdivision number (0 without one), third, second, first character
//   Lod            1 byte:  the level limited to 3
//   LONGRECT       16 bytes: left, top, right, bottom
class CIdByteStream
{
public:
    CIdByteStream() = default;
    // The bytes an application hands back.
    explicit CIdByteStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }

    // Appends sizeof(T) bytes, most significant first.
    template <IdBytes::Number T> CIdByteStream& operator<<(T value)
    {
        const auto bits = static_cast<IdBytes::Bits<T>>(value);
        for (int shift = int(sizeof(T) - 1) * 8; shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<uint8_t>(bits >> shift));
        return *this;
    }
    CIdByteStream& operator<<(const Library::CIso& iso);
    CIdByteStream& operator<<(const Lod& lod);
    CIdByteStream& operator<<(const Library::LONGRECT& rect);

private:
    std::vector<uint8_t> m_bytes;
};

// Reads the fields of a byte form from bytes handed in from outside. A read past the end,
// a country code that names none, or a level above 3 fails the reader; later reads then do nothing, and the
// values they were given stay as they were. Nothing throws.
//
//   CIdByteReader in(bytes);
//   in >> lod >> iso >> offset;
//   if (in.Complete()) ...
class CIdByteReader
{
public:
    explicit CIdByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    template <IdBytes::Number T> CIdByteReader& operator>>(T& value)
    {
        uint8_t bytes[sizeof(T)];
        if (!Take(bytes))
            return *this;
        IdBytes::Bits<T> bits = 0;
        for (const uint8_t byte : bytes)
            bits = static_cast<IdBytes::Bits<T>>((bits << 8) | byte);
        value = static_cast<T>(bits);
        return *this;
    }
    CIdByteReader& operator>>(Library::CIso& iso);
    CIdByteReader& operator>>(Lod& lod);
    CIdByteReader& operator>>(Library::LONGRECT& rect);

    // Every read succeeded and every byte has been read: the bytes were exactly one byte form.
    bool Complete() const { return !m_bFailed && m_nRead == m_bytes.size(); }

private:
    bool Take(std::span<uint8_t> out);

    std::span<const uint8_t> m_bytes;
    size_t m_nRead = 0;
    bool m_bFailed = false;
};
}  // namespace MapReader
