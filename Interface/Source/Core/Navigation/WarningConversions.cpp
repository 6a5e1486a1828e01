/*
 * Converts the engine's warnings, street and alternative route into public records, field by
 * field. Enum values go through the TypeLinkerTempl functors or a range check, positions through
 * Coordinates, and speeds in metres per second through a factor of 3.6. A value that has no public
 * counterpart does not stop a conversion: its field falls back to a default and the rest of the
 * record is still filled.
 */
#include "Core/Navigation/WarningConversions.h"

#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/Manager/EngineRoutes.h"

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace Morva
{
namespace
{
// The map's camera type of each public one, by the public number.
constexpr int32_t kMapRadarTypes[] = {
    -1, 1,  2,  3,  4,  17, 18, 5,  6,  7,  8,  19, 10, 11, 28, 29, 30, 31, 32, 33, 12, 20, 21, 22, 13, 14,
    15, 16, 9,  26, 27, 23, 24, 25, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
};
// The table has 51 entries, so the public numbers it covers are 0 to 50. A new public type needs
// its entry at the index equal to its number, since both directions of the conversion rely on that
// position.
constexpr int32_t kRadarTypes = static_cast<int32_t>(std::size(kMapRadarTypes));
}  // namespace

Navigation::ERadarType TypeLinkerTempl<MapReader::CSpeedCamera::ERadarType, Navigation::ERadarType>::operator()(
    MapReader::CSpeedCamera::ERadarType type) const
{
    const int32_t map = static_cast<int32_t>(type);
    // The table is read backwards here: the position of the map's number is the public number. Map
    // type 17 stands at index 5 and becomes RadarStaticAverageSpeedMiddle; -1 stands at index 0
    // and becomes None without a log entry.
    const auto found = std::find(std::begin(kMapRadarTypes), std::end(kMapRadarTypes), map);
    if (map == 0 || found == std::end(kMapRadarTypes))
    {
        MORVA_LOG(Error) << "Undefined speed camera type";
        return Navigation::ERadarType::None;
    }
    return static_cast<Navigation::ERadarType>(found - std::begin(kMapRadarTypes));
}

MapReader::CSpeedCamera::ERadarType TypeLinkerTempl<Navigation::ERadarType, MapReader::CSpeedCamera::ERadarType>::
operator()(Navigation::ERadarType type) const
{
    const int32_t index = static_cast<int32_t>(type);
    // The check must come before the table is indexed, as an enum variable can hold a number
    // outside its named values.
    if (index < 0 || index >= kRadarTypes)
    {
        MORVA_LOG(Error) << "Undefined speed camera type";
        return static_cast<MapReader::CSpeedCamera::ERadarType>(-1);
    }
    return static_cast<MapReader::CSpeedCamera::ERadarType>(kMapRadarTypes[index]);
}

Navigation::RoadClass TypeLinkerTempl<MapReader::TElementType::EType, Navigation::RoadClass>::operator()(
    MapReader::TElementType::EType type) const
{
    const int32_t value = static_cast<int32_t>(type);
    // Both enums share the numbers 0 to 6, so a cast is enough. The fallback None is 7, not 0,
    // which is Class0, and nothing is logged.
    return value >= 0 && value <= 6 ? static_cast<Navigation::RoadClass>(value) : Navigation::RoadClass::None;
}
}  // namespace Morva

namespace Morva::Navigation
{
namespace
{
constexpr double kKmhPerMetrePerSecond = 3.6;

Position::GeoCoordinates Coordinates(const Library::LONGPOSITION& position)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position);
}

// The product is computed in double and narrowed to float once, at the end.
float Kmh(double metresPerSecond)
{
    return static_cast<float>(metresPerSecond * kKmhPerMetrePerSecond);
}
}  // namespace

// The current and next limits keep their fraction as floats, about 50 for 13.89 m/s. Conditional
// limits are whole numbers and are rounded before WholeUnits truncates, so that 49.9999 gives 50
// and not 49.
SpeedLimitInfo MakeSpeedLimit(const ::Navigation::CSpeedLimitInfo& engine)
{
    SpeedLimitInfo limit;
    limit.speedLimit = Kmh(engine.m_currentLimit.value());
    limit.currentSpeed = Kmh(engine.m_vehicleSpeed.value());
    limit.isInMunicipality = engine.m_bInCity;
    limit.nextSpeedLimit = Kmh(engine.m_nextLimit.value());
    limit.nextSpeedLimitDistance = WholeUnits(engine.m_nextLimitDistance);
    // The nearest whole km/h: a limit that went through metres per second may come back a hair under itself.
    for (const MapReader::ConditionSpeed& condition : engine.m_conditionalSpeeds)
        limit.conditionSpeeds.push_back({static_cast<int32_t>(condition.m_eCondition),
                                         WholeUnits(std::round(condition.m_speed.value() * kKmhPerMetrePerSecond))});
    // Only 0 and 1 have a public name. Another value is logged with its number and leaves the
    // record's default, RestOfWorld.
    if (const int32_t signage = engine.m_eCountrySignage; signage == 0 || signage == 1)
        limit.country = static_cast<SpeedLimitInfo::ECountrySignage>(signage);
    else
        MORVA_LOG(Error) << "Not implemented ::Navigation::CSpeedLimitInfo::ECountrySignage enum type: " << signage;
    // The same rule for the units, where the default that stays is Kmh.
    if (const int32_t units = engine.m_eSpeedUnits; units == 0 || units == 1)
        limit.nativeUnits = static_cast<SpeedLimitInfo::ESpeedUnits>(units);
    else
        MORVA_LOG(Error) << "Not implemented ::Navigation::CSpeedLimitInfo::ESpeedUnits enum type: " << units;
    return limit;
}

// The camera's speeds are km/h already.
RadarInfo MakeRadar(const ::Navigation::CRadarInfo& engine)
{
    RadarInfo radar;
    // An unknown camera type is logged and becomes None, yet the position, distance and speeds
    // below are still filled in.
    radar.type = TypeLinkerTempl<MapReader::CSpeedCamera::ERadarType, ERadarType>()(engine.m_eRadarType);
    radar.position = Coordinates(engine.m_position);
    radar.id = engine.m_cameraId;
    radar.distance = WholeUnits(engine.m_distance);
    radar.speedLimit = WholeUnits(engine.m_cameraSpeedLimit);
    radar.recommendedSpeed = WholeUnits(engine.m_recommendedSpeed);
    return radar;
}

RailwayInfo MakeRailway(const ::Navigation::CRailwayInfo& engine)
{
    RailwayInfo railway;
    railway.position = Coordinates(engine.m_position);
    railway.distance = WholeUnits(engine.m_distance);
    return railway;
}

TurnInfo MakeTurn(const ::Navigation::CTurnInfo& engine)
{
    TurnInfo turn;
    turn.position = Coordinates(engine.m_position);
    turn.angle = engine.m_angle;
    // The public field is a double, so the factor is applied directly; Kmh would narrow the result
    // to float.
    turn.speed = engine.m_speed.value() * kKmhPerMetrePerSecond;
    turn.distance = WholeUnits(engine.m_distance);
    // A direction other than 0 or 1 is logged and reads as Left, the default, so Left alone does
    // not prove that the engine said left.
    if (const int32_t direction = engine.m_eDirection; direction == 0 || direction == 1)
        turn.direction = static_cast<TurnInfo::EDirection>(direction);
    else
        MORVA_LOG(Error) << "Not implemented enum type: " << direction;
    return turn;
}

StreetInfo MakeStreet(const ::Navigation::CStreetInfo& engine)
{
    StreetInfo street;
    street.coordinate = Coordinates(engine.m_position);
    street.city = engine.m_strCity.GetBuffer();
    street.roadNumber = engine.m_strRoadNumber.GetBuffer();
    street.area = engine.m_strArea.GetBuffer();
    street.street = engine.m_strStreet.GetBuffer();
    street.numberLeft = engine.m_strNumberLeft.GetBuffer();
    street.numberRight = engine.m_strNumberRight.GetBuffer();
    street.roadClass = TypeLinkerTempl<MapReader::TElementType::EType, RoadClass>()(engine.m_eElementType);
    // An empty country text is an ordinary case: it returns before the conversion and leaves no
    // log entry. The other fields are set above, so the street is complete but for its country.
    if (engine.m_strCountryIso.IsEmpty())
        return street;
    // A std::invalid_argument from the country conversion costs only the country; the street is
    // still returned. Exceptions of other types pass on to the caller.
    try
    {
        street.country =
            TypeLinkerTempl<Library::CIso, std::string>()(Library::CIso(engine.m_strCountryIso.GetBuffer()));
    }
    catch (const std::invalid_argument& error)
    {
        MORVA_LOG(Error) << "Current street without a country: " << error.what();
    }
    return street;
}

AlternativeRouteInfo MakeAlternativeRouteInfo(const ::Navigation::CScoutInfo& engine)
{
    AlternativeRouteInfo alternative;
    // The fraction is cut off, not rounded: a difference of 59.9 seconds is reported as 59, and
    // -59.9 as -59.
    alternative.timeDiff = WholeUnits(engine.m_timeDiff.value());
    alternative.lengthDiff = WholeUnits(engine.m_lengthDiff.value());
    alternative.splitDistance = WholeUnits(engine.m_splitDistance.value());
    alternative.detourAreaboundary = TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>()(
        engine.m_detourBoundary);
    alternative.splitPoint = Coordinates(engine.m_splitPoint);
    alternative.route = Router::PublicRoute(engine.m_pRoute);
    return alternative;
}
}  // namespace Morva::Navigation
