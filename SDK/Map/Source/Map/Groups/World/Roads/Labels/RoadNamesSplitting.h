#pragma once

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesTile.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <vector>

namespace Map
{
// Collects, per render tile of one road tile, the street names (the whole geometry of every road of one name and
// road type, at level of detail 0 only) and the road-number shields (every point of the roads that carry one, at
// every level). A road goes to each tile its bounding rectangle touches; ferries and railways give nothing. names
// holds the street names (type 2) and road numbers (type 3) of the roads in the enumeration's order. Runs on a
// worker thread over its arguments alone; resets the enumeration and reads it to its end.
//
//   auto tiles = Map::SplitRoadNames(*roadTile, renderTiles, roads, names, reader.GetRoadSignSettings());
//   for (Map::RoadNamesTile& tile : tiles) MergeInto(tile.tile, std::move(tile.streetNames), ...);
std::vector<RoadNamesTile> SplitRoadNames(const MapReader::IRoadTile& roadTile, const std::vector<CTile>& tiles,
                                          MapReader::RoadEnumerator& roads, const MapReader::NamesResult& names,
                                          const CRoadSignSettings::Ptr& settings);

// The records of a tile that a road-number text names ("A8|E80"), in token order, the missing ones appended with the
// rule that matches them in the country. A road tile of "wcl" (no single country) writes each number as
// "ISO-NAME". A text that is not UTF-8 names none.
std::vector<std::ptrdiff_t> ProcessRoadSign(std::vector<CRoadSignData>& signs, CRoadType::EType type,
                                            const Root::CString& numbers, Library::CIso iso,
                                            const CRoadSignSettings::Ptr& settings);
}  // namespace Map
