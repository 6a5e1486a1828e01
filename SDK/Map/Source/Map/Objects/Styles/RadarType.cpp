/*
 * Translates the radar codes of the map reader into the map view's own numbering and registers the
 * latter's names for skins. Both numberings agree at the two ends and differ in the middle, so the
 * conversion casts the outer codes and looks the middle ones up in a table.
 */
#include "Map/Source/Map/Objects/Styles/RadarType.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <array>

namespace Map
{
// The table is indexed by code minus 5 and its order is the map reader's, not that of the header,
// so entries must not be sorted or regrouped. It names each of the view's kinds 5 to 33 exactly
// once, which keeps the conversion one to one. An entry too few would compile and leave the last
// slot at 0, Unknown.
ERadarType ToRadarType(MapReader::CSpeedCamera::ERadarType code)
{
    // Map-reader codes 5 to 33, in order.
    static constexpr std::array<ERadarType, 29> kRenumbered = {
        ERadarType::RadarMobileSpeed,
        ERadarType::RadarStaticRedLightSpeed,
        ERadarType::RadarMobileRedLight,
        ERadarType::RadarMobileAverageSpeed,
        ERadarType::Police,
        ERadarType::InfoCamera,
        ERadarType::DangerousPlace,
        ERadarType::Traffic,
        ERadarType::WeightCheck,
        ERadarType::DistanceCheck,
        ERadarType::Closure,
        ERadarType::Schoolzone,
        ERadarType::RadarStaticAverageSpeedMiddle,
        ERadarType::RadarStaticAverageSpeedEnd,
        ERadarType::RadarFake,
        ERadarType::TrafficModerate,
        ERadarType::TrafficHeavy,
        ERadarType::TrafficStandstill,
        ERadarType::Crash,
        ERadarType::CrashMinor,
        ERadarType::CrashMajor,
        ERadarType::PolicePatrol,
        ERadarType::PoliceTripod,
        ERadarType::DangerousPlaceObjectOnRoad,
        ERadarType::DangerousPlaceRoadConstruction,
        ERadarType::DangerousPlaceBrokenTrafficLight,
        ERadarType::DangerousPlacePothole,
        ERadarType::DangerousPlaceVehicleStopped,
        ERadarType::DangerousPlaceAnimalAccident,
    };
    const int32_t value = static_cast<int32_t>(code);
    // These codes are cast unchanged, so the enumerators 1 to 4 and 34 to 50 must keep their
    // values: one inserted before Weather (34) would shift all the later kinds against the map
    // reader's codes.
    if ((value >= 1 && value <= 4) || (value >= 34 && value <= 50))
        return static_cast<ERadarType>(value);
    // Code 9 gives index 4, Police, which is 28 in the view's numbering; code 17 gives index 12,
    // RadarStaticAverageSpeedMiddle, which is 5. The range check keeps the index within 0 to 28.
    if (value >= 5 && value <= 33)
        return kRenumbered[static_cast<size_t>(value - 5)];
    // Reached by 0, negative codes and those above 50.
    return ERadarType::Unknown;
}
}  // namespace Map

BEGIN_REGISTER_ENUM(Map::ERadarType)
ENUM_CONST(Unknown)
ENUM_CONST(RadarStaticSpeed)
ENUM_CONST(RadarStaticRedLight)
ENUM_CONST(RadarSemiMobileSpeed)
ENUM_CONST(RadarStaticAverageSpeed)
ENUM_CONST(RadarStaticAverageSpeedMiddle)
ENUM_CONST(RadarStaticAverageSpeedEnd)
ENUM_CONST(RadarMobileSpeed)
ENUM_CONST(RadarStaticRedLightSpeed)
ENUM_CONST(RadarMobileRedLight)
ENUM_CONST(RadarMobileAverageSpeed)
ENUM_CONST(RadarFake)
ENUM_CONST(InfoCamera)
ENUM_CONST(DangerousPlace)
ENUM_CONST(DangerousPlaceObjectOnRoad)
ENUM_CONST(DangerousPlaceRoadConstruction)
ENUM_CONST(DangerousPlaceBrokenTrafficLight)
ENUM_CONST(DangerousPlacePothole)
ENUM_CONST(DangerousPlaceVehicleStopped)
ENUM_CONST(DangerousPlaceAnimalAccident)
ENUM_CONST(Traffic)
ENUM_CONST(TrafficModerate)
ENUM_CONST(TrafficHeavy)
ENUM_CONST(TrafficStandstill)
ENUM_CONST(WeightCheck)
ENUM_CONST(DistanceCheck)
ENUM_CONST(Closure)
ENUM_CONST(Schoolzone)
ENUM_CONST(Police)
ENUM_CONST(PolicePatrol)
ENUM_CONST(PoliceTripod)
ENUM_CONST(Crash)
ENUM_CONST(CrashMinor)
ENUM_CONST(CrashMajor)
ENUM_CONST(Weather)
ENUM_CONST(WeatherHeavyFog)
ENUM_CONST(WeatherHail)
ENUM_CONST(WeatherFlood)
ENUM_CONST(WeatherIce)
ENUM_CONST(WeightCheckFixed)
ENUM_CONST(WeightCheckMobile)
ENUM_CONST(Theft)
ENUM_CONST(TheftGoods)
ENUM_CONST(TheftFuel)
ENUM_CONST(TheftOther)
ENUM_CONST(Help)
ENUM_CONST(HelpPuncture)
ENUM_CONST(HelpPressure)
ENUM_CONST(HelpHealthIssue)
ENUM_CONST(HelpOther)
ENUM_CONST(Unspecified)
END_REGISTER_ENUM()
