#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <string>

// The host's two search commands over the maps of the engine's maps storage folder:
//
//   MorvaHost search "Avenue Princesse Grace" [resources-folder [data-folder]]
//   MorvaHost reverse 43.7384 7.4246 [resources-folder [data-folder]]
//
// search prints per result its position in degrees as its detail gives it ("no position" when it gives none), its
// distance from the centre of the first map, its label, kind, house number and the words of the text it matched;
// reverse prints the main and location texts of the road there, and for a road without a name what it is and the
// nearest named street.
namespace Search
{
class ISDKSearch;
class CSearchResult;
}  // namespace Search

namespace MorvaHost
{
// A map result's names, most particular first ("Avenue Albert II 9, Monaco"); a coordinate result's title.
std::string ResultLabel(const Search::CSearchResult& result);
// Where the result is: a map result where its detail places it (its own position is only the index's rough cell),
// invalid when the detail gives none; a coordinate result where it says. Throws when the detail fails or takes
// longer than 30 s.
Library::LONGPOSITION ResultPosition(Search::ISDKSearch& search, const Search::CSearchResult& result,
                                     const Library::LONGPOSITION& centre);

// False when no map loads or the search fails.
bool SearchText(const std::string& text);
// False when no map loads, the position is no number pair, or the query fails.
bool ReverseGeocode(const std::string& latitude, const std::string& longitude);
}  // namespace MorvaHost
