#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// The sides of traffic an extract states: those of the countries whose boundaries it holds (by their own
// "driving_side" tag, else by the table of left-hand countries), the roads tagged with one, and the countries its
// addresses name.
namespace MapBuilder
{
struct CountrySide
{
    std::string alpha2;  // ISO 3166-1, upper case: "GB"
    std::string alpha3;  // upper case, empty when the boundary does not give it
    bool leftHand = false;
    bool tagged = false;  // from the boundary's "driving_side" tag rather than the table
};

struct DrivingSides
{
    std::vector<CountrySide> countries;  // in the extract's order
    size_t leftRoads = 0;                // road ways tagged "driving_side=left"
    size_t rightRoads = 0;
    std::map<std::string, size_t> addressCountries = {};  // "addr:country" values (ISO 3166-1 alpha-2), counted
};
}  // namespace MapBuilder
