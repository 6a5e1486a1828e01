#pragma once

#include "MapBuilder/Verify/Verification.h"

namespace MapBuilder
{
// The cameras of the map's box read back through the facade from the maps folder's speed-camera database, each
// once, at its place, with its number, type, limit and the heading of the traffic it watches.
void CheckCameras(Verification& verification);
}  // namespace MapBuilder
