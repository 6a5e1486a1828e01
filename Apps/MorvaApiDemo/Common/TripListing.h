#pragma once

// What the demo's trips step prints of the trip log (TripCases.h shows the lines): whole metres driven and whole
// seconds moving, each trip's day and times in UTC, each end in degrees with its address.

#include "MorvaApiDemo/Common/DemoSteps.h"

#include "Waylog/Source/Trip/Annotation.h"
#include "Waylog/Source/Waylog/ISDKWaylog.h"

#include <string>

namespace MorvaApiDemo
{
// "43.73303, 7.42203: Boulevard Albert 1er 5b/5b, La Condamine"; "no address" when the geocoder gave none.
std::string EndWords(const Waylog::Annotation& end);

// The totals, then each group and each of its trips with its ends.
void PrintTripLog(const StepRun& step, Waylog::ISDKWaylog& trips);
}  // namespace MorvaApiDemo
