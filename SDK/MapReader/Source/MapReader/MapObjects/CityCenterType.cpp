/*
 * Maps city-centre types to text for logs and dumps, and stored type bytes to enum values. Both
 * directions are table lookups with a bounds check, so a value outside a table has a defined
 * result. The stored numbering differs from the enum's own, so a byte from a block must pass
 * through GetCityCenterType and not be cast directly.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterType.h"

#include <array>
#include <ostream>

namespace MapReader
{
namespace
{
// Indexed by enum value, so the order must follow ECityCentersType, including _Last at 28. A
// surplus name fails to compile, but a missing one would leave a null pointer at the end of the
// array, so the size has to change together with the enum.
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

// By stored byte 0 to 34; the gaps are stored values that name no type.
constexpr std::array<uint8_t, 35> kStoredTypes = {1, 2,  3,  4, 0,  5,  0, 6,  7,  0,  8,  9,  0,  10, 11, 0,  12, 13,
                                                  0, 14, 15, 0, 16, 17, 0, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
}  // namespace

std::ostream& operator<<(std::ostream& stream, ECityCentersType type)
{
    // Widened because the enum's underlying uint8_t would be streamed as a character: 65 would
    // print as A.
    const auto value = static_cast<uint32_t>(type);
    stream << "[city_type=";
    // Covers 0 to 28; without the check a larger value would index past the table.
    if (value < kNames.size())
        stream << kNames[value];
    else
        stream << "unknown:" << value;
    return stream << "]";
}

ECityCentersType Detail::GetCityCenterType(unsigned char stored)
{
    // Stored 7 gives 6, CityRegional, and stored 34 gives 27, ProvinceCenter. UnknownType comes
    // about in two ways: stored 4 lies in the table but holds 0, and 35 or more lies beyond it. A
    // new stored value needs a longer table as well as an entry.
    return stored < kStoredTypes.size() ? static_cast<ECityCentersType>(kStoredTypes[stored])
                                        : ECityCentersType::UnknownType;
}
}  // namespace MapReader
