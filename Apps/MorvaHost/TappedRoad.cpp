/*
 * Asks the geocoder for the road at the position, then for that road's description, blocking on
 * each answer in turn. A std::exception thrown on the way, a timeout included, becomes part of the
 * returned text and does not reach the caller.
 */
#include "MorvaHost/TappedRoad.h"

#include "MorvaHost/TakeInTime.h"

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <exception>

namespace MorvaHost
{
std::string TappedRoad(Search::ISDKReverseGeocoder& reverse, const Library::LONGPOSITION& position, double reach)
{
    try
    {
        const Search::IReverseSearchResult::Handle road =
            TakeInTime(reverse.GetSelectionAsync(position), "the road selection");
        // A distance equal to reach still counts as a hit.
        if (road == nullptr || road->GetDistance() > reach)
            return "";
        const Search::IReverseSearchDetail::Ptr detail = TakeInTime(road->GetDescription(), "the road's description");
        const std::string name = detail != nullptr ? detail->GetName(Search::Street).GetBuffer() : "";
        return name.empty() ? "road (no name)" : "road \"" + name + "\"";
    }
    catch (const std::exception& failure)
    {
        return std::string("road (unread: ") + failure.what() + ")";
    }
}
}  // namespace MorvaHost
