#pragma once

#include <map>
#include <string>
#include <vector>

// The addresses of an OpenStreetMap extract and its named roads, read with libosmium alone: the reference that the
// address search of the maps is checked against.
//
//   const OsmAddresses osm = ReadOsmAddresses(extractPath);
//   for (const OsmAddress& address : osm.addresses)
//       Ask(address.street + " " + address.number);
namespace MorvaTest::AddressReference
{
struct OsmPoint
{
    double latitude = 0.0;
    double longitude = 0.0;
};

// A house tagged with "addr:street" and "addr:housenumber": a node at its location, a closed way at the mean of its
// nodes (the closing node counted once).
struct OsmAddress
{
    std::string street;  // as tagged
    std::string number;
    OsmPoint at;
    // A highway named as the street is tagged lies within kStreetReach of it: an address a map of the extract holds
    // as tagged.
    bool onItsStreet = false;
};

// How far an address may lie from a road of its street and still be on it, in metres (as far as the builder looks).
inline constexpr double kStreetReach = 200;

struct OsmAddresses
{
    std::vector<OsmAddress> addresses;  // nodes by id, then ways by id
    // By the "name" tag of the highways: each way's line.
    std::map<std::string, std::vector<std::vector<OsmPoint>>> streets;
};

OsmAddresses ReadOsmAddresses(const std::string& extract);

// A house number without spaces, upper-cased: "32 a" and "32A" name one house.
std::string FoldedNumber(const std::string& number);

// Metres on a plane around the first point.
double Metres(const OsmPoint& a, const OsmPoint& b);
// Metres from the point to the nearest highway of that name; infinity for a name no highway has.
double MetresToStreet(const OsmAddresses& osm, const std::string& name, const OsmPoint& point);
}  // namespace MorvaTest::AddressReference
