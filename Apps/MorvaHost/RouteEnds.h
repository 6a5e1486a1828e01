#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <string>

namespace Search
{
class ISDKSearch;
}  // namespace Search

namespace MorvaHost
{
// One end of a route found by text: the search module's best result for it, at the position its detail gives
// ("LAT, LON" in degrees gives that position).
struct RouteEnd
{
    std::string label;  // as the search names the result
    Library::LONGPOSITION position;
};

// Searches around the given centre; throws std::runtime_error naming the text when nothing is found or the search
// fails or gives no answer in time.
RouteEnd FindRouteEnd(Search::ISDKSearch& search, const Library::LONGPOSITION& centre, const std::string& text);
}  // namespace MorvaHost
