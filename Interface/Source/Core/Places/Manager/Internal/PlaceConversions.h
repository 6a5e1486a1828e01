#pragma once

#include "Core/Places/Place.h"
#include "Core/Search/SearchResultDetail.h"

#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"

#include <memory>

namespace Morva::Places
{
// A POI of the maps and what was read of it, as a place without an identifier; a missing name or brand leaves its
// text empty; a POI of a deprecated group has none (PoiClassification.h).
Place PlaceOfPoi(const MapReader::IPoi& poi, const MapReader::CPoiDetail& detail, const MapReader::IName* name,
                 const MapReader::IName* brand);

// A POI of a detail answer as a place without an identifier.
std::shared_ptr<Place> PlaceOfDetailPoi(const Search::DetailPoi& poi);
}  // namespace Morva::Places
