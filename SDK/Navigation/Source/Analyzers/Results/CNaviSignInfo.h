#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignRule.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignShape.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

namespace Navigation
{
// The shield a route number is drawn in; the default for no shield.
struct CRouteNumberFormat
{
    bool operator==(const CRouteNumberFormat&) const = default;

    CRoadSignRule::ENumberShape m_eShape = static_cast<CRoadSignRule::ENumberShape>(0);  // 0: no shape
    Root::CString m_strInsideNumber;                         // the number as printed, with the rule's prefix
    ESignColor m_eNumberColor = static_cast<ESignColor>(0);  // 0: no colour
};

// One piece of a sign's content in reading order. The default element is the line break.
struct CSignInfoElement
{
    // The type code of the map's sign line, carried unchanged; LineBreak ends a line.
    enum ESignElementType : int32_t
    {
        LineBreak = 0,
        RouteNumber = 1,
        ExitNumber = 2,
        StreetName = 3,
        ExitName = 4,
        Pictogram = 5,
        PlaceName = 6,
        OtherDestination = 7,
    };
    // The map's 8-bit pictogram code, carried unchanged; codes above 16 have no name here.
    enum EPictogramType : int32_t
    {
        None = 0,
        Airport,
        BusStation,
        Fair,
        FerryConnection,
        FirstAidPost,
        Harbour,
        Hospital,
        HotelOrMotel,
        IndustrialArea,
        InformationCenter,
        ParkingFacility,
        PetrolStation,
        RailwayStation,
        RestArea,
        Restaurant,
        Toilet,
    };

    // The rank of a name: shorter names rank higher, 100 for one code point down to 1 for 99 and longer ones (a
    // name longer than 100 code points must not wrap to the top), 0 for no name.
    static int32_t NamePriority(const Root::CString& name);

    bool operator==(const CSignInfoElement&) const = default;

    ESignElementType m_eType = LineBreak;
    EPictogramType m_ePictogram = None;
    Root::CString m_strName;
    Root::CString m_strPhoneme;
    Root::CString m_strNameIso;  // the language code of the name, as the map gives it
    Library::CIso m_iso;         // of the road that carries the sign
    CRouteNumberFormat m_numberFormat;
    int32_t m_nPriority = 0;  // NamePriority, raised by 100 for each later sign of the route that repeats the name
};

// The junction picture a sign may carry; valid when it has an arrow.
struct CJunctionViewInfo
{
    enum EBackground : int32_t
    {
        NoBackground = 0,
        City = 1,
        Forest = 2,
    };
    enum ETurnDirection : int32_t
    {
        NoTurn = 0,
        Left = 1,
        Right = 2,
    };
    enum ETurnType : int32_t
    {
        NoTurnType = 0,
        MotorwayExit = 1,
        MotorwayBifurcation = 2,
        MotorwayStraight = 3,
        RoadBifurcation = 4,
        RoadExit = 5,
    };

    bool IsValid() const { return m_eTurnDirection != NoTurn; }
    bool operator==(const CJunctionViewInfo&) const = default;

    EBackground m_eBackground = NoBackground;
    ETurnDirection m_eTurnDirection = NoTurn;
    ETurnType m_eTurnType = NoTurnType;
    int32_t m_nFromLanes = 0;  // 0 to 15 from the map
    int32_t m_nToLanesLeft = 0;
    int32_t m_nToLanesRight = 0;
    bool m_bMirroring = false;
};

// One signpost at a junction ahead, as the signpost list of navigation holds it, highest priority first.
class CNaviSignInfo
{
public:
    CNaviSignInfo() = default;
    CNaviSignInfo(uint32_t textColor, uint32_t backgroundColor, uint32_t borderColor, double distance,
                  const Library::LONGPOSITION& position, bool onRoute, const std::vector<CSignInfoElement>& elements,
                  CJunctionViewInfo junctionView, const Library::CIso& iso);

    // 0 for a sign with a junction picture; else the highest priority of its elements, computed once and kept,
    // so only once the elements are final.
    int32_t GetPriority() const;

    // Every field but the kept priority; the distances within 1% of the larger.
    bool operator==(const CNaviSignInfo& other) const;

    // Colours: red in the lowest byte, then green, blue and alpha; 0 for no colour.
    uint32_t m_nTextColor = 0;
    uint32_t m_nBackgroundColor = 0;
    uint32_t m_nBorderColor = 0;
    double m_dDistance = 0.0;          // metres along the trajectory to the junction of the sign
    Library::LONGPOSITION m_position;  // where the road carrying the sign begins on the trajectory
    bool m_bIsOnRoute = false;
    std::vector<CSignInfoElement> m_elements;
    CJunctionViewInfo m_junctionView;
    Library::CIso m_iso;  // of the road carrying the sign: it chooses the shield rules

private:
    mutable int32_t m_nPriority = 0;  // 0: not computed yet
};
}  // namespace Navigation
