#pragma once

#include "Routing/Source/Routing/Track/Elements/CRoadElementAttribute.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/AngleDegrees.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
class IRoadExtended;
}  // namespace MapReader

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
// One manoeuvre point of a route part: where the route turns, enters or leaves a roundabout, boards a ferry,
// crosses a border, reaches a waypoint or ends. Filled by the junction generators and the route readers; read by
// guidance and the map.
class CJunctionBaseData
{
public:
    enum EJunctionType : int32_t
    {
        JTNone = 0,
        JTStart = 1,
        JTEnd = 2,
        JTSectionstart = 3,
        JTSectionend = 4,
        JTStraight = 5,
        JTEALeft = 6,
        JTLeft = 7,
        JTSharpleft = 8,
        JTUTurnleft = 9,
        JTEARight = 10,
        JTRight = 11,
        JTSharpright = 12,
        JTUTurnright = 13,
        JTRoundabout_SE = 14,  // to JTRoundabout_S = 21 by compass direction, right-hand traffic
        JTRoundabout_S = 21,
        JTRoundabout_SE_left = 22,  // the same + 8 for left-hand traffic
        JTRoundabout_S_left = 29,
        JTStateboundary = 30,
        JTPubtStop = 34,
        JTUnassigned = 35,
        JTFollowTheRoute = 36,
    };

    enum EJunctionInfo : int32_t
    {
        JINone = 0,
        JIKeepleft = 1,
        JIKeepright = 2,
        JIRoundabout = 3,
        JIRoundaboutexit = 4,
        JIRoundaboutenter = 5,
        JIFerry = 6,
        JIWaypoint = 7,
        JIIfpossible = 8,
        JIInternal = 9,
        JIExit = 10,
        JIMotorway = 11,
        JIStopPassThrough = 12,
        JIKeepLeftLane = 13,
        JIKeepSndLeftLane = 14,
        JIKeepThrdLeftLane = 15,
        JIKeepRightLane = 16,
        JIKeepSndRightLane = 17,
        JIKeepThrdRightLane = 18,
        JIRoundaboutInExit = 19,
        JIUnassigned = 99,
    };

    // The icon of a junction; -1 for none.
    enum EDirectionIcon : int32_t
    {
        NoIcon = -1,
        KeepRight = 0,
        KeepLeft = 2,
        EasyRight = 4,
        EasyLeft = 6,
        Right = 8,
        Left = 10,
        SharpRight = 12,
        SharpLeft = 14,
        ViaPoint = 15,
        Straight = 16,
        UTurnRight = 17,
        UTurnLeft = 18,
        End = 19,
        Start = 20,
        OutOfRoute = 21,
        RoundaboutFirst = 23,  // 23..30 right-hand, 31..38 left-hand traffic
        Ferry = 40,
        StateBorder = 41,
        FollowTheRoute = 42,
        ExitRight = 43,
        ExitLeft = 44,
        Motorway = 45,
        Tunnel = 50,
    };

    static constexpr uint64_t kNoRoad = ~uint64_t(0);

    CJunctionBaseData();
    CJunctionBaseData(const CJunctionBaseData&) = default;
    CJunctionBaseData& operator=(const CJunctionBaseData&) = default;
    virtual ~CJunctionBaseData();

    void SerializeToJson(Root::JSONObject& json) const;
    // False, with the record unchanged, for a country code that is no code. Absent keys read as 0 or empty.
    bool DeserializeFromJson(Root::JSONObject& json);

    Library::CIso iso;  // the outgoing element's map
    Library::CIso fromMapIso;
    Library::CIso toMapIso;
    Library::LONGPOSITION position;
    Library::LONGPOSITION roundaboutCentre;
    Library::LONGRECT roundaboutBoundary = Library::LONGRECT::Invalid;
    std::vector<CRoadElementAttribute> roads;                    // every road at the junction
    std::vector<std::vector<Library::LONGPOSITION>> roadShapes;  // per road
    // Per road, counter-clockwise from the incoming road in [0, 360): 180 straight on, below it to the right.
    std::vector<Library::AngleDegrees> roadAngles;
    std::vector<uint32_t> roundaboutRoadOffsets;
    EJunctionType type = JTNone;
    EJunctionInfo info = JINone;
    uint32_t drivingSide = 0;      // 0 none, 1 left-hand, 2 right-hand traffic
    uint32_t destinationSide = 0;  // 0 none, 1 right, 2 left
    MapReader::CObjectId toRoadId;
    MapReader::CObjectId fromRoadId;
    std::shared_ptr<MapReader::IRoadExtended> fromRoadObject;
    std::shared_ptr<MapReader::IRoadExtended> toRoadObject;
    MapReader::CRoadFerryAttribute fromAttributes;
    MapReader::CRoadFerryAttribute toAttributes;
    Root::CString nextRoad;
    Root::CString fromRoad;
    Root::CString nextRoadNumber;
    Root::CString nextRoadNumber2;
    Root::CString fromRoadNumber;
    Root::CString fromElementText;
    Root::CString exitNumber;
    Root::CString nextRoadNumberPhoneme;
    Root::CString nextRoadNumber2Phoneme;
    Root::CString nextRoadPhoneme;
    // The languages of nextRoad and nextRoadNumber2, read with them, so that guidance never waits for a map read.
    Library::CIso nextRoadLanguage;
    Library::CIso nextRoadNumber2Language;
    uint8_t reservedFlag = 0;
    uint8_t turnAngleUsable = 1;
    uint8_t roundaboutExitIndex = 0;  // 1 = first exit
    Library::Heading fromHeading = Library::Heading::Invalid;
    int32_t turnAngle = -1;  // pedestrian parts: whole degrees from straight on, positive to the left
    int32_t elementIndex = 0;
    int32_t positiveSideRoads = -1;  // other roads on the left of the route
    int32_t negativeSideRoads = -1;  // and on its right
    double fromStartDistance = 0.0;  // metres
    double announcedDistance = -1.0;
    uint64_t guidanceFlags = 0;
    double distanceFromPrevious = 0.0;
    double ferryLength = 0.0;
    uint64_t incomingElementIndex = 0;
    uint64_t partIndex = 0;
    uint64_t toRoadIndex = kNoRoad;
    uint64_t fromRoadIndex = kNoRoad;
};

// The type of a name, case-sensitive; JTNone for any other text.
CJunctionBaseData::EJunctionType GetJunctionType(const Root::CString& name);
// JIUnassigned for any other text.
CJunctionBaseData::EJunctionInfo GetJunctionInfo(const Root::CString& name);
// The record of a junction of an online route reply; fromIso empty means iso. The caller owns it.
std::unique_ptr<CJunctionBaseData> BuildJunctionInfo(CJunctionBaseData::EJunctionType type,
                                                     CJunctionBaseData::EJunctionInfo info,
                                                     const Root::CString& fromStreet, const Root::CString& nextStreet,
                                                     const Root::CString& roundaboutExit,
                                                     const Library::LONGPOSITION& position, double fromStartDistance,
                                                     const Library::CIso& fromIso, const Library::CIso& iso);
}  // namespace Routing
