#include "Context/Source/ContextRouting/CSearchRoadLocator.h"

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"

namespace Context
{
Library::CFuture<Routing::RoadAtPosition> CSearchRoadLocator::FindRoad(const Library::LONGPOSITION& position)
{
    return m_reverseGeocoder.GetSelectionAsync(position).Then(
        [](Library::CFuture<Search::IReverseSearchResult::Handle> selected)
        {
            const Search::IReverseSearchResult::Handle selection = selected.GetValue();
            if (!selection)
            {
                return Routing::RoadAtPosition{};
            }
            return Routing::RoadAtPosition{selection->GetRoadData(), selection->GetPosition(),
                                           selection->GetGeometrySnapIndex()};
        });
}
}  // namespace Context
