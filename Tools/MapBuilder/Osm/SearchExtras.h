#pragma once

#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Extract/HouseAddress.h"
#include "MapBuilder/Extract/Name.h"
#include "MapBuilder/Osm/ExtractFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What the search index needs of an extract beyond the roads, places and POIs: the postal codes, the names of the
// places in other languages and the house numbers.
namespace MapBuilder
{
struct PostalCode
{
    std::string code;
    GeoPoint position;  // the mean of the nodes and closed ways tagged with it
};

struct SearchExtras
{
    std::vector<PostalCode> postalCodes;              // by code
    std::map<int64_t, std::vector<Name>> placeNames;  // by place node: its "name:xx" names, by language code
    std::vector<HouseAddress> addresses;              // nodes by id, then closed ways by id; with or without street
};

// Throws std::runtime_error, with libosmium's reason, for an extract that cannot be read to its end.
SearchExtras ReadSearchExtras(const std::string& path);
// Its reader, to read an extract with others in the shared passes (VisitExtract).
std::unique_ptr<PassReader<SearchExtras>> SearchExtrasPassReader();
}  // namespace MapBuilder
