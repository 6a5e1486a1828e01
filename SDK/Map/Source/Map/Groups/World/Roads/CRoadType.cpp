/*
 * Maps the class bits of a road from the map data to the style's own road type, and that type to
 * the element kind that holds its roads at a given level of detail. GetType comes first, and its
 * result feeds one of the two element lookups, chosen by level. The functions share no state, and
 * values they don't know end in RtOther or None.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <array>
#include <cstddef>

namespace Map
{
using MapReader::TElementType;

CRoadType::EType CRoadType::GetType(MapReader::ERoadType roadClass)
{
    // The value is compared as a whole, not bit by bit, so a road with both the Motorway and
    // MainRoad bits set matches no label and ends in the default.
    switch (static_cast<uint16_t>(roadClass))
    {
    case MapReader::Motorway:
        return RtMotorway;
    case MapReader::MainRoad:
        return RtMain;
    case MapReader::MajorRoad:
        return RtMajor;
    case MapReader::SecondaryRoad:
        return RtSecondary;
    case MapReader::LocalConnectingRoad:
        return RtLocalConnecting;
    case MapReader::LocalRoadHighImportance:
        return RtLocalHighImportance;
    case MapReader::LocalRoad:
        return RtLocal;
    case MapReader::LocalRoadMinorImportance:
        return RtLocalMinorImportance;
    case MapReader::FerryRoad:
        return RtFerry;
    case MapReader::RailwayRoad:
        return RtRailway;
    default:
        return RtOther;
    }
}

// The type's number is the index into the table, so the table must follow the enum's order:
// RtSecondary, 3, picks the fourth entry, RoadClass2.
TElementType::EType CRoadType::GetElementByType0(EType type)
{
    // Level 0 holds every type: major and secondary roads share class 2, all local and other roads class 4.
    static constexpr std::array<TElementType::EType, kTypeCount> kLevel0{
        TElementType::RoadClass0, TElementType::RoadClass1, TElementType::RoadClass2, TElementType::RoadClass2,
        TElementType::RoadClass3, TElementType::RoadClass4, TElementType::RoadClass4, TElementType::RoadClass4,
        TElementType::RoadClass4, TElementType::Ferry,      TElementType::Railway};
    // The unsigned cast lets one comparison reject both sides: -1 becomes 4294967295, and 11 is
    // the first value past the table.
    const auto index = static_cast<uint32_t>(type);
    return index < kLevel0.size() ? kLevel0[index] : TElementType::None;
}

TElementType::EType CRoadType::GetElementByType123(EType type)
{
    // The same element kind means different roads at different levels: RoadClass3 holds local
    // connecting roads at level 0 but secondary roads here.
    switch (type)
    {
    case RtMotorway:
        return TElementType::RoadClass0;
    case RtMain:
        return TElementType::RoadClass1;
    case RtMajor:
        return TElementType::RoadClass2;
    case RtSecondary:
        return TElementType::RoadClass3;
    case RtLocalConnecting:
        return TElementType::RoadClass4;
    case RtFerry:
        return TElementType::Ferry;
    case RtRailway:
        return TElementType::Railway;
    default:
        return TElementType::None;
    }
}
}  // namespace Map

// Skin records name their types by these constants, so a type added to the enum has to be listed
// here too.
BEGIN_REGISTER_ENUM_IN_SCOPE(Map::CRoadType::EType, "Map::CRoadType")
ENUM_CONST(RtMotorway)
ENUM_CONST(RtMain)
ENUM_CONST(RtMajor)
ENUM_CONST(RtSecondary)
ENUM_CONST(RtLocalConnecting)
ENUM_CONST(RtLocalHighImportance)
ENUM_CONST(RtLocal)
ENUM_CONST(RtLocalMinorImportance)
ENUM_CONST(RtOther)
ENUM_CONST(RtFerry)
ENUM_CONST(RtRailway)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Map::CRoadType, Root::CBaseObject)
END_REGISTER_CLASS()
