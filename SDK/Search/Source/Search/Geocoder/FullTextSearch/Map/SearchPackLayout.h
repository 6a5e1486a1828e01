#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <cstddef>
#include <cstdint>

// The byte layout of a search pack (".fts"), all integers little-endian, every position a byte offset:
//
//   the 30 sections, one after the other
//   footer:  N × u32  the starts of sections 0 to N-1 (N from 1 to 30; later sections start where N-1 does)
//            u16      N, the last two bytes of the file
//
// A section runs from its start to the next one's, the last one to the footer. Starts must ascend and lie
// before the footer: a pack whose footer says otherwise is refused, as is one of another version than 2 to 11.
//
// Info section (18): the boundary (4 × i32: west, north, east, south in 1e-5 degree), the version word (u32),
// 8 bytes of info value when the word is 2 or more, then nine type info records of 12 bytes when the word is 3 or
// more, else 7 (SearchDataInfo.h).
namespace Search
{
enum class ESearchPackSection : uint8_t
{
    // 0 to 8: the entry records of each type; 9 to 17: the token records of each type.
    Info = 18,
    Trie = 19,
    Hierarchy = 20,
    Names = 21,
    Multilang = 22,
    Multiparent = 23,
    PoiCategoryArray = 24,
    PoiCategoryGroupArray = 25,
    PostalCities = 26,
    StreetOffsets = 27,
    SearchRank = 28,
    StreetPostalAddresses = 29,
};

namespace SearchPackLayout
{
inline constexpr size_t kSectionCount = 30;
inline constexpr uint32_t kCountSize = 2;
inline constexpr uint32_t kStartSize = 4;
inline constexpr uint32_t kBoundarySize = 16;
inline constexpr uint32_t kInfoValueSize = 8;
inline constexpr uint32_t kLongTypeInfoSize = 12;
inline constexpr uint32_t kShortTypeInfoSize = 7;
inline constexpr uint32_t kMinVersion = 2;
inline constexpr uint32_t kMaxVersion = 11;

constexpr ESearchPackSection SearchTypeSection(SearchData::Type type)
{
    return static_cast<ESearchPackSection>(type);
}
constexpr ESearchPackSection TokenTypeSection(SearchData::Type type)
{
    return static_cast<ESearchPackSection>(SearchData::kTypeCount + type);
}
}  // namespace SearchPackLayout
}  // namespace Search
