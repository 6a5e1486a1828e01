#include "Core/Routing/ModeSettings.h"

#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/SettingsConversions.h"
#include "Core/Routing/TruckDimensions.h"

#include "Root/Source/Log/Log.h"

#include <optional>

namespace Morva::Router
{
namespace
{
void SetVehicle(Routing::CRoutingSettings& settings, ETransportMode mode)
{
    if (mode == ETransportMode::Unknown)
    {
        MORVA_LOG(Error) << "Unknown routing vehicle type";
        settings.m_eVehicle = Routing::CarBasic;
    }
    else if (const std::optional<Routing::ERouteVehicle> vehicle = VehicleOfTransportMode(mode))
        settings.m_eVehicle = *vehicle;
}

void SetAlternatives(Routing::CRoutingSettings& settings, const RouteComputeMode& mode)
{
    settings.m_setAlternativeChoices.clear();
    if (mode.AreAlternativesEnabled())
        for (const ERoutingAlternatives alternative : mode.GetAlternativeSetRaw())
            if (const std::optional<Routing::ERouteAlternativeType> type = EngineAlternativeOf(alternative))
                settings.m_setAlternativeChoices.insert(*type);
    settings.m_bComputeAlternatives = mode.AreAlternativesEnabled() && !mode.GetAlternativeSetRaw().empty();
}

void SetCountryAvoids(Routing::CRoutingSettings& settings, const RouteComputeMode& mode)
{
    settings.m_mapCountryAvoids.clear();
    for (const auto& [iso, options] : mode.GetCountryRouteComputeOptionsRaw())
    {
        std::unordered_set<Routing::CAvoids::ECountryAvoid> avoids;
        for (const ERoutingOption option : options)
            avoids.insert(CountryAvoidOfOption(option));
        settings.m_mapCountryAvoids[TypeLinkerTempl<std::string, Library::CIso>()(iso)] = std::move(avoids);
    }
}

void SetDimensionalRestrictions(Routing::CRoutingSettings& settings, const RouteComputeMode& mode)
{
    for (const auto& [kind, value] : mode.GetDimensionalRestrictionRaw())
    {
        const auto index = static_cast<size_t>(kind);
        if (index < settings.m_arrDimensionalRestrictions.size())
            settings.m_arrDimensionalRestrictions[index] = StoredDimension(kind, value);
    }
}

Routing::ENearestAccessiblePointSetup NapSetupOf(ENearestAccessiblePointSetup setup)
{
    if (setup >= ENearestAccessiblePointSetup::OnlyStartingPoint && setup <= ENearestAccessiblePointSetup::AllPoints)
        return static_cast<Routing::ENearestAccessiblePointSetup>(setup);
    MORVA_LOG(Error)
        << "Inconsistency detected between routing mode and routing settings - NAP setup strategy. Fall back to default";
    return Routing::AllPoints;
}

Routing::ENearestAccessiblePointStrategy NapStrategyOf(ENearestAccessiblePointStrategy strategy)
{
    if (strategy == ENearestAccessiblePointStrategy::ChangeWaypointTargetRoads ||
        strategy == ENearestAccessiblePointStrategy::UsePedestrianArtificialRouteParts)
        return static_cast<Routing::ENearestAccessiblePointStrategy>(strategy);
    MORVA_LOG(Error)
        << "Inconsistency detected between routing mode and routing settings - NAP overall strategy. Fall back to "
           "default";
    return Routing::ChangeWaypointTargetRoads;
}
}  // namespace

Routing::CRoutingSettings SettingsFromMode(const RouteComputeMode::Ptr& modePtr)
{
    const RouteComputeMode& mode = *modePtr;
    Routing::CRoutingSettings settings(Routing::CRoutingSettings::GetDefaultSettings());
    if (const std::optional<Routing::ERouteComputeType> type = EngineRoutingTypeOf(mode.GetRouteComputeType()))
        settings.m_eRouteComputeType = *type;
    SetAlternatives(settings, mode);
    SetVehicle(settings, mode.GetRouteComputeMode());
    settings.SetGenerateExtInfoFlag(mode.GetShouldGenerateExtendedInfo());
    for (const GlobalAvoidFlag& avoid : kGlobalAvoidFlags)
        settings.*avoid.flag = mode.GetGlobalAvoidsRaw().count(avoid.option) != 0;
    SetCountryAvoids(settings, mode);
    const ERoutingService service = mode.GetRouteComputeService();
    if (service >= ERoutingService::Offline && service <= ERoutingService::Automatic)
        settings.m_eService = static_cast<Routing::ERouteService>(service);
    settings.m_bUseSpeedProfiles = mode.GetShouldUseSpeedProfiles();
    SetDimensionalRestrictions(settings, mode);
    settings.m_bCanUseTraffic = mode.GetUseTraffic();
    settings.m_EnableNAP = mode.GetEnableNearestAccessiblePoint();
    settings.m_eNAPSetup = NapSetupOf(mode.GetNearestAccessiblePointSetup());
    settings.m_eNAPStrategy = NapStrategyOf(mode.GetNearestAccessiblePointStrategy());
    settings.SetMaxSpeed(mode.GetMaxSpeed());
    return settings;
}
}  // namespace Morva::Router
