#pragma once

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Filter/MatchFilter.h"
#include "Position/Source/Position/MapMatching/Matcher/SubMatching.h"
#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <memory>
#include <vector>

// A recorded trace matched to the roads after the fact, as an application asks for it: the roads within 32 m of
// every position (the search widens where it finds none), the hidden-Markov-model matcher over the whole trace, and
// the roads driven between the matched ones. Both answers are what the map says, however fast its reads come: a pass
// whose network distances lacked map data runs again once it is in.
//
//   MatchTrace(facade, trace).Then([](auto matched) { for (const auto& stretch : matched.GetValue()) ...; }, pool);
namespace Position::MapMatching
{
using TraceMatchings = SubMatchingList<FacadeImpl::Candidate>;

// Of every position of a recorded trace.
inline constexpr units::length::meter_t kTraceSearchRadius{32.0};

// The stretches of the trace that could be matched, in trace order; none for an empty trace or one no road explains.
// The trace's accuracies (metres) and time stamps (milliseconds) are each empty or as long as its coordinates. Time
// stamps bound how far the drive between two fixes may differ from the straight line between them (350 km/h times
// the time between): a fix that lies off its road cannot pull the match round the block and back. A pause in the
// fixes splits nothing: a trace splits where no road explains its fixes, as without stamps. The continuations run on
// the facade's pool; a failed map read fails the future.
Library::CFuture<TraceMatchings> MatchTrace(std::shared_ptr<FacadeImpl> facade, Filter::MatchParameters trace);

// The roads driven through the matched nodes, in groups that no path of the network breaks (FindMissingRoads), on the
// facade's pool.
Library::CFuture<RoadGroups> CompleteRoads(std::shared_ptr<FacadeImpl> facade, std::vector<RoadCandidate> nodes);
}  // namespace Position::MapMatching
