#pragma once

// The turn-by-turn results of navigation as the application receives them: the next manoeuvres, the signposts ahead
// and the motorway exits ahead. Plain values; distances in whole metres truncated toward zero, texts UTF-8. The
// enumerations carry the engine's numbers; an engine value without a name here arrives as 0.

#include "Core/Position/GeoCoordinates.h"
#include "Core/Routing/Maneuver.h"
#include "Core/Values/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Morva::Navigation
{
struct DirectionInfo
{
    Router::Maneuver primaryManeuver;    // the next manoeuvre of the route
    Router::Maneuver secondaryManeuver;  // the one after it; not valid when there is none
    int32_t distance = 0;                // from the vehicle to the primary manoeuvre
    int32_t secondaryDistance = 0;       // from the primary manoeuvre on to the secondary one
    bool isInTunnel = false;
    int32_t remainingTunnelDistance = 0;  // to the tunnel's exit
};

enum class ESignElementType : int32_t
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

enum class EPictogramType : int32_t
{
    None = 0,
    Airport = 1,
    BusStation = 2,
    Fair = 3,
    FerryConnection = 4,
    FirstAidPost = 5,
    Harbour = 6,
    Hospital = 7,
    HotelOrMotel = 8,
    IndustrialArea = 9,
    InformationCenter = 10,
    ParkingFacility = 11,
    PetrolStation = 12,
    RailwayStation = 13,
    RestArea = 14,
    Restaurant = 15,
    Toilet = 16,
};

// The colour of a route number inside its shield, named as the road-sign rules name it.
enum class ESignColor : int32_t
{
    None = 0,
    Black = 1,
    White = 2,
    GreenE = 3,
    GreenA = 4,
    Blue = 5,
    BlueNavy = 6,
    BlueMex = 7,
    Red = 8,
    Yellow = 9,
    Orange = 10,
    Brown = 11,
};

// The shield a route number is drawn in, named as the road-sign rules name it.
enum class ENumberShape : int32_t
{
    None = 0,
    BrownRect, WhiteRect, BlueRect, RedRect, OrangeRect, YellowRect, BlueNavyRect, GreenERect, GreenARect,
    GreenERectWhiteBorder, GreenERectBlackBorder, BlueRectWhiteBorder, BlueRectBlackBorder, RedRectWhiteBorder,
    RedRectBlackBorder, YellowRectBlackBorder, YellowRectWhiteBorder, WhiteRectBlackBorder, WhiteRectGreenEBorder,
    GreenARectGreenEBorder, BlueNavyRectWhiteBorder, WhiteRectYellowBorder, BlueShape1, BlueNavyShape2, GreenEShape2,
    GreenEShape3, GreenAShape4, RedShape5, BlueShape5, BlueShape6, RedShape6, GreenEShape6, BrownShape7, RedShape8,
    RedShape9, RedShape10, BlackShape11WhiteBorder, WhiteShape12BlueNavyBorder, YellowShape13GreenABorder,
    WhiteShape14GreenEBorder, WhiteShape15BlackBorder, GreenEShape16WhiteBorder, BlueShape17WhiteBorder,
    WhiteShape17BlackBorder, GreenEShape18WhiteBorder, BlueShape18BlackBorder, YellowShape18BlackBorder,
    OrangeShape19BlackBorder, WhiteShape20BlackBorder, WhiteShape21BlackBorder, WhiteShape22BlackBorder,
    OrangeShape23WhiteBorder, WhiteShape24BlueMexBorder, WhiteShape24RedBorder, WhiteShape24GreenEBorder,
    WhiteShape24BlackBorder, BlueMexShape, RedMexShape, GreenESauShape1, GreenESauShape2, GreenESauShape3,
    BlueRedCanShape, USAShield,  // 63
};

enum class EJunctionBackground : int32_t
{
    None = 0,
    City = 1,
    Forest = 2,
};

enum class EJunctionTurnDirection : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
};

enum class EJunctionTurnType : int32_t
{
    None = 0,
    MotorwayExit = 1,
    MotorwayBifurcation = 2,
    MotorwayStraight = 3,
    RoadBifurcation = 4,
    RoadExit = 5,
};

// One signpost ahead.
struct NaviSignInfo
{
    struct RouteNumberFormat
    {
        ENumberShape shape = ENumberShape::None;
        std::string insideNumber;  // as printed in the shield
        ESignColor numberColor = ESignColor::None;
    };

    // One piece of the sign's content; every element carries every field, whatever its type.
    struct SignElement
    {
        ESignElementType type = ESignElementType::LineBreak;
        EPictogramType pictogram = EPictogramType::None;
        RouteNumberFormat numberFormat;
        std::string text;
        uint32_t priority = 0;
    };

    // The junction picture of the sign; no turn direction when it has none.
    struct JunctionView
    {
        EJunctionBackground background = EJunctionBackground::None;
        EJunctionTurnDirection turnDirection = EJunctionTurnDirection::None;
        EJunctionTurnType turnType = EJunctionTurnType::None;
        int32_t fromLanesCount = 0;
        int32_t toLeftLanesCount = 0;
        int32_t toRightLanesCount = 0;
        bool mirroring = false;
    };

    Color textColor;  // four zero bytes: none
    Color backgroundColor;
    Color borderColor;
    uint32_t distance = 0;  // from the vehicle to the sign
    Position::GeoCoordinates position;  // where the sign stands; not valid when the engine knows none
    bool isOnRoute = false;
    std::vector<SignElement> elements;  // in reading order
    JunctionView junctionInfo;
    std::string countryIso;  // ISO 3166 code of the sign's country
    uint32_t priority = 0;   // 0 for a sign with a junction picture, else its highest element priority
};

// One motorway exit ahead.
struct HighwayExitInfo
{
    Position::GeoCoordinates position;
    int32_t distance = 0;  // from the vehicle
    std::string exitName;
    std::string exitNumber;
};
}  // namespace Morva::Navigation
