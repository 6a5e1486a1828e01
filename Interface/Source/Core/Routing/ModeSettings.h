#pragma once

#include "Core/Routing/RouteComputeMode.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

namespace Morva::Router
{
// The engine's default routing settings with every field the mode carries replaced by its value; the start time
// is not among them. The mode must not be empty. Throws std::invalid_argument for a country code of the mode that
// is no ISO 3166 code.
Routing::CRoutingSettings SettingsFromMode(const RouteComputeMode::Ptr& mode);
}  // namespace Morva::Router
