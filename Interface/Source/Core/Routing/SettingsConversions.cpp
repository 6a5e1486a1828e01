/*
 * Translates routing settings between the engine's enumerations and the public ones, in both
 * directions. Types and alternatives are shifted by one after a range check, avoids go through
 * switches, and vehicles through a table searched from either side. A value without a counterpart
 * comes back as an empty optional, or as the engine's none for an avoid option, and the caller
 * decides on a fallback. The country avoids build on these conversions to fill a whole mode.
 */
#include "Core/Routing/SettingsConversions.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

namespace Morva::Router
{
std::optional<ERoutingOption> OptionOfCountryAvoid(Routing::CAvoids::ECountryAvoid avoid)
{
    switch (avoid)
    {
    case Routing::CAvoids::tolls:
        return ERoutingOption::TollRoads;
    case Routing::CAvoids::ferries:
        return ERoutingOption::Ferries;
    case Routing::CAvoids::highways:
        return ERoutingOption::Motorways;
    case Routing::CAvoids::specialarea:
        return ERoutingOption::SpecialAreas;
    case Routing::CAvoids::unpaved:
        return ERoutingOption::UnpavedRoads;
    // Neither value names a kind of road to avoid, so both give no option, as does a number
    // outside the enumeration, which matches no case.
    case Routing::CAvoids::none:
    case Routing::CAvoids::country:
        break;
    }
    return std::nullopt;
}

Routing::CAvoids::ECountryAvoid CountryAvoidOfOption(ERoutingOption option)
{
    switch (option)
    {
    case ERoutingOption::Ferries:
        return Routing::CAvoids::ferries;
    case ERoutingOption::UnpavedRoads:
        return Routing::CAvoids::unpaved;
    case ERoutingOption::Motorways:
        return Routing::CAvoids::highways;
    case ERoutingOption::TollRoads:
        return Routing::CAvoids::tolls;
    case ERoutingOption::SpecialAreas:
        return Routing::CAvoids::specialarea;
    }
    return Routing::CAvoids::none;
}

// Both numberings run in the same order, the public one from 0, the engine's from 1.
std::optional<ERoutingAlternatives> AlternativeOfEngine(Routing::ERouteAlternativeType type)
{
    // The engine's 4 becomes 3, AvoidLongestRoads; 0 and 5 are rejected before the cast could make
    // a value without a name.
    const int32_t number = static_cast<int32_t>(type);
    if (number < 1 || number > 4)
        return std::nullopt;
    return static_cast<ERoutingAlternatives>(number - 1);
}

std::optional<Routing::ERouteAlternativeType> EngineAlternativeOf(ERoutingAlternatives alternative)
{
    const int32_t number = static_cast<int32_t>(alternative);
    if (number < 0 || number > 3)
        return std::nullopt;
    return static_cast<Routing::ERouteAlternativeType>(number + 1);
}

std::optional<ERoutingType> RoutingTypeOfEngine(Routing::ERouteComputeType type)
{
    if (type < Routing::Shortest || type > Routing::Economic)
        return std::nullopt;
    // The shift undoes the one in EngineRoutingTypeOf, so the two must change together: public
    // Fastest is 1, goes to the engine as 2 and comes back as 1.
    return static_cast<ERoutingType>(type - 1);
}

std::optional<Routing::ERouteComputeType> EngineRoutingTypeOf(ERoutingType type)
{
    const int32_t number = static_cast<int32_t>(type);
    if (number < 0 || number > 2)
        return std::nullopt;
    return static_cast<Routing::ERouteComputeType>(number + 1);
}

namespace
{
struct VehicleLink
{
    Routing::ERouteVehicle vehicle;
    ETransportMode mode;
};
// Each vehicle and each mode appears in one row, which keeps the two lookups inverse to each
// other. ETransportMode::Unknown has no row and so converts to nothing. Keep the array size equal
// to the number of rows: a spare element would be zero-filled and match Unknown.
constexpr std::array<VehicleLink, 10> kVehicleLinks{{
    {Routing::CarBasic, ETransportMode::Car},
    {Routing::CarAdvanced, ETransportMode::CarAdvanced},
    {Routing::PublicBus, ETransportMode::PublicBus},
    {Routing::Taxi, ETransportMode::Taxi},
    {Routing::HighOccupancyVehicle, ETransportMode::HighOccupancyVehicle},
    {Routing::Pedestrian, ETransportMode::Pedestrian},
    {Routing::TransportTruck, ETransportMode::TransportTruck},
    {Routing::DeliveryTruck, ETransportMode::DeliveryTruck},
    {Routing::EmergencyVehicle, ETransportMode::EmergencyVehicle},
    {Routing::Bicycle, ETransportMode::Bicycle},
}};
}  // namespace

std::optional<ETransportMode> TransportModeOfVehicle(Routing::ERouteVehicle vehicle)
{
    for (const VehicleLink& link : kVehicleLinks)
        if (link.vehicle == vehicle)
            return link.mode;
    return std::nullopt;
}

std::optional<Routing::ERouteVehicle> VehicleOfTransportMode(ETransportMode mode)
{
    for (const VehicleLink& link : kVehicleLinks)
        if (link.mode == mode)
            return link.vehicle;
    return std::nullopt;
}

void ApplyCountryAvoids(RouteComputeMode& mode, const Routing::CRoutingSettings::CountryAvoids& avoids,
                        void (*onUnknown)(Routing::CAvoids::ECountryAvoid))
{
    for (const auto& [country, flags] : avoids)
    {
        const std::string iso = TypeLinkerTempl<Library::CIso, std::string>()(country);
        // Clearing first makes the settings replace the country's options instead of adding to
        // them: a mode with Ferries that meets a country with only tolls ends with TollRoads
        // alone. An empty flag list leaves the country without options, and countries absent from
        // the settings keep theirs.
        mode.RemoveAllCountryRouteComputeOption(iso);
        for (const Routing::CAvoids::ECountryAvoid flag : flags)
        {
            // The flags none and country also convert to nothing but are expected, so they are
            // passed over silently; onUnknown hears only of other values and may be null.
            if (const std::optional<ERoutingOption> option = OptionOfCountryAvoid(flag))
                mode.AddCountryRouteComputeOption(iso, *option);
            else if (onUnknown && flag != Routing::CAvoids::none && flag != Routing::CAvoids::country)
                onUnknown(flag);
        }
    }
}
}  // namespace Morva::Router
