/*
 * Turns a text into a route end by searching around a centre and taking the first result with a
 * valid position.
 */
#include "MorvaHost/RouteEnds.h"

#include "MorvaHost/SearchCommands.h"
#include "MorvaHost/TakeInTime.h"

#include "Library/Source/Async/ErrorText.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Module/ISDKGeocoder.h"
#include "Search/Source/Search/Module/ISDKSearch.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace MorvaHost
{
RouteEnd FindRouteEnd(Search::ISDKSearch& search, const Library::LONGPOSITION& centre, const std::string& text)
{
    Search::CGeocoderSearchResult found;
    // A failure or a timeout is thrown again with the text in it, since the bare reason would not
    // tell which of a route's two ends was being searched.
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
    // Results are tried in the order the search gives them. A null result or one without a valid
    // position is passed over, so the second can still serve when the first has no place on the
    // map.
    for (const std::shared_ptr<Search::CSearchResult>& result : found.m_results)
    {
        if (!result)
            continue;
        const Library::LONGPOSITION position = ResultPosition(search, *result, centre);
        if (position.IsValid())
            return {ResultLabel(*result), position};
    }
    throw std::runtime_error("nothing on the maps is called \"" + text + "\"");
}
}  // namespace MorvaHost
