/*
 * Maps a city-centre type to the name of its style and ties the style's members to their skin
 * keys. The name completes the path of the skin object, so the strings in the table, spelling
 * included, must match the objects in the skin.
 */
#include "Map/Source/Map/Objects/Styles/CCityConfig.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <array>
#include <cstddef>

namespace Map
{
int32_t CCityConfig::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

// The returned text is a literal that the caller must not free. Types 10 and 11 both give
// "belowFiftyThousand"; type 0 gives null.
const char* CityStyleName(MapReader::ECityCentersType type)
{
    // By type value; capitals of the smaller classes share their class's style.
    static constexpr std::array<const char*, 28> kNames = {
        nullptr,
        "aboveMilion-capitals",
        "aboveMilion-capitals",
        "aboveMilion",
        "aboveHalfMilion-capitals",
        "aboveHalfMilion",
        "cityRegional",
        "aboveHundredThousand",
        "cityDistrict",
        "aboveFiftyThousand",
        "belowFiftyThousand",
        "belowFiftyThousand",
        "belowThirtyThousand",
        "belowThirtyThousand",
        "belowTwentyThousand",
        "belowTwentyThousand",
        "cityPartOfTheTown",
        "belowTenThousand",
        "cityBoroughOfTheTown",
        "belowFiveThousand",
        "WaterCenter-higher",
        "WaterCenter",
        "WoodlandCenter-higher",
        "WoodlandCenter",
        "BuildingCenter",
        "BrunnelCenter",
        "countryCenter",
        "provinceCenter",
    };
    // The table has 28 entries, so 27 is the last type with a name and 28 gives null; a negative
    // value would become a huge index and give null too.
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : nullptr;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCityConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(mGroundVis, "max_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(mPriority, "priority", Root::MfSer)
REGISTER_MEMBER_ALIAS(mResTextStyle, "text_style", Root::MfSer)
REGISTER_MEMBER_ALIAS(mCapitals, "capitals", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mMultiPosition, "multi_position", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mIcon, "icon", Root::MfSer | Root::MfUnicodeHex | Root::MfOptional)
END_REGISTER_CLASS()
