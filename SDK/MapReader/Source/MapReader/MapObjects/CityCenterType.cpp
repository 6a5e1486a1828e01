#include "MapReader/Source/MapReader/MapObjects/CityCenterType.h"

#include <array>
#include <ostream>

namespace MapReader
{
namespace
{
constexpr std::array<const char*, 29> kNames = {"UnknownType",
                                                "CityAllCapital",
                                                "CityAboveMillionCapital",
                                                "CityAboveMillion",
                                                "CityAboveHalfMillionCapital",
                                                "CityAboveHalfMillion",
                                                "CityRegional",
                                                "CityAboveHundredThousand",
                                                "CityDistrict",
                                                "CityAboveFiftyThousand",
                                                "CityBelowFiftyThousandCapital",
                                                "CityBelowFiftyThousand",
                                                "CityBelowThirtyThousandCapital",
                                                "CityBelowThirtyThousand",
                                                "CityBelowTwentyThousandCapital",
                                                "CityBelowTwentyThousand",
                                                "CityPartOfTheTown",
                                                "CityBelowTenThousand",
                                                "CityBoroughOfTheTown",
                                                "CityBelowFiveThousand",
                                                "WaterCenterHigher",
                                                "WaterCenter",
                                                "WoodlandCenterHigher",
                                                "WoodlandCenter",
                                                "BuildingCenter",
                                                "BrunnelCenter",
                                                "CountryCenter",
                                                "ProvinceCenter",
                                                "_Last"};
}  // namespace

std::ostream& operator<<(std::ostream& stream, ECityCentersType type)
{
    const auto value = static_cast<uint32_t>(type);
    stream << "[city_type=";
    if (value < kNames.size())
        stream << kNames[value];
    else
        stream << "unknown:" << value;
    return stream << "]";
}
}  // namespace MapReader
