#pragma once

#include "MapBuilder/Extract/Way.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Turns the tags of an OSM way into a road's attributes and names through one table (RoadTags.cpp), so that
// supporting another tag is one more row. A tag no row maps is skipped and counted, never guessed.
namespace MapBuilder
{
struct MappedWay
{
    bool road = false;  // a highway or ferry way the table knows
    RoadAttributes attributes;
    std::vector<Name> names;           // the plain name first, then by language code
    std::string roadNumbers;           // "ref": its road numbers separated by "|", as the map stores them
    std::vector<std::string> skipped;  // "key" or "key=value"
};

// The tags of one way, key and value each.
MappedWay MapWayTags(const std::vector<std::pair<std::string_view, std::string_view>>& tags);

// The map data's three-letter code of an OSM (ISO 639-1) language; empty for one the map data has no code for.
std::string_view MapLanguageOf(std::string_view osmLanguage);
}  // namespace MapBuilder
