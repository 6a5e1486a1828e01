/*
 * Completes matched roads into chains in steps joined by futures. Each road is first looked up by
 * its id and position, the lookups being requested on the caller's thread; once all have answered,
 * the roads found go to CompleteRoads, and its groups become lists of public ids for the
 * completion. The later steps run on the facade's pool, and the middle one holds the facade so
 * that it is still there when the lookups end.
 */
#include "Core/Position/MapMatching/MapMatchingImpl.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Position/MapMatching/NoneOnFailure.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Root/Source/Log/Log.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <utility>

namespace Morva::Position
{
namespace
{
using Selection = Library::CFuture<Search::IReverseSearchResult::Handle>;

// The road of the id at the position; none for coordinates or bytes that are no place or no id.
Selection SelectionOf(Search::ISDKReverseGeocoder& reverse, const MatchedRoad& road)
{
    Library::LONGPOSITION position;
    GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, road.position);
    // The reverse of the serialization that made the public id.
    const MapReader::CObjectId id = MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(road.roadId.bytes));
    // An empty handle at once, not a skipped entry: a bad id or place then takes the same way as a
    // road the search does not find, and is logged and left out when the answers are gathered.
    if (!position.IsValidGeo() || !id.IsValid())
        return Library::MakeReadyFuture(Search::IReverseSearchResult::Handle());
    return reverse.GetSelectionAsync(position, id);
}

// One list per group, with the order of groups and of roads kept, because neighbours in a list are
// roads that meet.
std::vector<std::vector<ObjectId>> PublicChains(const ::Position::MapMatching::RoadGroups& groups)
{
    std::vector<std::vector<ObjectId>> chains;
    for (const auto& group : groups)
    {
        std::vector<ObjectId>& chain = chains.emplace_back();
        for (const MapReader::CObjectId& id : group)
            chain.emplace_back(id.Serialize().GetBytes());
    }
    return chains;
}
}  // namespace

// The caller's list is read before the call returns and no later step refers to it, so it may be
// destroyed right after.
void MapMatchingImpl::FindMissingRoads(const std::vector<MatchedRoad>& roads, MissingRoadsCompletion completion)
{
    std::shared_ptr<::Position::MapMatching::FacadeImpl> facade = RunningFacade();
    Search::ISDKReverseGeocoder& reverse = *::Context::CEngineContext::Running().Search().GetReverseGeocoder();
    // One lookup for each given road, in the caller's order; a road given twice is looked up
    // twice.
    std::vector<Selection> selections;
    for (const MatchedRoad& road : roads)
        selections.push_back(SelectionOf(reverse, road));
    Library::IExecutor& pool = facade->Pool();
    const Library::CFuture<::Position::MapMatching::RoadGroups> found =
        Library::WhenAll(selections.begin(), selections.end())
            .Then(
                "Missing roads selections",
                [facade](Library::CFuture<std::vector<Selection>> all)
                {
                    std::vector<::Position::MapMatching::RoadCandidate> nodes;
                    for (Selection& selection : all.GetValue())
                    {
                        // Only the roads found are passed on: of A, X and B with X not found, A
                        // and B become neighbours and the path is sought between them.
                        if (Search::IReverseSearchResult::Handle road = selection.GetValue())
                            nodes.push_back(std::move(road));
                        else
                            MORVA_LOG(Error) << "Can not make selection in Find Missing Roads fnc";
                    }
                    return ::Position::MapMatching::CompleteRoads(facade, std::move(nodes));
                },
                pool);
    // A failure of the lookups or of the completing step ends here, so the last step sees empty
    // groups and the completion gets no chains.
    NoneOnFailure(found, "Missing roads", pool)
        .Then(
            "Missing roads result",
            [completion = std::move(completion)](Library::CFuture<::Position::MapMatching::RoadGroups> groups)
            { completion(PublicChains(groups.GetValue())); },
            pool);
}
}  // namespace Morva::Position
