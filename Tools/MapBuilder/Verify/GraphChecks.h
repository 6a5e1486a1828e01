#pragma once

#include "MapBuilder/Verify/Verification.h"

// The checks of the routing graph of a built map, read through the map reader facade:
//   - on each graph level, a walk from each junction not yet reached reaches every junction of its connected
//     component; each junction lists the level's roads that meet there, leading to the junctions they lead to,
//     and is linked to its records on the levels below and above; its roads' classes lie in the level's range,
//     none of them shorter than on level 0, and every level is marked interconnected;
//   - every turn restriction is a prohibited manoeuvre of the junctions where it enters its last road and its
//     first.
namespace MapBuilder
{
void CheckGraph(Verification& verification);
void CheckRestrictions(Verification& verification);
}  // namespace MapBuilder
