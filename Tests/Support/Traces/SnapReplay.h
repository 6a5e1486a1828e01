#pragma once

#include "Support/Traces/GroundTruthTrace.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include <chrono>
#include <memory>
#include <set>
#include <vector>

namespace MorvaTest::Traces
{
// What road snapping publishes for one fix.
struct PublishedSnap
{
    // The candidate of the fix; empty when nothing was published for it (the raw fix goes out).
    Search::IReverseSearchResult::Handle candidate;
    bool timedOut = false;
    std::chrono::nanoseconds cost{0};  // of the snap step, search and matching together
};

// How far the candidate `now` lies behind `before` against the course of travel, in metres (negative: ahead).
double MetresBehind(const Search::IReverseSearchResult& before, const Search::IReverseSearchResult& now,
                    Library::Heading course);

// What the replay publishes for a fix the snap step placed: its candidate, or, never back, the last one published
// when the new one lies behind it against the fix's course.
enum class EPublishing
{
    Newest,
    NeverBack,
};

// Replays a trace through the snap step fix by fix as road snapping runs it: a fix slower than 4 km/h republishes
// the last snapped one; every other joins a history of 100 m, and once the history has a length the step matches it
// over a trajectory of the given roads (none: no road is preferred; a route's roads while it is followed) and the
// history drops what lies before the newest fix's chain. A match again after lacking reads runs on the facade's
// pool.
std::vector<PublishedSnap> ReplaySnapping(const GroundTruthTrace& trace,
                                          const std::shared_ptr<Position::MapMatching::FacadeImpl>& facade,
                                          std::chrono::milliseconds timeout,
                                          const std::set<MapReader::CObjectId>& trajectoryRoads = {},
                                          EPublishing publishing = EPublishing::Newest);
}  // namespace MorvaTest::Traces
