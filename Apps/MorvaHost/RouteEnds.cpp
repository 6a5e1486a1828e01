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
#include <string>

namespace MorvaHost
{
namespace
{
Library::LONGPOSITION DetailPosition(Search::CSDKSearch& search, const Search::CMapSearchResult& result,
                                     const Library::LONGPOSITION& centre, const std::string& label)
{
    Search::CGeocoderDetailResult detail;
    try
    {
        detail = TakeInTime(search.GetGeocoder()->GetDetail(Search::CDetailRequest(result.m_id, centre)), "the search");
    }
    catch (...)
    {
        throw std::runtime_error("where " + label + " lies could not be read: " +
                                 Library::ErrorText(std::current_exception()));
    }
    if (detail.m_state == Search::NotAvailable)
        throw std::runtime_error("where " + label + " lies could not be read: no loaded map holds it");
    if (detail.m_state != Search::Success || !detail.m_detail || !detail.m_detail->getPosition().IsValid())
        throw std::runtime_error("where " + label + " lies could not be read: the maps give no position of it");
    return detail.m_detail->getPosition();
}
}  // namespace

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
        // A map result's position only places it roughly; its detail holds where it is, and a route from the rough
        // position would be a wrong one.
        Library::LONGPOSITION position = result->m_position;
        if (const auto* map = dynamic_cast<const Search::CMapSearchResult*>(result.get()))
            position = DetailPosition(search, *map, centre, ResultLabel(*result));
        return {ResultLabel(*result), position};
    }
    throw std::runtime_error("nothing on the maps is called \"" + text + "\"");
}
}  // namespace MorvaHost
