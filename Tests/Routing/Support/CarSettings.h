#pragma once

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

namespace RoutingTest
{
// The plain routing settings (no stored defaults) of a basic car.
inline Routing::CRoutingSettings CarSettings()
{
    Routing::CRoutingSettings settings(false);
    settings.m_eVehicle = Routing::CarBasic;
    return settings;
}
}  // namespace RoutingTest
