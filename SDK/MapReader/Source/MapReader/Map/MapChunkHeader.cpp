/*
 * Accepts or rejects a chunk header by its tag and renders headers as text. The constructor
 * compares the tag and, on a mismatch, throws with the text that Print produces, the same form
 * that operator<< writes. Print escapes the tag and takes the version part from VersionText, which
 * falls back to the raw word when the version bytes fail its tests. Version and feature bytes thus
 * shape the text here but do not decide acceptance.
 */
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"

#include <cstring>
#include <ostream>
#include <sstream>

namespace MapReader
{
namespace
{
constexpr char kHexDigits[] = "0123456789abcdef";

bool IsPrintable(uint8_t byte)
{
    return byte >= 0x20 && byte <= 0x7E;
}

// Bytes 4 to 7 as one little-endian number.
uint32_t VersionWord(const CHUNK_HEADER& header)
{
    return static_cast<uint32_t>(header.m_nFeatures) | static_cast<uint32_t>(header.m_nMajorVersion) << 8 |
           static_cast<uint32_t>(header.m_nMinorVersion) << 16 | static_cast<uint32_t>(header.m_nVersionCheck) << 24;
}

std::string VersionText(const CHUNK_HEADER& header)
{
    const bool readable = IsPrintable(header.m_nMajorVersion) || IsPrintable(header.m_nMinorVersion);
    // The operands are promoted to int, so the cast is what wraps the sum to one byte. For '1' and
    // '0' it is 0x31 + 0x30 = 0x61.
    const bool checks = header.m_nVersionCheck == static_cast<uint8_t>(header.m_nMajorVersion + header.m_nMinorVersion);
    std::ostringstream text;
    if (!readable || !checks)
    {
        // Features 0x01, '1', '0' and a check byte of 0x00 print as 303101; leading zeros are
        // dropped.
        text << std::hex << VersionWord(header);
        return text.str();
    }
    text << static_cast<char>(header.m_nMajorVersion) << '.' << static_cast<char>(header.m_nMinorVersion);
    if (header.m_nFeatures == 0)
    {
        text << " - no feature bits";
        return text.str();
    }
    text << " - feature bits:";
    // Empty before the first bit and a comma afterwards, so features 0x11 print as 0,4.
    const char* separator = "";
    for (int bit = 0; bit < 8; ++bit)
    {
        if ((header.m_nFeatures >> bit) & 1)
        {
            text << separator << bit;
            separator = ",";
        }
    }
    return text.str();
}

void Print(std::ostream& stream, const CHUNK_HEADER& header, const char* typeName)
{
    stream << "[chunk_header=\"";
    // A damaged tag is often zeros: escaped, it survives in an exception's text.
    for (const char byte : header.m_tag)
    {
        // Plain char may be signed; without the cast a byte such as 0xFF could index the digit
        // table with a negative number.
        const auto value = static_cast<uint8_t>(byte);
        if (IsPrintable(value))
        {
            stream << byte;
        }
        else
        {
            stream << "\\x" << kHexDigits[value >> 4] << kHexDigits[value & 0x0F];
        }
    }
    stream << "\",v=0x" << VersionText(header) << ",type=" << typeName << ']';
}
}  // namespace

template <class Version>
ChunkHeader<Version>::ChunkHeader(const CHUNK_HEADER& header) : m_header(header)
{
    // Neither tag array ends in a zero, so the comparison goes by size and not as strings.
    if (std::memcmp(header.m_tag, Version::kTag, sizeof(header.m_tag)) != 0)
    {
        std::ostringstream message;
        message << "Chunk Header initialization failed ";
        Print(message, header, Version::kTypeName);
        throw chunk_header_error(message.str());
    }
}

template <class Version>
std::string ChunkHeader<Version>::VersionAsString() const
{
    return VersionText(m_header);
}

template <class Version>
std::ostream& operator<<(std::ostream& stream, const ChunkHeader<Version>& header)
{
    Print(stream, header.GetHeader(), Version::kTypeName);
    return stream;
}

// The template members are defined in this source file, so a further chunk kind needs its own
// class and operator instantiations here, or code that uses them does not link.
template class ChunkHeader<MapVersion::SDK_POI_1_0>;
template class ChunkHeader<MapVersion::v90x::LEVEL2>;
template std::ostream& operator<<(std::ostream&, const ChunkHeader<MapVersion::SDK_POI_1_0>&);
template std::ostream& operator<<(std::ostream&, const ChunkHeader<MapVersion::v90x::LEVEL2>&);
}  // namespace MapReader
