#pragma once

#include "Library/Source/Codes/CIsoTypeSerializer.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>

namespace Library
{
// Code of a country, a country map, a state or province map or a language: three characters (ASCII letters,
// kept in lower case, or digits) and an optional two-digit subdivision number. Six bytes: the three characters,
// the two subdivision digits or NUL, and a closing NUL, so the code reads as a C string of three or five
// characters. The empty code (all bytes zero) is what a lookup that finds nothing yields.
//
//   const Library::CIso usa("USA");           // "usa"
//   const Library::CIso region("deu05");      // "deu" with subdivision 5
//   Library::CIso("us");                       // throws std::invalid_argument "INVALID ISO 'us'"
class CIso
{
public:
    CIso() = default;
    // Throws std::invalid_argument "INVALID ISO '<at most the first five bytes of text>'", or
    // "INVALID ISO 'nullptr'" for a null text. Bytes after the fifth are not read.
    explicit CIso(const char* text);

    // The code that stands for a missing one: the empty code.
    static CIso GetInvalid() { return CIso(); }

    bool IsEmpty() const { return m_szCode[0] == 0; }
    const char* GetText() const { return m_szCode; }
    // Character 0 in bits 0-7, 1 in bits 8-15, 2 in bits 16-23, the subdivision number (0 without one) in
    // bits 24-31. Inline: maps are hashed and compared by it at every junction and road of a graph walk.
    uint32_t GetPacked() const
    {
        const uint32_t subdivision =
            m_szCode[3] == 0 ? 0u : uint32_t((m_szCode[3] - '0') * 10 + (m_szCode[4] - '0'));
        return uint32_t(uint8_t(m_szCode[0])) | uint32_t(uint8_t(m_szCode[1])) << 8 |
               uint32_t(uint8_t(m_szCode[2])) << 16 | subdivision << 24;
    }

    // All five bytes count, so "usa00" and "usa" differ although they pack alike.
    bool operator==(const CIso& other) const { return std::memcmp(m_szCode, other.m_szCode, sizeof(m_szCode)) == 0; }
    bool operator!=(const CIso& other) const { return !(*this == other); }
    // By the bytes of the text, so that codes order as they compare.
    bool operator<(const CIso& other) const;

private:
    char m_szCode[6] = {};
};

// "[iso=usa]", the form log lines name a map by.
std::ostream& operator<<(std::ostream& stream, const CIso& iso);
}  // namespace Library

template <> struct std::hash<Library::CIso>
{
    size_t operator()(const Library::CIso& iso) const noexcept { return iso.GetPacked(); }
};
