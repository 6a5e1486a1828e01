#pragma once

#include "Waylog/Source/Group/IGroup.h"
#include "Waylog/Source/Statistics/IStatistics.h"

#include <memory>
#include <string>
#include <vector>

// What the host's trips commands print of the trip log: the totals, each group, each trip with its times, distance,
// moving time, vehicles, countries and its ends with their addresses,
//
//   trips: 1 group, 2 trips, 4610 m, 6 min 30 s moving
//   group res/waylog/20240501: 2 trips, 4610 m, 6 min 30 s moving
//   trip res/waylog/20240501/20240501-081500.log: 2024-05-01 08:15:00 to 08:18:15 UTC, 2310 m, 3 min 15 s moving
//     from 43.73840, 7.42460: Boulevard Albert 1er 10/12, Monaco
//     to 43.74132, 7.42650: Avenue de la Costa, Monaco
//
// and the same as one line of JSON, each trip with its metadata as stored:
//
//   {"groups":[{"folder":"res/waylog/20240501","statistics":{...},"trips":[{"file":"...","metadata":{...}}]}],
//    "statistics":{...}}
namespace MorvaHost
{
// The line of a trip: its file, times, distance, moving time, vehicles and countries.
std::string TripLine(Waylog::ITrip& trip);
// Where an end of a trip is, in degrees, and its address: "43.73840, 7.42460: Boulevard Albert 1er 10/12, Monaco".
std::string EndText(const Waylog::Annotation& end);
void PrintTrips(const std::vector<std::shared_ptr<Waylog::IGroup>>& groups, const Waylog::IStatistics& total);
std::string TripsJson(const std::vector<std::shared_ptr<Waylog::IGroup>>& groups, const Waylog::IStatistics& total);
}  // namespace MorvaHost
