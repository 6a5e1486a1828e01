/*
 * Copies the engine's guidance results into public value records that hold their own strings and
 * lists. The three Make functions at the end are the entry points; a signpost is built from the
 * inside out, each sign element and the junction view by a helper of its own. Engine enumeration
 * numbers pass through Named, which replaces an unknown one with 0, so one bad field does not cost
 * the rest of the record. The functions share no state and can be called in any order.
 */
#include "Core/Navigation/GuidanceConversions.h"

#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/ManeuverFactory.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstdint>

namespace Morva::Navigation
{
namespace
{
// The public constant of the same number, 0 (logged) outside 0..last.
template <class Public> Public Named(int32_t value, int32_t last, const char* type)
{
    // A plain range check is enough because the public enumerations number their constants from 0
    // to last without a gap. An enumeration that grows needs its last raised at the calls below,
    // or the new constant is logged and becomes 0.
    if (value >= 0 && value <= last)
        return static_cast<Public>(value);
    MORVA_LOG(Error) << "Not implemented enum type: (" << type << ")" << value;
    return static_cast<Public>(0);
}

Position::GeoCoordinates Coordinates(const Library::LONGPOSITION& position)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position);
}

// The limits are the highest constants of the public enumerations: 7 is OtherDestination, 16
// Toilet, 63 USAShield and 11 Brown. The pictogram and shield are converted whatever the element's
// type, so an unknown number there is logged even for an element that is plain text.
NaviSignInfo::SignElement MakeSignElement(const ::Navigation::CSignInfoElement& engine)
{
    NaviSignInfo::SignElement element;
    element.text = engine.m_strName.GetBuffer();
    element.type = Named<ESignElementType>(engine.m_eType, 7, "ESignElementType");
    element.pictogram = Named<EPictogramType>(engine.m_ePictogram, 16, "EPictogramType");
    const ::Navigation::CRouteNumberFormat& shield = engine.m_numberFormat;
    element.numberFormat.shape = Named<ENumberShape>(static_cast<int32_t>(shield.m_eShape), 63, "ENumberShape");
    element.numberFormat.insideNumber = shield.m_strInsideNumber.GetBuffer();
    element.numberFormat.numberColor = Named<ESignColor>(static_cast<int32_t>(shield.m_eNumberColor), 11, "ESignColor");
    element.priority = static_cast<uint32_t>(engine.m_nPriority);
    return element;
}

// Each enumeration falls back to None on its own, so an unknown background still leaves the turn
// direction and lane counts in place.
NaviSignInfo::JunctionView MakeJunctionView(const ::Navigation::CJunctionViewInfo& engine)
{
    NaviSignInfo::JunctionView view;
    view.background =
        Named<EJunctionBackground>(engine.m_eBackground, 2, "Navigation::CJunctionViewInfo::EBackground");
    view.turnDirection =
        Named<EJunctionTurnDirection>(engine.m_eTurnDirection, 2, "Navigation::ETurnDirection::EBackground");
    view.turnType = Named<EJunctionTurnType>(engine.m_eTurnType, 5, "Navigation::CJunctionViewInfo::ETurnType");
    view.fromLanesCount = engine.m_nFromLanes;
    view.toLeftLanesCount = engine.m_nToLanesLeft;
    view.toRightLanesCount = engine.m_nToLanesRight;
    view.mirroring = engine.m_bMirroring;
    return view;
}
}  // namespace

// The distances stay signed, unlike a signpost's: -12.7 becomes -12 here.
DirectionInfo MakeDirectionInfo(const ::Navigation::CDirectionInfo& engine)
{
    DirectionInfo direction;
    direction.distance = WholeUnits(engine.m_dPrimaryDistance);
    direction.secondaryDistance = WholeUnits(engine.m_dSecondaryDistance);
    direction.isInTunnel = engine.m_bInTunnel;
    direction.remainingTunnelDistance = WholeUnits(engine.m_dTunnelRemaining);
    Router::ManeuverFactory::CreateManeuver(direction.primaryManeuver, engine.m_primaryJunction.Get());
    Router::ManeuverFactory::CreateManeuver(direction.secondaryManeuver, engine.m_secondaryJunction.Get());
    return direction;
}

// The distance is truncated before it is clamped: 412.9 becomes 412, while -3.8 becomes -3 and
// then 0. The elements keep the engine's order.
NaviSignInfo MakeNaviSignInfo(const ::Navigation::CNaviSignInfo& engine)
{
    NaviSignInfo sign;
    sign.textColor = ColorFromPacked(engine.m_nTextColor);
    sign.backgroundColor = ColorFromPacked(engine.m_nBackgroundColor);
    sign.borderColor = ColorFromPacked(engine.m_nBorderColor);
    // A sign behind the vehicle is at 0 m, not wrapped round to the far end of the unsigned range.
    sign.distance = static_cast<uint32_t>(std::max(WholeUnits(engine.m_dDistance), 0));
    sign.position = Coordinates(engine.m_position);
    sign.isOnRoute = engine.m_bIsOnRoute;
    sign.countryIso = TypeLinkerTempl<Library::CIso, std::string>()(engine.m_iso);
    sign.priority = static_cast<uint32_t>(engine.GetPriority());
    sign.elements.reserve(engine.m_elements.size());
    for (const ::Navigation::CSignInfoElement& element : engine.m_elements)
        sign.elements.push_back(MakeSignElement(element));
    sign.junctionInfo = MakeJunctionView(engine.m_junctionView);
    return sign;
}

// The designated initializers must follow the order in which HighwayExitInfo declares its members.
// The distance is not clamped at 0.
HighwayExitInfo MakeHighwayExitInfo(const ::Navigation::CHighwayExitInfo& engine)
{
    return {.position = Coordinates(engine.m_position),
            .distance = WholeUnits(engine.m_dDistance),
            .exitName = engine.m_strExitName.GetBuffer(),
            .exitNumber = engine.m_strExitNumber.GetBuffer()};
}
}  // namespace Morva::Navigation
