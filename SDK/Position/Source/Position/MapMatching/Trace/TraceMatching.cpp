/*
 * Both functions pass a matching step to UntilFinal, which runs it again while network distances
 * still lack map data. Each step therefore only reads what its lambda captured and can be
 * repeated. The lambdas share ownership of the facade, so it lives until the last pass has ended.
 */
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "Position/Source/Position/MapMatching/Facade/UntilFinal.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"

#include <utility>

namespace Position::MapMatching
{
namespace
{
using Facade = IDataFacade<FacadeImpl::Candidate, MapReader::CObjectId>;
}  // namespace

Library::CFuture<TraceMatchings> MatchTrace(std::shared_ptr<FacadeImpl> facade, Filter::MatchParameters trace)
{
    // One radius for each coordinate, paired by index: three positions give three radii of 32 m.
    const std::vector<units::length::meter_t> radii(trace.coordinates.size(), kTraceSearchRadius);
    Library::IExecutor& pool = facade->Pool();
    // The search gets the coordinates before the continuation's capture moves the trace away; the
    // two cannot swap places.
    return facade->GetCandidatesInRange(trace.coordinates, radii)
        .Then(
            "Trace matching",
            [facade, trace = std::move(trace)](Library::CFuture<FacadeImpl::Candidates> found) mutable
            {
                return UntilFinal(std::shared_ptr<Facade>(facade), facade->Pool(),
                                  [lists = found.GetValue(), trace = std::move(trace)](Facade& roads)
                                  {
                                      // Lists and trace go in without a move, as a later pass
                                      // needs them whole.
                                      return Match(roads, lists, trace.coordinates, trace.timeStamps,
                                                   trace.accuracies, /*splitOnTimeGaps=*/false);
                                  });
            },
            pool);
}

Library::CFuture<RoadGroups> CompleteRoads(std::shared_ptr<FacadeImpl> facade, std::vector<RoadCandidate> nodes)
{
    Library::IExecutor& pool = facade->Pool();
    // Even the first pass runs on the pool, so the caller's thread does no road search.
    return Library::Async("Missing roads", pool,
                          [facade, nodes = std::move(nodes)]() mutable
                          {
                              return UntilFinal(std::shared_ptr<Facade>(facade), facade->Pool(),
                                                [nodes = std::move(nodes)](Facade& roads)
                                                { return FindMissingRoads(roads, nodes); });
                          });
}
}  // namespace Position::MapMatching
