#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/CityCentreFiles.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// Where the search finds the roads and the house numbers of each street: the name-hierarchy file (".nhn") with the
// street's name and road tiles, and the address-point file (".anh") with a block of its houses. A street with more
// tiles or houses than a record or a block holds gets several records, listed in the search pack's street offsets
// section.
namespace MapBuilder
{
// A street of the search index: its roads and its houses (indexes into the network's); a street of houses that
// stand alone has no road.
struct StreetPlaces
{
    std::vector<uint32_t> roads;
    std::vector<uint32_t> houses;
};

struct StreetFiles
{
    MapWriter::Bytes nameHierarchy;
    MapWriter::Bytes addressPoints;
    std::vector<AddressBlockPlace> addressBlocks;  // each block of addressPoints
    MapWriter::Bytes streetOffsets;                // the search pack's section
    std::vector<uint32_t> rectangleWords;          // by street: its record, or its list of records with bit 31 set
};

// The streets' roads carry names; the map gave the roads their tiles and names and the houses their numbers' names.
StreetFiles EncodeStreetFiles(const RoadNetwork& network, const std::vector<StreetPlaces>& streets,
                              const MapBuild& map);
}  // namespace MapBuilder
