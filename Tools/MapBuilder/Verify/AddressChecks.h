#pragma once

#include "MapBuilder/Verify/Verification.h"

// The map's house numbers read back through the engine: each road's address ranges (".adr") as the build made them
// from the houses along it, and each house of a street an address point (".anh") at its position with its number.
namespace MapBuilder
{
void CheckAddresses(Verification& verification);
}  // namespace MapBuilder
