#pragma once

#include "Support/Traces/DijkstraDistances.h"

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "Library/Source/Time/Runtime.h"

#include <vector>

namespace MorvaTest::Traces
{
// The reference the engine's matcher is measured against: an offline Newson-Krumm matcher, Viterbi over the whole
// trace with every state kept (no pruning, no early skip), emissions of a normal density of sigma = the fix's
// accuracy (5 m when unknown), transitions of an exponential of beta = 10 m in |network - straight distance|, taken
// while that difference is below 350 km/h times the time between the fixes (at least a second). Where no candidate
// of a fix can be reached the chain restarts there. One chosen candidate per fix, empty for a fix without any.
std::vector<Search::IReverseSearchResult::Handle>
NewsonKrummMatch(DijkstraDistances& distances,
                 const Position::MapMatching::CandidateLists<Search::IReverseSearchResult::Handle>& candidates,
                 const std::vector<Library::DOUBLEPOSITION>& positions,
                 const std::vector<Library::Timestamp::Runtime_t>& timestamps,
                 const std::vector<units::length::meter_t>& accuracies);
}  // namespace MorvaTest::Traces
