/*
 * Turns the text names of junction types and infos into their enum values, and builds a junction
 * record from the few facts a route reply carries. The two lookups scan constant tables: the type
 * table pairs each name with a number, while in the info table the position is the number.
 * BuildJunctionInfo takes values already converted, so the lookups come before it; what it is not
 * given keeps the defaults of the record.
 */
#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/String/CStringConversion.h"

#include <array>
#include <string_view>
#include <utility>

namespace Routing
{
namespace
{
using Type = CJunctionBaseData::EJunctionType;
using Info = CJunctionBaseData::EJunctionInfo;

// The numbers must match EJunctionType. They also cover the roundabout directions the enum leaves
// unnamed, such as 16 for JTRoundabout_NE; the enum's fixed int32_t type can hold them. Several
// names may share a number: the three state boundaries are all 30.
constexpr std::array<std::pair<std::string_view, int32_t>, 37> kTypeNames{{
    {"JTNone", 0},
    {"JTStart", 1},
    {"JTEnd", 2},
    {"JTSectionstart", 3},
    {"JTSectionend", 4},
    {"JTStraight", 5},
    {"JTEALeft", 6},
    {"JTLeft", 7},
    {"JTSharpleft", 8},
    {"JTUTurnleft", 9},
    {"JTEARight", 10},
    {"JTRight", 11},
    {"JTSharpright", 12},
    {"JTUTurnright", 13},
    {"JTRoundabout_SE", 14},
    {"JTRoundabout_E", 15},
    {"JTRoundabout_NE", 16},
    {"JTRoundabout_N", 17},
    {"JTRoundabout_NW", 18},
    {"JTRoundabout_W", 19},
    {"JTRoundabout_SW", 20},
    {"JTRoundabout_S", 21},
    {"JTRoundabout_SE_left", 22},
    {"JTRoundabout_E_left", 23},
    {"JTRoundabout_NE_left", 24},
    {"JTRoundabout_N_left", 25},
    {"JTRoundabout_NW_left", 26},
    {"JTRoundabout_W_left", 27},
    {"JTRoundabout_SW_left", 28},
    {"JTRoundabout_S_left", 29},
    {"JTStateboundary", 30},
    {"JTStateboundary_left", 30},
    {"JTStateboundary_right", 30},
    {"JTPubtStop", 34},
    {"JTUnassigned", 35},
    {"JTFollowTheRoute", 36},
    {"", 0},
}};

// The index is the EJunctionInfo value, so the order must not change and a new name may only go
// where its value says: JIFerry stands at index 6 and is 6. JIUnassigned, 99, lies outside the
// table.
constexpr std::array<std::string_view, 20> kInfoNames{
    "JINone",
    "JIKeepleft",
    "JIKeepright",
    "JIRoundabout",
    "JIRoundaboutexit",
    "JIRoundaboutenter",
    "JIFerry",
    "JIWaypoint",
    "JIIfpossible",
    "JIInternal",
    "JIExit",
    "JIMotorway",
    "JIStopPassThrough",
    "JIKeepLeftLane",
    "JIKeepSndLeftLane",
    "JIKeepThrdLeftLane",
    "JIKeepRightLane",
    "JIKeepSndRightLane",
    "JIKeepThrdRightLane",
    "JIRoundaboutInExit",
};
}  // namespace

CJunctionBaseData::CJunctionBaseData()
    : toRoadId(MapReader::CreateEmptyId(MapReader::EIdType::Road)),
      fromRoadId(MapReader::CreateEmptyId(MapReader::EIdType::Road))
{
}

CJunctionBaseData::~CJunctionBaseData() = default;

CJunctionBaseData::EJunctionType GetJunctionType(const Root::CString& name)
{
    const std::string_view text(name.GetBuffer());
    for (const auto& [typeName, value] : kTypeNames)
    {
        // The table's empty name is passed over, so empty text ends at JTNone like any unknown
        // name.
        if (!typeName.empty() && typeName == text)
        {
            return static_cast<Type>(value);
        }
    }
    return CJunctionBaseData::JTNone;
}

CJunctionBaseData::EJunctionInfo GetJunctionInfo(const Root::CString& name)
{
    const std::string_view text(name.GetBuffer());
    for (size_t i = 0; i < kInfoNames.size(); ++i)
    {
        if (kInfoNames[i] == text)
        {
            return static_cast<Info>(i);
        }
    }
    // Differs from JINone, so a caller can tell an unknown name from the name "JINone";
    // GetJunctionType makes no such difference.
    return CJunctionBaseData::JIUnassigned;
}

std::unique_ptr<CJunctionBaseData> BuildJunctionInfo(CJunctionBaseData::EJunctionType type,
                                                     CJunctionBaseData::EJunctionInfo info,
                                                     const Root::CString& fromStreet, const Root::CString& nextStreet,
                                                     const Root::CString& roundaboutExit,
                                                     const Library::LONGPOSITION& position, double fromStartDistance,
                                                     const Library::CIso& fromIso, const Library::CIso& iso)
{
    auto junction = std::make_unique<CJunctionBaseData>();
    junction->type = type;
    junction->info = info;
    junction->fromRoad = fromStreet;
    junction->nextRoad = nextStreet;
    junction->position = position;
    junction->fromStartDistance = fromStartDistance;
    junction->iso = iso;
    junction->toMapIso = iso;
    // Without a country of its own the incoming side counts as the same map, so no border appears
    // between the two codes.
    junction->fromMapIso = fromIso.IsEmpty() ? iso : fromIso;
    // Empty text leaves the index at 0, which is no exit, since the first exit is 1.
    if (!roundaboutExit.IsEmpty())
    {
        junction->roundaboutExitIndex = static_cast<uint8_t>(Root::CStringConversion::ToInt(roundaboutExit));
    }
    return junction;
}
}  // namespace Routing
