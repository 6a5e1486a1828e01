#pragma once

// The tables between the option classes' enumerations and the Morva:: routing values, for the classes that convert
// modes both ways.

#import "ObjC/Routing/MVRoutingOptions.h"

#include "Core/Routing/RoutingEnums.h"

#include <optional>

namespace MorvaObjC
{
// None for a mode of no constant of the options.
inline std::optional<MVTransportMode> PublicTransportMode(Morva::Router::ETransportMode mode)
{
    switch (mode)
    {
    case Morva::Router::ETransportMode::Unknown:
        return MVTransportModeUnknown;
    case Morva::Router::ETransportMode::Car:
        return MVTransportModeCar;
    case Morva::Router::ETransportMode::Pedestrian:
        return MVTransportModePedestrian;
    case Morva::Router::ETransportMode::TransportTruck:
        return MVTransportModeTruck;
    default:
        return std::nullopt;
    }
}
}  // namespace MorvaObjC
