#include "Context/Source/ContextRouting/CSearchRoadLocator.h"

#include "Navigation/Source/Requests/SelectionRequest.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"

#include <vector>

namespace Context
{
Library::CFuture<Routing::RoadAtPosition> CSearchRoadLocator::FindRoad(const Library::LONGPOSITION& position,
                                                                       Routing::ERouteVehicle vehicle)
{
    if (vehicle == Routing::Pedestrian)
    {
        return m_reverseGeocoder.GetSelectionAsync(position).Then(
            [](Library::CFuture<Search::IReverseSearchResult::Handle> selected)
            { return Navigation::RoadAtSelection(selected.GetValue()); },
            Library::InlineExecutor());
    }
    // A car bound to a footway or steps could neither leave nor reach it.
    Search::ISDKReverseGeocoder::SelectionsQuery query;
    query.m_nMaxResults = 1;
    query.m_bIncludeWalkways = false;
    return m_reverseGeocoder.GetSelectionsAsync(position, query)
        .Then(
            [](Library::CFuture<std::vector<Search::IReverseSearchResult::Handle>> selected)
            {
                const std::vector<Search::IReverseSearchResult::Handle> roads = selected.GetValue();
                return Navigation::RoadAtSelection(roads.empty() ? nullptr : roads.front());
            },
            Library::InlineExecutor());
}
}  // namespace Context
