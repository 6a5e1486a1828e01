/*
 * Fills in the compute mode's start time and country options, and builds new modes. A default mode
 * is created with fixed values and then overwritten field by field from the engine's default
 * settings. Engine values without a public counterpart are logged and replaced by a fallback, or
 * dropped in the case of country avoids, so one odd setting does not stop the build. The other
 * factory method works from its arguments and does not read the engine settings. Country codes are
 * lower-cased before each lookup or write, which keeps one entry per country.
 */
#include "Core/Routing/Internal/RouteComptueModeImpl.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/SettingsConversions.h"
#include "Core/Routing/TruckDimensions.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Root/Source/Log/Log.h"

#include <optional>

namespace Morva::Router
{
void RouteComptueModeImpl::SetStartTime(const std::chrono::system_clock::time_point& time)
{
    m_startTime = time;
    // A separate flag marks the time as chosen, so any time point counts as a departure, the
    // clock's epoch included.
    m_startTimeSet = true;
}

std::chrono::system_clock::time_point RouteComptueModeImpl::GetStartTime() const
{
    // Without a set time the clock is read on each call, so two calls can give different times;
    // keep one result where a fixed departure is needed.
    return m_startTimeSet ? m_startTime : std::chrono::system_clock::now();
}

void RouteComptueModeImpl::AddCountryRouteComputeOption(const std::string& iso, ERoutingOption option)
{
    // The first option of a country creates its entry; adding the same option again changes
    // nothing, as the options form a set.
    m_countryOptions[LowerCaseIsoCode(iso)].insert(option);
}

void RouteComptueModeImpl::RemoveCountryRouteComputeOption(const std::string& iso, ERoutingOption option)
{
    // Looked up with find, since operator[] would leave an empty entry behind for a country that
    // was never added.
    if (const auto country = m_countryOptions.find(LowerCaseIsoCode(iso)); country != m_countryOptions.end())
        country->second.erase(option);
}

void RouteComptueModeImpl::RemoveAllCountryRouteComputeOption(const std::string& iso)
{
    m_countryOptions.erase(LowerCaseIsoCode(iso));
}

namespace
{
constexpr const char* kUnknownValue =
    "Routing mode initialization: trying to set routing type to unknown value! Fall back to default.";

ERoutingType DefaultRoutingType(Routing::ERouteComputeType type)
{
    if (const std::optional<ERoutingType> known = RoutingTypeOfEngine(type))
        return *known;
    MORVA_LOG(Error) << kUnknownValue;
    return ERoutingType::Fastest;
}

// The default mode knows only cars and pedestrians.
ETransportMode DefaultTransportMode(Routing::ERouteVehicle vehicle)
{
    if (vehicle == Routing::CarBasic)
        return ETransportMode::Car;
    if (vehicle == Routing::Pedestrian)
        return ETransportMode::Pedestrian;
    // Both branches end in Car and differ only in the log: Taxi has a row in the conversion table
    // and is reported as unsupported, a number without a row as unknown.
    if (TransportModeOfVehicle(vehicle))
        MORVA_LOG(Error)
            << "Routing mode initialization: trying to set routing type to unsupported vehicle! Fall back to default.";
    else
        MORVA_LOG(Error) << kUnknownValue;
    return ETransportMode::Car;
}

ERoutingService DefaultService(Routing::ERouteService service)
{
    // The cast carries the number over unchanged, so it relies on both enumerations being numbered
    // alike and needs the range check first.
    if (service >= Routing::Offline && service <= Routing::Automatic)
        return static_cast<ERoutingService>(service);
    MORVA_LOG(Error)
        << "Routing mode initialization: trying to set routing service to unknown value! Fall back to default.";
    return ERoutingService::Automatic;
}

ENearestAccessiblePointSetup DefaultNapSetup(Routing::ENearestAccessiblePointSetup setup)
{
    if (setup >= Routing::OnlyStartingPoint && setup <= Routing::AllPoints)
        return static_cast<ENearestAccessiblePointSetup>(setup);
    MORVA_LOG(Error) << "Routing mode initialization: trying to add unknown NAP setup type! Fall back to default.";
    return ENearestAccessiblePointSetup::AllPoints;
}

ENearestAccessiblePointStrategy DefaultNapStrategy(Routing::ENearestAccessiblePointStrategy strategy)
{
    if (strategy == Routing::ChangeWaypointTargetRoads || strategy == Routing::UsePedestrianArtificialRouteParts)
        return static_cast<ENearestAccessiblePointStrategy>(strategy);
    MORVA_LOG(Error) << "Routing mode initialization: trying to add unknown NAP strategy! Fall back to default.";
    return ENearestAccessiblePointStrategy::ChangeWaypointTargetRoads;
}

void LogUnknownAvoid(Routing::CAvoids::ECountryAvoid)
{
    MORVA_LOG(Error) << "Routing mode initialization: trying to set unknown avoid type!";
}
}  // namespace

void ResetModeToDefaultRouteComputeSettings(RouteComputeMode& mode, const Routing::CRoutingSettings& settings)
{
    mode.SetRouteComputeType(DefaultRoutingType(settings.m_eRouteComputeType));
    mode.SetRouteComputeMode(DefaultTransportMode(settings.m_eVehicle));
    mode.SetRouteComputeService(DefaultService(settings.m_eService));
    mode.SetShouldGenerateExtendedInfo(settings.m_GenerateExtendedInfo);
    mode.SetShouldUseSpeedProfiles(settings.m_bUseSpeedProfiles);
    for (const GlobalAvoidFlag& avoid : kGlobalAvoidFlags)
        if (settings.*avoid.flag)
            mode.AddGlobalAvoidOption(avoid.option);

    mode.RemoveAllAltertiveOptions();
    for (const Routing::ERouteAlternativeType type : settings.m_setAlternativeChoices)
    {
        std::optional<ERoutingAlternatives> alternative = AlternativeOfEngine(type);
        if (!alternative)
        {
            MORVA_LOG(Error) << "Routing mode initialization: trying to add unknown alternative type! Fall back to "
                                "default.";
            // The fallback joins the same set as the known types, so several unknown types, or one
            // beside a real AvoidLongestRoads, still give a single entry.
            alternative = ERoutingAlternatives::AvoidLongestRoads;
        }
        mode.AddAltertiveOption(*alternative);
    }

    ApplyCountryAvoids(mode, settings.m_mapCountryAvoids, &LogUnknownAvoid);

    // Adding a restriction keeps a value already present, so without this clearing the old
    // dimensions would survive the reset.
    mode.RemoveAllDimensionalRestrictionOptions();
    for (size_t kind = 0; kind < settings.m_arrDimensionalRestrictions.size(); ++kind)
    {
        // The array index is the number of the kind: index 0 is TotalWeight, index 14 Width.
        const auto restriction = static_cast<EVehicleRestrictions>(kind);
        mode.AddDimensionalRestrictionOption(restriction,
                                             ModeDimension(restriction, settings.m_arrDimensionalRestrictions[kind]));
    }

    mode.SetNearestAccessiblePointSetup(DefaultNapSetup(settings.m_eNAPSetup));
    mode.SetNearestAccessiblePointStrategy(DefaultNapStrategy(settings.m_eNAPStrategy));
    mode.SetUseTraffic(settings.m_bCanUseTraffic);
    mode.SetEnableNearestAccessiblePoint(settings.m_EnableNAP);
    mode.SetMaxSpeed(255);
}

RouteComputeMode::Ptr RouteComputeModeFactory::CreateDefaultRouteComputeMode()
{
    // The reset overwrites the type and vehicle given here. It does not touch the start time, so
    // the new mode leaves now.
    auto mode = std::make_shared<RouteComptueModeImpl>(ERoutingType::Fastest, ETransportMode::Car);
    ResetModeToDefaultRouteComputeSettings(*mode, Routing::CRoutingSettings::GetDefaultSettings());
    return mode;
}

RouteComputeMode::Ptr RouteComputeModeFactory::CreateRouteComputeMode(ERoutingType type, ETransportMode mode,
                                                                      const std::unordered_set<ERoutingOption>& globalAvoids,
                                                                      const std::vector<ERoutingAlternatives>& alternatives)
{
    auto created = std::make_shared<RouteComptueModeImpl>(type, mode);
    for (const ERoutingOption option : globalAvoids)
        created->AddGlobalAvoidOption(option);
    // The mode keeps alternatives as a set: one listed twice in the vector is held once, and the
    // vector's order is lost.
    for (const ERoutingAlternatives alternative : alternatives)
        created->AddAltertiveOption(alternative);
    return created;
}
}  // namespace Morva::Router
