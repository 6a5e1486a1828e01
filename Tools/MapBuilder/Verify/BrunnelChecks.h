#pragma once

#include "MapBuilder/Verify/Verification.h"

namespace MapBuilder
{
// The bridges, tunnels and level crossings of the map's box read back through the facade's brunnel tiles, each
// once, with its points and whether it is a railway crossing.
void CheckBrunnels(Verification& verification);
}  // namespace MapBuilder
