#pragma once

// The maneuvers of the engine's junctions, for the public classes that receive junctions from the engine.

#include "Core/Routing/Maneuver.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

namespace Routing
{
class CJunctionEntry;
}  // namespace Routing

namespace Morva::Router
{
class ManeuverFactory
{
public:
    ManeuverFactory() = delete;
    // Fills the maneuver from the junction and returns true; with none only marks it not valid.
    static bool CreateManeuver(Maneuver& maneuver, const Routing::CJunctionEntry* junction);
    static EManeuverType ConvertStatusToIcon(Routing::CJunctionBaseData::EDirectionIcon icon);
};
}  // namespace Morva::Router
