/*
 * Builds and resets the values one search works with from a copy of the routing settings. Setting
 * a vehicle refills the speed levels from the map's table, caps them, and derives the one-way and
 * ban switches. The road class factors are set apart from this and do not depend on the vehicle.
 * JSON carries only the compute type, the vehicle and the three switches.
 */
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Routing
{
namespace
{
constexpr std::array<float, CRouteComputeSettings::kRoadClasses> kToEndFactors{1.0f,   0.999f, 0.998f,
                                                                                0.998f, 0.997f, 0.997f};
constexpr double kDefaultSpeedChange = 0.11;

template <class E> Root::CString ConstantName(E value)
{
    // An unregistered value has no name and is written as an empty string.
    const char* name = Root::CEnumRegistration<E>::m_enumInfo.GetEnumConst(static_cast<int64_t>(value));
    return Root::CString(name != nullptr ? name : "");
}

template <class E> void ReadConstant(Root::JSONObject& json, E& value)
{
    bool found = false;
    const int64_t constant =
        Root::CEnumRegistration<E>::m_enumInfo.GetEnumConst(json.GetValueAsString().GetBuffer(), &found);
    // The flag decides, not the number returned, so an unknown name cannot be taken for a
    // constant.
    if (found)
    {
        value = static_cast<E>(constant);
    }
}
}  // namespace

CRouteComputeSettings::CRouteComputeSettings(const CRoutingSettings& settings) : m_routingSettings(settings)
{
    ResetSpeedChangeConst(kDefaultSpeedChange);
    ResetSpeed();
    SetVehicleInfo(settings.m_eVehicle, settings.m_cbVehicleMaxSpeed);
}

void CRouteComputeSettings::SetVehicleInfo(ERouteVehicle vehicle, uint8_t maxSpeed)
{
    // Runs before the vehicle is looked at, so the cap holds for an unknown vehicle too.
    SetMaximumSpeed(maxSpeed);
    switch (vehicle)
    {
    case CarBasic:
    case CarAdvanced:
    case PublicBus:
    case Taxi:
    case HighOccupancyVehicle:
    case TransportTruck:
    case DeliveryTruck:
    case EmergencyVehicle:
        m_bIgnoreOneWays = m_bIgnoreProhibited = false;
        m_routingSettings.m_eVehicle = vehicle;
        break;
    case Pedestrian:
    case Bicycle:
        m_bIgnoreOneWays = m_bIgnoreProhibited = true;
        m_routingSettings.m_eVehicle = vehicle;
        break;
    // Only the vehicle is replaced here; both ignore switches keep the values they had.
    default:
        MORVA_LOG(Error) << "Vehicle type was set to unknown type. Initialization problem?";
        m_routingSettings.m_eVehicle = CarBasic;
        break;
    }
}

void CRouteComputeSettings::ResetSpeed()
{
    m_arrSpeedLevels = MapReader::IRoadExtended::SpeedLevels();
}

// A maximum of 0 is a vehicle without a known top speed: capping at it would make every level 0 and every
// time-based cost divide by zero.
void CRouteComputeSettings::SetMaximumSpeed(uint8_t maxSpeed)
{
    // Starts from the full table each time, so caps do not add up: after a maximum of 50, one of
    // 90 raises the levels again.
    ResetSpeed();
    if (maxSpeed == 0)
    {
        return;
    }
    for (uint8_t& level : m_arrSpeedLevels)
    {
        level = std::min(level, maxSpeed);
    }
}

void CRouteComputeSettings::ResetOther(const CRoutingSettings& settings)
{
    // The switches are set before the vehicle, whose rules may turn the two ignore switches on
    // again; for a pedestrian the reverse order would lose them.
    m_bAvoidsUTurns = true;
    m_bIgnoreOneWays = false;
    m_bIgnoreProhibited = false;
    SetVehicleInfo(settings.m_eVehicle, settings.m_cbVehicleMaxSpeed);
}

void CRouteComputeSettings::ResetSpeedChangeConst(double change)
{
    // Five steps of at most 0.19 leave class 5 a factor of about 0.05; steps of 0.2 would bring it
    // to zero and take away its speed.
    change = change < 0.0 ? 0.0 : change >= 0.2 ? 0.19 : change;
    m_arrSpeedChange[0] = 1.0f;
    for (size_t roadClass = 1; roadClass < kRoadClasses; ++roadClass)
    {
        // Each class builds on the one before, so the loop must run upwards from class 0. The
        // default of 0.11 gives about 1, 0.89, 0.78, 0.67, 0.56 and 0.45.
        m_arrSpeedChange[roadClass] = static_cast<float>(double(m_arrSpeedChange[roadClass - 1]) - change);
    }
    m_arrToEndFactor = kToEndFactors;
}

void CRouteComputeSettings::SerializeToJson(Root::JSONObject& json) const
{
    json["routeComputeType"] = ConstantName(m_routingSettings.m_eRouteComputeType).GetBuffer();
    json["routeVehicle"] = ConstantName(m_routingSettings.m_eVehicle).GetBuffer();
    json["avoidsUTurns"] = m_bAvoidsUTurns;
    json["ignoreOneWays"] = m_bIgnoreOneWays;
    json["ignoreProhibited"] = m_bIgnoreProhibited;
}

void CRouteComputeSettings::DeserializeFromJson(Root::JSONObject& json)
{
    ReadConstant(json["routeComputeType"], m_routingSettings.m_eRouteComputeType);
    // Written straight into the copy, without SetVehicleInfo: the speed levels stay as they are,
    // and the switches come from the JSON below instead of from the vehicle.
    ReadConstant(json["routeVehicle"], m_routingSettings.m_eVehicle);
    m_bAvoidsUTurns = json["avoidsUTurns"].GetValueAsBool();
    m_bIgnoreOneWays = json["ignoreOneWays"].GetValueAsBool();
    m_bIgnoreProhibited = json["ignoreProhibited"].GetValueAsBool();
}
}  // namespace Routing
