#pragma once

#include <array>
#include <cstdint>
#include <map>

// The two attribute words of a road element, packed as the map header's attribute mask places each attribute.
namespace MapWriter
{
// Per attribute number, the lowest bit of its field: 0..31 in word 0, 32..63 in word 1 (bit - 32), 255 absent. The
// same 64 bytes the map header's newer-format mask holds.
using AttributePositions = std::array<uint8_t, 64>;

struct AttributeWords
{
    uint32_t word0 = 0;
    uint32_t word1 = 0;
};

// Each value shifted to its attribute's position; the values must fit their fields. Throws std::invalid_argument
// for an attribute the positions leave absent.
AttributeWords PackAttributes(const AttributePositions& positions, const std::map<int, uint32_t>& values);

// A speed category, 0 (fastest) to 7, as its field stores it: turned round, 7 stored for category 0.
constexpr uint32_t StoredSpeedCategory(uint32_t category)
{
    return 7 - category;
}

// Attribute numbers that change how a level-0 record is laid out.
enum ELevel0LayoutAttribute : int
{
    kFerryAttribute = 13,
    kSpeedProfileAttribute = 14,
    kWidePointCountAttribute = 20,
    kOptionalPointCountAttribute = 24,
    kWideDeltasAttribute = 26,
    kPointFlagsAttribute = 27,
    kAddressOffsetAttribute = 28,
};
}  // namespace MapWriter
