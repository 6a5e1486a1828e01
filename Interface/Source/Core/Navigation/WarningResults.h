#pragma once

// The warnings and what navigation tells of the road, as the application receives them: the speed limit in force,
// the next speed camera, level crossing and dangerous curve, the current street and a faster route. Speeds in km/h,
// distances in whole metres and durations in whole seconds truncated toward zero; positions not valid where the
// engine knows none. An engine value without a public name arrives as 0.

#include "Core/Navigation/WarningInfo.h"
#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Routing/Route.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Navigation
{
// A limit that holds only under a condition of the road.
struct ConditionSpeed
{
    int32_t condition = 0;  // the map's condition code
    int32_t speed = 0;      // km/h
};

class SpeedLimitInfo : public WarningInfo
{
public:
    enum class ECountrySignage : int32_t
    {
        RestOfWorld = 0,
        America = 1,
    };
    enum class ESpeedUnits : int32_t
    {
        Kmh = 0,
        Mph = 1,
    };

    float speedLimit = 0.0f;    // 0: the road has none
    float currentSpeed = 0.0f;  // the vehicle's, when the limit was read
    bool isInMunicipality = false;
    ECountrySignage country = ECountrySignage::RestOfWorld;
    ESpeedUnits nativeUnits = ESpeedUnits::Kmh;  // in which the country states its limits
    float nextSpeedLimit = 0.0f;
    int32_t nextSpeedLimitDistance = 0;
    std::vector<ConditionSpeed> conditionSpeeds;  // in the road's order
};

// The kinds of speed camera and reported hazard.
enum class ERadarType : int32_t
{
    None = 0,
    RadarStaticSpeed, RadarStaticRedLight, RadarSemiMobileSpeed, RadarStaticAverageSpeed,
    RadarStaticAverageSpeedMiddle, RadarStaticAverageSpeedEnd, RadarMobileSpeed, RadarStaticRedLightSpeed,
    RadarMobileRedLight, RadarMobileAverageSpeed, RadarFake, InfoCamera, DangerousPlace, DangerousPlaceObjectOnRoad,
    DangerousPlaceRoadConstruction, DangerousPlaceBrokenTrafficLight, DangerousPlacePothole,
    DangerousPlaceVehicleStopped, DangerousPlaceAnimalAccident, Traffic, TrafficModerate, TrafficHeavy,
    TrafficStandstill, WeightCheck, DistanceCheck, Closure, Schoolzone, Police, PolicePatrol, PoliceTripod, Crash,
    CrashMinor, CrashMajor, Weather, WeatherHeavyFog, WeatherHail, WeatherFlood, WeatherIce, WeightCheckFixed,
    WeightCheckMobile, Theft, TheftGoods, TheftFuel, TheftOther, Help, HelpPuncture, HelpPressure, HelpHealthIssue,
    HelpOther, Unspecified,  // 50
};

// The nearest speed camera ahead; no position when there is none.
class RadarInfo : public WarningInfo
{
public:
    ERadarType type = ERadarType::None;
    Position::GeoCoordinates position;
    int32_t id = 0;  // in the camera data
    int32_t distance = 0;
    int32_t speedLimit = 0;        // km/h, that the camera enforces
    int32_t recommendedSpeed = 0;  // km/h
};

// The nearest level crossing ahead; no position when there is none.
class RailwayInfo : public WarningInfo
{
public:
    Position::GeoCoordinates position;
    int32_t distance = 0;
};

// The next dangerous curve ahead, or the one the vehicle is in; no position when there is none.
class TurnInfo : public WarningInfo
{
public:
    enum class EDirection : int32_t
    {
        Left = 0,
        Right = 1,
    };

    Position::GeoCoordinates position;
    EDirection direction = EDirection::Left;  // to which the road bends
    double angle = 0.0;                       // degrees
    double speed = 0.0;                       // km/h advised
    int32_t distance = 0;
};

// The class of a road: the map's five, then ferries and railways.
enum class RoadClass : int32_t
{
    Class0 = 0,
    Class1 = 1,
    Class2 = 2,
    Class3 = 3,
    Class4 = 4,
    Ferries = 5,
    Railway = 6,
    None = 7,
};

// The street the vehicle is on.
struct StreetInfo
{
    Position::GeoCoordinates coordinate;  // of the fix it was found for
    std::string country;                  // ISO 3166; empty when not known
    std::string city;
    std::string roadNumber;
    std::string area;
    std::string street;
    std::string numberLeft;  // house numbers
    std::string numberRight;
    RoadClass roadClass = RoadClass::None;
};

// A faster route the engine found while the vehicle follows its route; no route when the last one is gone.
class AlternativeRouteInfo : public WarningInfo
{
public:
    int32_t timeDiff = 0;       // seconds saved
    int32_t lengthDiff = 0;     // metres longer than what is left of the route
    int32_t splitDistance = 0;  // where it leaves the route, from the route's start
    Position::GeoBoundingBox detourAreaboundary;
    Position::GeoCoordinates splitPoint;
    std::shared_ptr<Router::Route> route;
};
}  // namespace Morva::Navigation
