#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Osm/SearchExtras.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/StreetFiles.h"
#include "MapWriter/Search/SearchIndexBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

// The full-text search index (".fts") of a map, written by the map writer: its postal codes, its cities and their
// districts, its streets (the named roads of one name near one place, each at a point of its roads) with their
// house numbers, the categories of its named POIs with the lists of their POIs by nearest city, and those POIs, each
// under every name the extract gives it (the plain name as "und", the default language, then the names in other
// languages). Words are folded to the index form by the engine's own folding.
// Beside it the streets' records of roads and address points (StreetFiles.h).
//
//   MapBuilder::AddSearchIndex(map, network, centres, pois, MapBuilder::ReadSearchExtras(extractPath));
namespace MapBuilder
{
// Entries of the index by type, in index order.
struct SearchIndexContent
{
    MapWriter::SearchIndexBuilder builder;
    std::vector<std::string> postalCodes;
    std::vector<std::string> cities;      // by city centre
    std::vector<std::string> streets;     // plain names
    std::vector<StreetPlaces> streetPlaces;  // by street
    std::vector<std::string> houseNumbers;   // by address point
    std::vector<std::string> categories;  // POI category names
    std::vector<std::string> pois;        // plain names of the named POIs
};

// Of the map: its POIs' records in the POI file (poiOffsets) and its house numbers' in the name file
// (houseNameOffsets), which each address point entry carries as its value; a map built without them gives none.
SearchIndexContent BuildSearchIndex(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                                    const std::vector<Poi>& pois, const MapBuild& map, const SearchExtras& extras);

// Puts the block-compressed index and the streets' files into the map's folder.
void AddSearchIndex(MapBuild& map, const RoadNetwork& network, const std::vector<CityCentre>& centres,
                    const std::vector<Poi>& pois, const SearchExtras& extras);
}  // namespace MapBuilder
