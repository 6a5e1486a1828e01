/*
 * Holds the user's routing choices and hands them to the search in the forms it needs. The
 * defaults are read once from the settings store's section "Routing", through the member
 * registration at the end of the file, with fixed values when the load fails. Setters and getters
 * then work on a caller's own copy, and GetAvoids gathers the avoid switches, countries and roads
 * into one separate object.
 */
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include "Library/Source/App/CSettings.h"
#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Routing
{
namespace
{
bool ValidKind(ETruckDimensionalRestrictions kind)
{
    // Guards the array index in the getter and setter below. It relies on the kinds being numbered
    // without gaps from TotalWeight to Height.
    return kind >= TotalWeight && kind <= Height;
}
}  // namespace

CRoutingSettings::CRoutingSettings(bool useDefaults)
{
    // Without defaults, the members keep what their own initialisers give them.
    if (useDefaults)
    {
        *this = GetDefaultSettings();
    }
}

const CRoutingSettings& CRoutingSettings::GetDefaultSettings()
{
    // Initialised on the first call and kept for the life of the program, so later changes to the
    // store do not show here. Callers that want to change something work on a copy.
    static const CRoutingSettings s_defaults = LoadFromSettingsStore();
    return s_defaults;
}

CRoutingSettings CRoutingSettings::LoadFromSettingsStore()
{
    // Must pass false: with true the constructor would call GetDefaultSettings again while its
    // static is still being initialised, which is undefined.
    CRoutingSettings settings(false);
    if (!Root::CSingleton<Library::CSettings>::ref().Load(Root::CString("Routing"), settings))
    {
        MORVA_LOG(Error) << "Unable to deserialize CRoutingSettings";
        // A failed load may have filled some members already, so the fallback overwrites them
        // instead of relying on a fresh object.
        settings.SetFallbackValues();
    }
    // Done after either outcome, so that loaded and fallback settings both offer this choice. The
    // set has no key in the registration below, so the section does not supply it.
    settings.m_setAlternativeChoices.insert(ERouteAlternativeType::Avoid);
    return settings;
}

// Overwrites the members named here and no others: the NAP members, the turn preference and the
// alternative choices keep what the object held. A new member that needs a fallback has to be
// added here as well as to the registration.
void CRoutingSettings::SetFallbackValues()
{
    m_eDebugMode = DRDisabled;
    m_eRouteComputeType = Fastest;
    m_eVehicle = CarBasic;
    m_eService = Automatic;
    m_eFuelType = Diesel;
    m_bTunnelCategory = Unknown;
    m_nRecomputeDistance = 0;
    m_dwLoadRestrictions = 0;
    m_dwTrailers = 0;
    m_dwTrailerAxles = 0;
    m_dwVehicleAxles = 2;
    m_dwMaxUTurnLength = 500;
    m_cbVehicleMaxSpeed = 205;
    m_bTruckInMap = false;
    m_bAvoidParkways = false;
    m_bArriveInDrivingSide = true;
    m_GenerateExtendedInfo = false;
    m_bComputeAlternatives = true;
    m_bAvoidTollRoads = false;
    m_bAvoidMotorways = false;
    m_bAvoidSpecialArea = false;
    m_bAvoidUnPavedRoads = true;
    m_bAvoidFerries = false;
    m_bUseSpeedProfiles = true;
    m_bCanUseTraffic = true;
    // Cleared first, so that a kind without a value of its own below ends at 0; after the
    // assignments this would wipe them.
    m_arrDimensionalRestrictions.fill(0);
    m_arrDimensionalRestrictions[TotalWeight] = 10000;
    m_arrDimensionalRestrictions[AxleWeight] = 5000;
    m_arrDimensionalRestrictions[TotalLength] = 10000;
    m_arrDimensionalRestrictions[Width] = 2450;
    m_arrDimensionalRestrictions[Height] = 3000;
    m_lpTruckParams.fill(0.0);
    m_mapCountryAvoids.clear();
    m_mapRoadAvoids.clear();
    m_eTruckMode = Car;
}

// The vehicle decides the mode where it has one of its own. For any other, such as a pedestrian or
// an emergency vehicle, the stored mode is the answer, which the fallback sets to Car.
ETruckMode CRoutingSettings::TruckModeOf(ERouteVehicle vehicle) const
{
    switch (vehicle)
    {
    case CarBasic:
    case CarAdvanced:
    case Taxi:
        return Car;
    case TransportTruck:
        return Truck;
    case DeliveryTruck:
        return Van;
    case PublicBus:
        return Camper;
    default:
        return m_eTruckMode;
    }
}

uint32_t CRoutingSettings::GetDimensionalRestriction(ETruckDimensionalRestrictions kind) const
{
    // An invalid kind gives 0, which a caller cannot tell from a restriction stored as 0.
    return ValidKind(kind) ? m_arrDimensionalRestrictions[size_t(kind)] : 0;
}

void CRoutingSettings::SetDimensionalRestriction(ETruckDimensionalRestrictions kind, uint32_t value)
{
    // An invalid kind is ignored without a report, and no restriction changes.
    if (ValidKind(kind))
    {
        m_arrDimensionalRestrictions[size_t(kind)] = value;
    }
}

void CRoutingSettings::SetLoadRestriction(uint32_t classes, bool replace)
{
    // Without replace, classes are only added: 1 stored and 2 passed give 3. Taking a class away
    // needs replace with the full remaining mask, and replace with 0 clears them all.
    m_dwLoadRestrictions = replace ? classes : (m_dwLoadRestrictions | classes);
}

bool CRoutingSettings::HasDangerousFlag() const
{
    // One matching bit is enough; the load need not carry every class of the mask.
    return (m_dwLoadRestrictions & MapReader::LogisticAttribute::kDangerousClasses) != 0;
}

bool CRoutingSettings::HasWaterFlag() const
{
    return (m_dwLoadRestrictions & MapReader::LogisticAttribute::kWaterClasses) != 0;
}

uint32_t CRoutingSettings::GetADRCode() const
{
    // Each category from B to E has one bit of its own, from bit 22 up to bit 25, so category C
    // gives 0x800000. Any other value, the fallback's Unknown included, gives 0, which sets no bit
    // in a mask.
    switch (m_bTunnelCategory)
    {
    case TunnelCategoryB:
        return 1u << 22;
    case TunnelCategoryC:
        return 1u << 23;
    case TunnelCategoryD:
        return 1u << 24;
    case TunnelCategoryE:
        return 1u << 25;
    default:
        return 0;
    }
}
CAvoids CRoutingSettings::GetAvoids() const
{
    // Built anew on every call, so a caller may change its object without touching the settings,
    // and has to ask again after the settings change.
    CAvoids avoids;
    avoids.m_bAvoidFerries = m_bAvoidFerries;
    avoids.m_bAvoidTollRoads = m_bAvoidTollRoads;
    avoids.m_bAvoidMotorways = m_bAvoidMotorways;
    avoids.m_bAvoidUnPavedRoads = m_bAvoidUnPavedRoads;
    avoids.m_bAvoidSpecialArea = m_bAvoidSpecialArea;
    for (const auto& [iso, kinds] : m_mapCountryAvoids)
    {
        // An avoid without a country code names no country to apply to, so all its kinds are
        // passed over.
        if (iso.IsEmpty())
        {
            continue;
        }
        for (const CAvoids::ECountryAvoid kind : kinds)
        {
            // One call for each pair: a country with two kinds is registered twice, once per kind.
            avoids.SetCountryAvoid(iso, kind);
        }
    }
    // The country only groups the roads here. Each element is added whatever its key, so roads
    // under an empty code count too, unlike the country avoids above.
    for (const auto& [iso, elements] : m_mapRoadAvoids)
    {
        for (const CGraphElement& element : elements)
        {
            avoids.AddRoadAvoid(element);
        }
    }
    return avoids;
}
}  // namespace Routing

// The keys of the section "Routing", as the settings files have them ("trailer_axels", "tunnelB" and
// "truck_speed_seetings" included). Every stored member may be missing: it then keeps its value.
BEGIN_REGISTER_CLASS(Routing::CRoutingSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_eDebugMode, "debug_mode", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eRouteComputeType, "route_compute_type", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eVehicle, "vehicle", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eService, "service", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eFuelType, "fuel_type", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eNAPSetup, "NAP_setup", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_eNAPStrategy, "NAP_strategy", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_cbVehicleMaxSpeed, "vehicle_max_speed", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nRecomputeDistance, "recompute_distance", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dwLoadRestrictions, "load_restrictions", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dwTrailers, "trailers", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dwTrailerAxles, "trailer_axels", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dwVehicleAxles, "vehicle_axels", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dwMaxUTurnLength, "max_u_turn_len", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bTruckInMap, "truck_in_map", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAvoidParkways, "avoid_parkways", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bArriveInDrivingSide, "arrive_in_direction", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_GenerateExtendedInfo, "generate_extended_info", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_EnableNAP, "enable_NAP", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bTunnelCategory, "tunnelB", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bComputeAlternatives, "compute_alternatives", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAvoidTollRoads, "avoid_toll_roads", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAvoidMotorways, "avoid_motorways", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAvoidSpecialArea, "avoid_special_areas", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAvoidUnPavedRoads, "avoid_unpaved_roads", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAvoidFerries, "avoid_ferries", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_arrDimensionalRestrictions, "vehicle_restrictions", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_turnPreference, "turn_preference_setting", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_lpTruckParams, "truck_speed_seetings", Root::MfOptional)
END_REGISTER_CLASS()
