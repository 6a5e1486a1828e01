#pragma once

#include <cstddef>
#include <cstdint>

// The vocabulary of a map's full-text search index: the nine entry types, the pack's version word and the bit
// layouts of the words stored in its records. 0xFFFFFFFF means none in every index and offset word.
namespace Search
{
namespace SearchData
{
// Also the order of every per-type array of the index.
enum Type : uint32_t
{
    Country = 0,
    Postal = 1,
    City = 2,
    Street = 3,
    AddressPoint = 4,
    PostalAddress = 5,
    PoiCategoryGroup = 6,
    PoiCategory = 7,
    Poi = 8,
};

inline constexpr size_t kTypeCount = 9;
}  // namespace SearchData

inline constexpr uint32_t kNone = 0xFFFFFFFFu;

// The version word: the format version in bits 0-15, flags in bits 28 (server layout), 29 (built for the SDK),
// 30 (travel index) and 31 (OpenStreetMap data). Record layouts follow the version number; the stored form of the
// info section follows the whole word.
constexpr uint32_t GetVersionNumber(uint32_t word)
{
    return word & 0xFFFFu;
}
constexpr bool IsServerData(uint32_t word)
{
    return (word & 0x10000000u) != 0;
}
constexpr bool IsSDKVersion(uint32_t word)
{
    return (word & 0x20000000u) != 0;
}
constexpr bool IsTravelData(uint32_t word)
{
    return (word & 0x40000000u) != 0;
}
// An index of the SDK's own maps, not of travel data.
constexpr bool IsSdkIndex(uint32_t word)
{
    return IsSDKVersion(word) && !IsTravelData(word);
}
constexpr bool IsProviderOSM(uint32_t word)
{
    return (word & 0x80000000u) != 0;
}
// The street entries of the server layouts (from version 9) hold a point of the street and its extent around it;
// the client layouts only a coarse box, whose roads must be read to place the street.
constexpr bool HasStreetPoints(uint32_t word)
{
    return IsServerData(word) && GetVersionNumber(word) >= 9;
}
constexpr uint32_t SetServerDataFlag(uint32_t word)
{
    return word | 0x10000000u;
}
constexpr uint32_t SetSDKVersionFlag(uint32_t word)
{
    return word | 0x20000000u;
}
constexpr uint32_t SetTravelDataFlag(uint32_t word)
{
    return word | 0x40000000u;
}
constexpr uint32_t SetProviderOSMFlag(uint32_t word)
{
    return word | 0x80000000u;
}

// A parent field or token target with bit 31 set (but not 0xFFFFFFFF) is an offset into the multi-parent
// section; inside a multi-parent list the same bit starts an interval.
constexpr bool IsMultiparentOffset(uint32_t word)
{
    return static_cast<int32_t>(word) < -1;
}
constexpr uint32_t CleanMultiparentFlag(uint32_t word)
{
    return word & 0x7FFFFFFFu;
}
constexpr uint32_t SetMultiparentFlag(uint32_t word)
{
    return word | 0x80000000u;
}
constexpr bool IsCompressedInterval(uint32_t word)
{
    return IsMultiparentOffset(word);
}
constexpr uint32_t CleanCompressedIntervalFlag(uint32_t word)
{
    return word & 0x7FFFFFFFu;
}
constexpr uint32_t SetCompressedIntervalFlag(uint32_t word)
{
    return word | 0x80000000u;
}

// A name reference with bit 31 set is the position of one name in the names section; without it, the position of
// a multilingual name table in the multilang section.
constexpr bool IsMultilangOffset(uint32_t word)
{
    return (word & 0x80000000u) != 0;
}
constexpr uint32_t CleanMultilangFlag(uint32_t word)
{
    return word & 0x7FFFFFFFu;
}
constexpr uint32_t SetMultilangFlag(uint32_t word)
{
    return word | 0x80000000u;
}

// Bit 30 of a street's rectangles word: the street lies in a city centre.
constexpr bool IsCityCenterOffset(uint32_t word)
{
    return (word & 0x40000000u) != 0;
}
constexpr uint32_t CleanCityCenterFlag(uint32_t word)
{
    return word & 0xBFFFFFFFu;
}
constexpr uint32_t SetCityCenterFlag(uint32_t word)
{
    return word | 0x40000000u;
}

// A city's upper-city word: bit 31 capital, bit 30 built-up area, bits 0-29 the upper city (all ones: none).
constexpr bool IsCityCapital(uint32_t word)
{
    return (word & 0x80000000u) != 0;
}
constexpr bool IsCityBuiltup(uint32_t word)
{
    return (word & 0x40000000u) != 0;
}
constexpr uint32_t GetCityIdx(uint32_t word)
{
    const uint32_t index = word & 0x3FFFFFFFu;
    return index == 0x3FFFFFFFu ? kNone : index;
}

// The token data byte: token number in bits 0-3, priority in bits 4-7.
constexpr uint32_t GetTokenNumberFromData(uint32_t data)
{
    return data & 0xFu;
}
constexpr uint32_t GetPriorityFromData(uint32_t data)
{
    return (data >> 4) & 0xFu;
}
constexpr void SetTokenNumberToData(uint8_t& data, uint32_t number)
{
    data = static_cast<uint8_t>((data & 0xF0u) | (number & 0xFu));
}
constexpr void SetPriorityToData(uint8_t& data, uint32_t priority)
{
    data = static_cast<uint8_t>(static_cast<uint8_t>(priority << 4) | (data & 0x0Fu));
}

// Words of the city and street sections that the detail readers decode.
namespace CityDataMasks
{
constexpr bool HasBuiltupOffsets(uint32_t word)
{
    return (word & 0x1u) == 0;
}
constexpr bool HasStreetInfo(uint32_t word)
{
    return (word & 0x8u) != 0;
}
constexpr bool HasPopulationInfo(uint32_t word)
{
    return (word & 0x20u) != 0;
}
constexpr bool HasWideChars(uint32_t word)
{
    return (word & 0x80000000u) == 0;
}
constexpr bool IsCapital(uint32_t word)
{
    return (word & 0x80000000u) != 0;
}
constexpr bool IsBuiltup(uint32_t word)
{
    return (word & 0x40000000u) != 0;
}
constexpr uint32_t GetCitiesOffset(uint32_t word)
{
    return word & 0x3FFFFFFFu;
}
constexpr uint32_t GetCitiesCount(uint32_t word)
{
    return word & 0x7FFFFFFFu;
}
constexpr uint32_t GetCityNameOffset(uint32_t word)
{
    return word & 0x3FFFFFFFu;
}
}  // namespace CityDataMasks

namespace StreetDataMasks
{
constexpr bool IsCityCenter(uint32_t word)
{
    return (word & 0x80000000u) != 0;
}
constexpr bool HasBuiltupName(uint32_t word)
{
    return (word & 0x40000000u) != 0;
}
constexpr bool HasMultipleRectangles(uint32_t word)
{
    return (word & 0x80000000u) != 0;
}
constexpr uint32_t GetRectangleListOffset(uint32_t word)
{
    return word & 0x3FFFFFFFu;
}
}  // namespace StreetDataMasks
}  // namespace Search
