#pragma once

// The tables between the public routing values and the engine's routing settings, shared by the compute mode's
// defaults, the settings made from a mode and the mode of a computed route.

#include "Core/Routing/RouteComputeMode.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <array>
#include <optional>

namespace Morva::Router
{
struct GlobalAvoidFlag
{
    ERoutingOption option;
    bool Routing::CRoutingSettings::*flag;
};
// In the order the default mode adds them.
inline constexpr std::array<GlobalAvoidFlag, 5> kGlobalAvoidFlags{{
    {ERoutingOption::Ferries, &Routing::CRoutingSettings::m_bAvoidFerries},
    {ERoutingOption::UnpavedRoads, &Routing::CRoutingSettings::m_bAvoidUnPavedRoads},
    {ERoutingOption::Motorways, &Routing::CRoutingSettings::m_bAvoidMotorways},
    {ERoutingOption::TollRoads, &Routing::CRoutingSettings::m_bAvoidTollRoads},
    {ERoutingOption::SpecialAreas, &Routing::CRoutingSettings::m_bAvoidSpecialArea},
}};

// None for none, country and any value that is no single avoid.
std::optional<ERoutingOption> OptionOfCountryAvoid(Routing::CAvoids::ECountryAvoid avoid);
// none for a number that is no option.
Routing::CAvoids::ECountryAvoid CountryAvoidOfOption(ERoutingOption option);

// None for a kind outside 1..4.
std::optional<ERoutingAlternatives> AlternativeOfEngine(Routing::ERouteAlternativeType type);
// None for a public number outside 0..3.
std::optional<Routing::ERouteAlternativeType> EngineAlternativeOf(ERoutingAlternatives alternative);

// None for an engine type outside 1..3; and back, none outside 0..2.
std::optional<ERoutingType> RoutingTypeOfEngine(Routing::ERouteComputeType type);
std::optional<Routing::ERouteComputeType> EngineRoutingTypeOf(ERoutingType type);

// Every engine vehicle 1..10; none for any other number.
std::optional<ETransportMode> TransportModeOfVehicle(Routing::ERouteVehicle vehicle);
// Every public mode 1..10 (Unknown is the caller's case); none for any other number.
std::optional<Routing::ERouteVehicle> VehicleOfTransportMode(ETransportMode mode);

// The mode's country options from an engine per-country avoid map: each country's entry replaced by the options
// of its avoids, under its ISO 3166 code. onUnknown, when given, sees every avoid value that is none of the
// known seven.
void ApplyCountryAvoids(RouteComputeMode& mode, const Routing::CRoutingSettings::CountryAvoids& avoids,
                        void (*onUnknown)(Routing::CAvoids::ECountryAvoid));
}  // namespace Morva::Router
