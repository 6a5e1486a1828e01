#pragma once

#include "Position/Source/Position/MapMatching/Filter/ILocationHistory.h"

#include <cstdint>
#include <vector>

// What makes a fix worth matching and a trace ready for it, and the thinning of a trace before it is matched.
//
//   const Filter::Constraints constraints{4.0, 0.0, 0, 300};
//   if (Filter::IsRelevantSpeed(constraints, fix.m_speed.value() * 3.6) && Filter::SatisfiedLength(constraints,
//   history))
//       Match(Filter::Tidy(parameters, Filter::Thresholds{16.0, 2.0}).kept);
namespace Position::MapMatching::Filter
{
struct Constraints
{
    double minSpeed = 0.0;          // km/h
    double minHistoryLength = 0.0;  // metres
    uint64_t minHistorySize = 0;
    int64_t timeout = 0;  // milliseconds the road snapping waits for its candidates
};

struct Thresholds
{
    double distance = 0.0;  // metres
    double time = 0.0;      // milliseconds
};

// Three parallel lists; accuracies and time stamps are each either empty or as long as the coordinates.
struct MatchParameters
{
    std::vector<Library::DOUBLEPOSITION> coordinates;
    std::vector<units::length::meter_t> accuracies;
    std::vector<Library::Timestamp::Runtime_t> timeStamps;
};

struct TidiedParameters
{
    MatchParameters kept;
    // One flag per input sample, true where the sample was dropped.
    std::vector<bool> removed;
    // Ascending indices into the input of the kept samples.
    std::vector<uint64_t> keptIndices;
};

// At or above the minimum speed; a NaN speed is never relevant.
bool IsRelevantSpeed(const Constraints& constraints, double speedKmh);
bool SatisfiedSize(const Constraints& constraints, const ILocationHistory& history);
bool SatisfiedLength(const Constraints& constraints, const ILocationHistory& history);

// Keeps the first and the last sample and every sample that lies at least the distance (along the raw trace) and,
// with time stamps, at least the time beyond the previous kept one. An empty trace gives empty parameters.
TidiedParameters Tidy(const MatchParameters& parameters, Thresholds thresholds);
}  // namespace Position::MapMatching::Filter
