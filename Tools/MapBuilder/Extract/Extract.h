#pragma once

#include "MapBuilder/Extract/Building.h"
#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Coastline.h"
#include "MapBuilder/Extract/DrivingSides.h"
#include "MapBuilder/Extract/Landmark.h"
#include "MapBuilder/Extract/Outline.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Extract/Way.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the builder takes from an OpenStreetMap extract, as plain types: the OSM reader fills them, the network and
// the map files are made from them. Ids and orders follow the extract's ids, so that one extract always gives one
// map.
namespace MapBuilder
{
struct Extract
{
    std::vector<Way> ways;                     // by id; a way clipped into parts keeps its id in each
    std::vector<RawRestriction> restrictions;  // by id
    std::vector<int64_t> carBarriers;          // the nodes of barriers that stop cars, by id
    std::vector<CityCentre> cityCentres;       // by node id
    std::vector<Outline> landUse;              // closed ways by id, then multipolygons by id
    std::vector<WaterLine> waterLines;         // by way id
    std::vector<Building> buildings;           // by way id
    std::vector<Landmark> landmarks;           // the notable buildings among them, by way id
    std::vector<CoastPiece> coastline;         // by way id, a clipped way's pieces in its order
    std::optional<ExtractBounds> bounds;       // none for an extract without header box nor nodes
    std::vector<Poi> pois;                     // nodes by id, then closed ways by id
    DrivingSides drivingSides;
    Skipped skipped;
    int64_t newestEdit = 0;  // seconds since 1970 of the newest way read: the data's version
};
}  // namespace MapBuilder
