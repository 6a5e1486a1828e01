#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

// The search pack ".fts" of a map, little-endian and unaligned: 30 sections one after the other, then the footer,
// the starts of the sections (u32 each) and their count (u16) as the file's last bytes.
//
//   0-8    the entry records of each type (SearchRecords.h)       19  trie (SearchTrie.h)
//   9-17   the token records of each type (SearchTokens.h)        20  hierarchy (SearchHierarchy.h)
//   18     info: boundary (4 × i32: west, north, east, south),    21  names (SearchNames.h)
//          version word u32, info value (8 bytes, word >= 2),     22  multilang (SearchNames.h)
//          9 type infos (12 bytes, word >= 3; else 7)             23  multi-parent lists (SearchMultiparent.h)
//   24-29  POI category lists (SearchCategoryPois.h), category group lists, postal cities, street offsets, rank
//          weights, street postal addresses: written as given
//
//   MapWriter::SearchPackFile pack;
//   pack.sections[MapWriter::kSearchTrieSection] = MapWriter::EncodeSearchTrie(words).bytes;
//   MapWriter::Bytes fts = MapWriter::EncodeSearchPack(pack);
namespace MapWriter
{
inline constexpr size_t kSearchTypeCount = 9;
inline constexpr size_t kSearchSectionCount = 30;
inline constexpr size_t kSearchInfoSection = 18;
inline constexpr size_t kSearchTrieSection = 19;
inline constexpr size_t kSearchHierarchySection = 20;
inline constexpr size_t kSearchNamesSection = 21;
inline constexpr size_t kSearchMultilangSection = 22;
inline constexpr size_t kSearchMultiparentSection = 23;
inline constexpr size_t kSearchCategoryPoisSection = 24;
inline constexpr size_t kSearchStreetOffsetsSection = 27;

// The section of a type's entry records and of its token records.
constexpr size_t SearchEntrySection(size_t type)
{
    return type;
}
constexpr size_t SearchTokenSection(size_t type)
{
    return kSearchTypeCount + type;
}

// Version word flags.
inline constexpr uint32_t kSearchServerFlag = 0x10000000u;
inline constexpr uint32_t kSearchSdkFlag = 0x20000000u;
inline constexpr uint32_t kSearchTravelFlag = 0x40000000u;
inline constexpr uint32_t kSearchOsmFlag = 0x80000000u;

// How one type stores its token records and names.
struct SearchTypeInfo
{
    uint8_t tokenDataSize = 15;
    uint8_t targetSize = 4;
    uint8_t hasCoarsePosition = 0;
    uint8_t hasTokenData = 0;
    uint8_t hasLanguage = 0;
    uint8_t reduceFlag = 1;
    uint8_t hasParentIndex = 0;
    uint32_t parentType = 0;
    uint8_t hasMultilangNames = 1;
};

struct SearchBounds
{
    int32_t left = 1;
    int32_t top = -1;
    int32_t right = -1;
    int32_t bottom = 1;
};

struct SearchPackFile
{
    SearchBounds bounds;
    uint32_t version = 11;
    std::array<uint8_t, 8> infoValue{};
    std::array<SearchTypeInfo, kSearchTypeCount> typeInfos{};
    // The info section is written from the fields above unless given here.
    std::array<Bytes, kSearchSectionCount> sections;

    // Knobs that make the footer lie.
    std::optional<uint16_t> footerCount;       // stored instead of the number of starts written
    std::optional<size_t> startsWritten;       // fewer starts than 30: the later sections must be empty
    std::map<size_t, uint32_t> sectionStarts;  // by section: stored instead of the honest start
    std::optional<size_t> truncateTo;
};

// The info section of the pack's fields.
Bytes EncodeSearchInfo(const SearchPackFile& pack);
// Throws std::invalid_argument when startsWritten leaves out a section that is not empty.
Bytes EncodeSearchPack(const SearchPackFile& pack);
}  // namespace MapWriter
