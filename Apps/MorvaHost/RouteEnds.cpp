#include "MorvaHost/RouteEnds.h"

#include "MorvaHost/SearchCommands.h"
#include "MorvaHost/TakeInTime.h"

#include "Library/Source/Async/ErrorText.h"
#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace MorvaHost
{
RouteEnd FindRouteEnd(Search::CSDKSearch& search, const Library::LONGPOSITION& centre, const std::string& text)
{
    Search::CGeocoderSearchResult found;
    try
    {
        found = TakeInTime(search.GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text), centre)),
                           "the search");
    }
    catch (...)
    {
        throw std::runtime_error("the search for \"" + text +
                                 "\" failed: " + Library::ErrorText(std::current_exception()));
    }
    for (const std::shared_ptr<Search::CSearchResult>& result : found.m_results)
    {
        if (!result || !result->m_position.IsValid())
            continue;
        // A map result's position only places it roughly; its detail holds where it is.
        Library::LONGPOSITION position = result->m_position;
        if (const auto* map = dynamic_cast<const Search::CMapSearchResult*>(result.get()))
        {
            const Search::CGeocoderDetailResult detail =
                TakeInTime(search.GetGeocoder()->GetDetail(Search::CDetailRequest(map->m_id, centre)), "the search");
            if (detail.m_detail && detail.m_detail->getPosition().IsValid())
                position = detail.m_detail->getPosition();
        }
        return {ResultLabel(*result), position};
    }
    throw std::runtime_error("nothing on the maps is called \"" + text + "\"");
}
}  // namespace MorvaHost
