#pragma once

// The custom POIs of the maps' custom content (CustomContent) as records of the search, beside the application's own:
// the application's clear of its records leaves them, since their content is still on the map; the content removes
// them when it goes. Any thread.
//
//   const std::vector<int> ids = Morva::Search::AddContentPois(records);
//   ...
//   Morva::Search::RemoveContentPois(ids);

#include "Core/Search/SearchData.h"

#include <vector>

namespace Morva::Search
{
// One id per record, in input order, from the ids of the application's records.
std::vector<int> AddContentPois(const std::vector<CustomPoiData>& records);
void RemoveContentPois(const std::vector<int>& ids);
}  // namespace Morva::Search
