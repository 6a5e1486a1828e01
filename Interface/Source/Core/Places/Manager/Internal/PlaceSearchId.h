#pragma once

#include "Core/Places/Place.h"
#include "Core/Search/SearchResultId.h"

#include <memory>

namespace Morva::Places
{
// The predefined detail id a places search of the map data asks the geocoder for: the request's group when it names
// one (the group wins over the category), else its category, Unknown being every category. Null for a group or a
// category outside the enumerations.
std::shared_ptr<Search::SearchResultId> PlaceSearchId(const PlaceRequest& request);
}  // namespace Morva::Places
