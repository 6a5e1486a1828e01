#include "Map/Source/Map/Groups/World/Collections/CollectionStats.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <cstddef>

namespace Map
{
CollectionStats::StatCollection& CollectionStats::At(ECollectionGroup group)
{
    // Group values are small and not negative; a negative one is counted with group 0.
    const auto value = static_cast<int32_t>(group);
    const size_t index = value > 0 ? static_cast<size_t>(value) : 0u;
    if (m_vecCollections.size() <= index)
        m_vecCollections.resize(index + 1);
    return m_vecCollections[index];
}
}  // namespace Map

// The names the "Collection groups" window shows.
BEGIN_REGISTER_ENUM(Map::ECollectionGroup)
ENUM_CONST(Unused0)
ENUM_CONST(Unused1)
ENUM_CONST(Unused2)
ENUM_CONST(Unused3)
ENUM_CONST(Country)
ENUM_CONST(City)
ENUM_CONST(TrafficLabel)
ENUM_CONST(SpeedCam)
ENUM_CONST(RoadSign)
ENUM_CONST(ScreenPoi)
ENUM_CONST(StreetName)
ENUM_CONST(MinorStreetName)
ENUM_CONST(Poi)
ENUM_CONST(FeatureName)
ENUM_CONST(HouseNumber)
END_REGISTER_ENUM()
