/*
 * Converts between the current level numbering and the two legacy ones through small tables of
 * pairs, searched from either side. Reading an unknown legacy value throws, while writing a level
 * that has no legacy value falls back to 9.
 */
#include "MapReader/Source/MapReader/Lod.h"

#include <array>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace MapReader
{
namespace
{
// (legacy value, level)
constexpr std::array<std::pair<int, int>, 4> kLegacyCountry{{{0, 2}, {1, 1}, {2, 0}, {9, 3}}};
constexpr std::array<std::pair<int, int>, 7> kLegacyWcl{{{0, 2}, {1, 1}, {2, 0}, {6, 5}, {7, 4}, {8, 3}, {9, 6}}};
constexpr int kLegacyOutside = 9;

template <size_t N> Lod FromLegacy(const std::array<std::pair<int, int>, N>& table, int legacy)
{
    for (const auto& [stored, level] : table)
    {
        if (stored == legacy)
            return Lod(level);
    }
    throw std::out_of_range("Invalid legacy LOD level");
}

// The fallback 9 is also a regular table value, so the way back can lose the level: level 5 gives
// country value 9, which reads as level 3.
template <size_t N> int ToLegacy(const std::array<std::pair<int, int>, N>& table, int level)
{
    for (const auto& [stored, tableLevel] : table)
    {
        if (tableLevel == level)
            return stored;
    }
    return kLegacyOutside;
}
}  // namespace

Lod::Lod(int level) : m_nLevel(level)
{
    if (level < 0)
        throw std::out_of_range("LOD level cannot be negative");
}

Lod Lod::FromNew(int level)
{
    if (level > 3)
        throw std::out_of_range("LOD level cannot be greater than 3");
    // The constructor refuses negative levels, so only the upper bound is tested here.
    return Lod(level);
}

Lod Lod::FromLegacyCountry(int legacy)
{
    return FromLegacy(kLegacyCountry, legacy);
}

Lod Lod::FromLegacyWcl(int legacy)
{
    return FromLegacy(kLegacyWcl, legacy);
}

int Lod::GetLegacyCountryValue() const
{
    return ToLegacy(kLegacyCountry, m_nLevel);
}

int Lod::GetLegacyWclValue() const
{
    return ToLegacy(kLegacyWcl, m_nLevel);
}

std::ostream& operator<<(std::ostream& stream, const Lod& lod)
{
    // Prints the limited value: level 5 shows as 3, though the two compare as different.
    return stream << "[lod=" << lod.GetValue() << "]";
}
}  // namespace MapReader
