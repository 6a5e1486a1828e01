#pragma once

// The detail reply of the online search service: one JSON object whose "type" picks the detail class, with the
// position and boundary every kind may have and the fields of its kind. A reply without a known kind is a success
// without a detail.
//
//   Search::CGeocoderDetailResult answer = Online::ReadDetailBody(R"({"type":"city","city_is_capital":"true"})");

#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CString.h"

#include <memory>

namespace Online
{
// One POI object: the whole detail of kind "poi", and each element of "pois".
std::shared_ptr<Search::CDetailPoi> parseDetailPoi(const Root::JSONObject& object);

// State Success with the detail (none for an unknown kind); OnlineError4 (4) for a body that is no JSON.
Search::CGeocoderDetailResult ReadDetailBody(const Root::CString& body);
}  // namespace Online
