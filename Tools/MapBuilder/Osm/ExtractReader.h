#pragma once

#include "MapBuilder/Network/RoadNetwork.h"

#include <cstdint>
#include <string>
#include <vector>

// Reads the roads, turn restrictions, named places, land-use outlines and points of interest of an OpenStreetMap extract (.osm.pbf) with
// libosmium.
namespace MapBuilder
{
struct Extract
{
    std::vector<Way> ways;                     // by id
    std::vector<RawRestriction> restrictions;  // by id
    std::vector<CityCentre> cityCentres;       // by node id
    std::vector<Outline> landUse;              // by way id
    std::vector<Poi> pois;                     // nodes by id, then closed ways by id
    Skipped skipped;
    int64_t newestEdit = 0;  // seconds since 1970 of the newest way read: the data's version
};

// Ways with a node the extract does not hold are left out and counted, as are ways of fewer than two distinct
// points. Throws std::runtime_error, with libosmium's reason, for an extract that cannot be read to its end.
Extract ReadExtract(const std::string& path);
}  // namespace MapBuilder
