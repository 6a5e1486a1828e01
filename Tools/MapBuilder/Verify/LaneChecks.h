#pragma once

#include "MapBuilder/Verify/Verification.h"

namespace MapBuilder
{
// The lane record of each road that has one, read back through the road's GetLanes: every lane's word, direction
// and vehicles, every connection's road and lane pairs, and the road's lanes flag.
void CheckLanes(Verification& verification);
}  // namespace MapBuilder
