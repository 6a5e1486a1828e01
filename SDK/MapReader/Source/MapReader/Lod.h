#pragma once

#include <iosfwd>

namespace MapReader
{
// The level of detail of map data: 0 (most detailed) to 3 for country maps, up to 6 for the world overview map.
// Map files store levels in older numberings, one for country maps and one for the world map; Lod converts both
// ways. A plain value, compared by its stored level.
//
//   const MapReader::Lod lod = MapReader::Lod::FromLegacyCountry(levelByte);   // 2 -> level 0
//   lod.GetValue();                                                            // 0..3
class Lod
{
public:
    // Any level from 0 up; throws std::out_of_range for a negative one.
    explicit Lod(int level);

    // A level of the current numbering, 0 to 3; throws std::out_of_range outside.
    static Lod FromNew(int level);
    // Legacy country levels 0, 1, 2, 9; throws std::out_of_range for any other value.
    static Lod FromLegacyCountry(int legacy);
    // Legacy world-map levels 0, 1, 2, 6, 7, 8, 9; throws std::out_of_range for any other value.
    static Lod FromLegacyWcl(int legacy);

    // 9 for a level without a country value (above 3).
    int GetLegacyCountryValue() const;
    // 9 for a level without a world-map value (above 6).
    int GetLegacyWclValue() const;
    // The level, limited to 3.
    int GetValue() const { return m_nLevel > 3 ? 3 : m_nLevel; }

    bool operator==(const Lod& other) const { return m_nLevel == other.m_nLevel; }
    bool operator!=(const Lod& other) const { return m_nLevel != other.m_nLevel; }
    bool operator<(const Lod& other) const { return m_nLevel < other.m_nLevel; }
    bool operator>(const Lod& other) const { return m_nLevel > other.m_nLevel; }

private:
    int m_nLevel;
};

// "[lod=" + GetValue() + "]".
std::ostream& operator<<(std::ostream& stream, const Lod& lod);
}  // namespace MapReader
