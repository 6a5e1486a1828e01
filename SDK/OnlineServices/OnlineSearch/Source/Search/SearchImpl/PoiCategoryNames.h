#pragma once

// The names under which the online search service knows the POI categories and groups of the offline search
// data, by their numbers: category 51 is "ATM", group 12 "PETROL_STATION". They go on the wire as they stand.
//
//   Root::CString name = Online::createIdString(Search::CDetailPoiCategory::ATM);   // "ATM"

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "Root/Source/String/CString.h"

#include <memory>

namespace Online
{
// The group name of a kind 6 id, the category name of a kind 7 id; empty for another kind or an unknown number.
Root::CString createIdString(const std::shared_ptr<Search::COfflineSearchResultId>& id);
}  // namespace Online
