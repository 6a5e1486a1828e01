#pragma once

#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>

namespace Map
{
// The kinds of speed cameras and road incidents the map view draws and warns of; skins write them by full name
// ("Map::ERadarType::Police").
enum class ERadarType : int32_t
{
    Unknown = 0,
    RadarStaticSpeed,
    RadarStaticRedLight,
    RadarSemiMobileSpeed,
    RadarStaticAverageSpeed,
    RadarStaticAverageSpeedMiddle,
    RadarStaticAverageSpeedEnd,
    RadarMobileSpeed,
    RadarStaticRedLightSpeed,
    RadarMobileRedLight,
    RadarMobileAverageSpeed,
    RadarFake,
    InfoCamera,
    DangerousPlace,
    DangerousPlaceObjectOnRoad,
    DangerousPlaceRoadConstruction,
    DangerousPlaceBrokenTrafficLight,
    DangerousPlacePothole,
    DangerousPlaceVehicleStopped,
    DangerousPlaceAnimalAccident,
    Traffic,
    TrafficModerate,
    TrafficHeavy,
    TrafficStandstill,
    WeightCheck,
    DistanceCheck,
    Closure,
    Schoolzone,
    Police,
    PolicePatrol,
    PoliceTripod,
    Crash,
    CrashMinor,
    CrashMajor,
    Weather,
    WeatherHeavyFog,
    WeatherHail,
    WeatherFlood,
    WeatherIce,
    WeightCheckFixed,
    WeightCheckMobile,
    Theft,
    TheftGoods,
    TheftFuel,
    TheftOther,
    Help,
    HelpPuncture,
    HelpPressure,
    HelpHealthIssue,
    HelpOther,
    Unspecified,
};

// The map view's kind of a map-reader radar code: 1 to 4 and 34 to 50 keep their number, 5 to 33 are renumbered
// (9 is Police), any other code is Unknown.
ERadarType ToRadarType(MapReader::CSpeedCamera::ERadarType code);
}  // namespace Map

DECLARE_ENUM(Map::ERadarType)
