#pragma once

#include "Support/Traces/GroundTruthTrace.h"

#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include <chrono>
#include <memory>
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

// Replays a trace through the snap step fix by fix as road snapping runs it: a fix slower than 4 km/h republishes
// the last snapped one; every other joins a history of 100 m, and once the history has a length the step matches it
// (over a trajectory without roads) and the history drops what lies before the newest fix's chain.
std::vector<PublishedSnap> ReplaySnapping(const GroundTruthTrace& trace,
                                          const std::shared_ptr<Position::MapMatching::SnapFacade>& facade,
                                          std::chrono::milliseconds timeout);
}  // namespace MorvaTest::Traces
