#pragma once

#include "Support/Traces/GroundTruthTrace.h"

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace MorvaTest::Traces
{
// A piece of a drive on one road: its points in driving order (a whole road, or part of one).
struct DriveLeg
{
    uint32_t road = 0;  // network road index
    std::vector<MapBuilder::GeoPoint> points;
    ECondition condition = ECondition::Open;
    bool noSignal = false;  // in a tunnel: no fixes on it
};

struct DriveSettings
{
    double speed = 12.0;      // metres per second
    double sigma = 6.0;       // metres of Gaussian noise per coordinate
    uint32_t seed = 1;        // of the noise: a trace is the same on every run and host
    int startStamp = 100000;  // milliseconds of run time at the first fix
    // A stop: after this many metres of drive, stand for stopSeconds (0: none).
    double stopAt = 0.0;
    int stopSeconds = 0;
    // A tunnel: no fixes from gapFrom for gapSeconds of driving (0: none); the first fixes after it are AfterGap.
    double gapFrom = 0.0;
    int gapSeconds = 0;
};

// Drives the legs one after the other at constant speed and takes a fix every second: the true point on the legs
// with Gaussian noise, the accuracy reported as the noise's sigma, the course of the leg's segment.
GroundTruthTrace Drive(const char* name, const std::vector<DriveLeg>& legs, const DriveSettings& settings);
}  // namespace MorvaTest::Traces
