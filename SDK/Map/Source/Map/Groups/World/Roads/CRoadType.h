#pragma once

#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>

namespace Map
{
// The map style's own classification of roads: it keys the road style records, the per-type ribbon geometry of a
// tile and the label rules, and decides which element kinds the roads layer reads per level of detail. A smaller
// value is a more important road.
//
//   Map::CRoadType::GetType(MapReader::SecondaryRoad);              // RtSecondary
//   Map::CRoadType::GetElementByType123(Map::CRoadType::RtLocal);   // TElementType::None: no data at levels 1-3
class CRoadType : public Root::CBaseObject
{
    DECLARE_CLASS(Map::CRoadType)

public:
    enum EType : int32_t
    {
        RtMotorway = 0,
        RtMain = 1,
        RtMajor = 2,
        RtSecondary = 3,
        RtLocalConnecting = 4,
        RtLocalHighImportance = 5,
        RtLocal = 6,
        RtLocalMinorImportance = 7,
        RtOther = 8,
        RtFerry = 9,
        RtRailway = 10,
    };
    static constexpr int kTypeCount = 11;

    // Exactly one class bit gives its type; no bit, several bits or an unknown one give RtOther.
    static EType GetType(MapReader::ERoadType roadClass);
    // The element kind holding roads of the type at level of detail 0; None for a value outside the 11 types.
    static MapReader::TElementType::EType GetElementByType0(EType type);
    // The same at levels 1 to 3, which hold no local and other roads: None for those.
    static MapReader::TElementType::EType GetElementByType123(EType type);
};
}  // namespace Map

DECLARE_ENUM(Map::CRoadType::EType)
