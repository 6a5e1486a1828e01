#pragma once

// A truck's dimensions as the compute mode holds them and as the engine's routing settings store them. The mode
// counts kilograms for the six weights and centimetres for the ten lengths and sizes. The settings store the maps'
// form, which the route search compares with each road's limit as it is: kilograms and millimetres (the engine's
// own fallback truck is 10000 kg, 10000 mm long, 2450 mm wide and 3000 mm high).

#include "Core/Routing/RoutingEnums.h"

#include <cstdint>

namespace Morva::Router
{
// The stored form of a mode's value; a length beyond what the settings hold is stored as their largest value.
uint32_t StoredDimension(EVehicleRestrictions kind, unsigned int value);
// The mode's value of a stored one, a length rounded to the nearest centimetre.
unsigned int ModeDimension(EVehicleRestrictions kind, uint32_t stored);
}  // namespace Morva::Router
