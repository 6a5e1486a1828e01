#pragma once

#include <map>
#include <string>

// What the named things of an OpenStreetMap extract are called and where they are, read with libosmium alone: the
// reference that the places of the maps (POIs, city labels) are checked against.
namespace MorvaTest::PlaceReference
{
struct OsmPoint
{
    double latitude = 0.0;
    double longitude = 0.0;
};

// By the "name" tag: each named node at its location, each named closed way at the mean of its nodes (the closing
// node counted once).
using OsmNamedPlaces = std::multimap<std::string, OsmPoint>;

OsmNamedPlaces ReadOsmNamedPlaces(const std::string& extract);

// Metres on the sphere from the point to the nearest place of the name; infinity when no place has the name.
double MetresToNamed(const OsmNamedPlaces& places, const std::string& name, const OsmPoint& point);
}  // namespace MorvaTest::PlaceReference
