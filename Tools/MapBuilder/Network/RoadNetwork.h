#pragma once

#include "MapBuilder/Extract/Way.h"

#include <cstdint>
#include <string>
#include <vector>

// The road network of an extract as the map formats need it: roads cut at every junction, the junctions with the
// roads that meet there, and the turn restrictions as sequences of roads. Ids and orders follow the extract's ids,
// so that one extract always gives one network.
namespace MapBuilder
{
struct RoadAtJunction
{
    uint32_t road = 0;
    bool reversed = false;  // the road ends at the junction
};

struct Junction
{
    int64_t node = 0;
    GeoPoint position;
    std::vector<RoadAtJunction> roads;
    bool border = false;  // on the map's border: its roads go on in the neighbouring map's junction here
};

// A way's stretch between two junctions.
struct Road
{
    int64_t way = 0;
    uint32_t from = 0;  // junction indexes
    uint32_t to = 0;
    std::vector<GeoPoint> points;  // from the from-junction to the to-junction, no two neighbours equal
    RoadAttributes attributes;
    std::vector<Name> names;
    std::string roadNumbers;  // separated by "|"; empty for none
};

// Roads in driving order that must not be driven one after the other, kept at every junction they pass: the via
// node, or each junction of the via ways from the from road to the to road (or a barrier's node, which no car
// passes). The last junction is where the
// manoeuvre's last road is entered.
struct Restriction
{
    int64_t relation = 0;  // the restriction relation's id, or the node id of a barrier that stops cars
    std::vector<uint32_t> junctions;  // in driving order
    std::vector<std::vector<uint32_t>> sequences;
};

// A house number placed along a road of its street: the side and how far along the road its address lies. A house
// whose street has no road near it stands alone, by the road nearest it.
struct House
{
    uint32_t road = 0;
    bool left = false;  // on the left of the road in its direction
    double along = 0;   // fraction of the road's length from its first point
    std::string number;
    GeoPoint position;   // of the house itself
    std::string street;  // as its address spells it
    bool alone = false;  // not on a road of its street
    bool outline = false;  // the address of a building's outline, not of a point
};

struct RoadNetwork
{
    std::vector<Junction> junctions;  // by node id
    std::vector<Road> roads;          // by way id, then along the way
    std::vector<Restriction> restrictions;
    std::vector<House> houses;  // by road, then along it
};
}  // namespace MapBuilder
