#pragma once

// The demo's trips step, the same in each flavour: the framework started offline (its session pointed at no server)
// on the maps an earlier run installed, the engine's trip log told to record (the interface has no class of its own
// for it: both flavours reach it where the running engine's context holds it), a recorded drive (an NMEA log, as
// "MorvaHost drive" writes one, copied into the application's writable folder) replayed through the flavour's own
// positioning eight times faster than recorded, or the route step's route driven by its simulated source, recording
// stopped once the replay has ended, and, when the trip is stored, what the trip log holds (then the trip of the
// route's simulated drive deleted again): its totals, each group,
// each trip with its day, times, distance, moving time, vehicles and countries and both ends with their addresses; then
// the framework stopped. The numbers are those of the drive's fixes, not of the replay's pace: "MorvaHost trips list"
// gives the same for the same drive.
//
//   trips: recording drive.nmea at 8 times its pace
//   trips: trip started at 43.73322, 7.42192: Boulevard Albert 1er 5b/5b, La Condamine
//   trips: trip saved
//   trips: stored: 1 group, 1 trip, 1114 m, 26 s moving, by car, through mco
//   trips: group: 1 trip, 1114 m, 26 s moving, by car, through mco
//   trips: trip on 2027-01-03 from 04:03:59 to 04:04:25 UTC, 1114 m, 26 s moving, by car, through mco
//   trips:   from 43.73322, 7.42192: Boulevard Albert 1er 5b/5b, La Condamine
//   trips:   to 43.73972, 7.42515: Boulevard des Moulins, Monte-Carlo
//   trips: stopped

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <filesystem>
#include <functional>
#include <string>

namespace MorvaApiDemo
{
// A flavour's positioning, on the main thread.
struct TripsApi
{
    // The log replayed as the positions, pace times faster than recorded, or, for an empty log, the route between
    // the route step's ends computed offline and driven by its simulated source at pace times its roads' speeds;
    // replayed once, when the replay has reached the end, with the reason when there was nothing to replay.
    std::function<void(const std::filesystem::path& log, double pace,
                       std::function<void(std::string failure)> replayed)>
        replay;
    // Positioning stopped, without a source; nothing once stopped.
    std::function<void()> end;
};

// The step, with the drive's log, which it copies into the application's writable folder ("drive.nmea" in its
// Documents), where the framework reads files; with an empty one, along the route.
void RunTripsStep(const StepRun& step, const Framework& framework, const TripsApi& trips,
                  const std::filesystem::path& log, const std::filesystem::path& applicationFolder);
}  // namespace MorvaApiDemo
