#pragma once

#include "Position/Source/Position/Location/CLocation.h"

struct CGpsDataEntry;

namespace Position
{
// The platform's fix as the engine's: fields without their flag take their empty value (an invalid position, no
// altitude, an invalid course), the speed goes from km/h to m/s and is scaled by speedFactor.
CLocation GpsEntryLocation(const CGpsDataEntry& entry, double speedFactor = 1.0);
}  // namespace Position
