#pragma once

#include <cstdint>
#include <iosfwd>

namespace MapReader
{
// The type of a city centre: capitals and cities by population class, districts, parts and boroughs of towns, and
// the centres of water, woodland, buildings, brunnels, countries and provinces.
enum class ECityCentersType : uint8_t
{
    UnknownType = 0,
    CityAllCapital = 1,
    CityAboveMillionCapital = 2,
    CityAboveMillion = 3,
    CityAboveHalfMillionCapital = 4,
    CityAboveHalfMillion = 5,
    CityRegional = 6,
    CityAboveHundredThousand = 7,
    CityDistrict = 8,
    CityAboveFiftyThousand = 9,
    CityBelowFiftyThousandCapital = 10,
    CityBelowFiftyThousand = 11,
    CityBelowThirtyThousandCapital = 12,
    CityBelowThirtyThousand = 13,
    CityBelowTwentyThousandCapital = 14,
    CityBelowTwentyThousand = 15,
    CityPartOfTheTown = 16,
    CityBelowTenThousand = 17,
    CityBoroughOfTheTown = 18,
    CityBelowFiveThousand = 19,
    WaterCenterHigher = 20,
    WaterCenter = 21,
    WoodlandCenterHigher = 22,
    WoodlandCenter = 23,
    BuildingCenter = 24,
    BrunnelCenter = 25,
    CountryCenter = 26,
    ProvinceCenter = 27,
    _Last = 28,
};

// "[city_type=WaterCenter]"; a value past _Last prints "[city_type=unknown:65]".
std::ostream& operator<<(std::ostream& stream, ECityCentersType type);

namespace Detail
{
// The type of a stored type byte; bytes without a type of their own give UnknownType.
ECityCentersType GetCityCenterType(unsigned char stored);
}  // namespace Detail
}  // namespace MapReader
