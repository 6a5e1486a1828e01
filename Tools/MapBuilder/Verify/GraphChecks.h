#pragma once

#include "MapBuilder/Verify/Verification.h"

// The checks of the routing graph of a built map, read through the map reader facade:
//   - a walk from each junction not yet reached reaches every junction of its connected component, and each
//     junction lists the roads of the network that meet there, leading to the junctions they lead to;
//   - every turn restriction is a prohibited manoeuvre of its junction.
namespace MapBuilder
{
void CheckGraph(Verification& verification);
void CheckRestrictions(Verification& verification);
}  // namespace MapBuilder
