#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace MapReader
{
// The 8 bytes that open a block of map data: what kind of data follows, in which version, with which optional
// features. Copied straight from the file.
struct CHUNK_HEADER
{
    char m_tag[4];              // compared byte for byte
    uint8_t m_nFeatures;        // bit i announces optional feature i
    uint8_t m_nMajorVersion;    // a character, '1'
    uint8_t m_nMinorVersion;    // a character, '0'
    uint8_t m_nVersionCheck;    // (major + minor) mod 256
};
static_assert(sizeof(CHUNK_HEADER) == 8, "the record on disk");

// A chunk header that does not carry the tag its reader expects. The message is "Chunk Header initialization
// failed " followed by the header's printed form.
class chunk_header_error : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The kinds of chunks, each with the tag bytes it carries on disk and the type name printed for it.
namespace MapVersion
{
// The current POI tree file.
struct SDK_POI_1_0
{
    static constexpr char kTag[4] = {'P', 'O', 'I', 'R'};
    static constexpr const char* kTypeName = "vSDK";
};

namespace v90x
{
// The most detailed road level; LEV2 laid down as a little-endian number.
struct LEVEL2
{
    static constexpr char kTag[4] = {'2', 'V', 'E', 'L'};
    static constexpr const char* kTypeName = "v90x";
};
}  // namespace v90x
}  // namespace MapVersion

// A chunk header accepted as the kind Version: built where a header is tested, it throws chunk_header_error when
// the tag differs. Version bytes, check byte and feature bits are not tested.
//
//   const MapReader::ChunkHeader<MapReader::MapVersion::v90x::LEVEL2> level(levelHeader.m_chunk);
//   const bool timedDirections = level.HasFeature(1);
template <class Version>
class ChunkHeader
{
public:
    explicit ChunkHeader(const CHUNK_HEADER& header);

    uint8_t GetFeatures() const { return m_header.m_nFeatures; }
    bool HasFeature(int bit) const { return ((m_header.m_nFeatures >> bit) & 1) != 0; }
    const CHUNK_HEADER& GetHeader() const { return m_header; }
    // "1.0 - feature bits:0,4", or the version word in hexadecimal when the characters do not check.
    std::string VersionAsString() const;

private:
    CHUNK_HEADER m_header;
};

// [chunk_header="POIR",v=0x1.0 - no feature bits,type=vSDK]; tag bytes outside ASCII print escaped (\x00).
template <class Version>
std::ostream& operator<<(std::ostream& stream, const ChunkHeader<Version>& header);

extern template class ChunkHeader<MapVersion::SDK_POI_1_0>;
extern template class ChunkHeader<MapVersion::v90x::LEVEL2>;
extern template std::ostream& operator<<(std::ostream&, const ChunkHeader<MapVersion::SDK_POI_1_0>&);
extern template std::ostream& operator<<(std::ostream&, const ChunkHeader<MapVersion::v90x::LEVEL2>&);
}  // namespace MapReader
