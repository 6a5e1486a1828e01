#pragma once

// The autocomplete reply of the online search service: a JSON array of result objects, each becoming a map search
// result with an online result id. A result without a known kind, a non-empty name and language, or a valid
// position is dropped; the others keep the reply's order.
//
//   Search::CGeocoderSearchResult answer = Online::ReadAutocompleteBody(R"([{"type":"city", ...}])");

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Root/Source/String/CString.h"

namespace Online
{
// State Success with the results read; OnlineError4 (4) for a body that is no JSON.
Search::CGeocoderSearchResult ReadAutocompleteBody(const Root::CString& body);
}  // namespace Online
