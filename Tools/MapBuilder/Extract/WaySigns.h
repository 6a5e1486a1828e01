#pragma once

#include <string>
#include <vector>

// What a way's signs say where it begins, as tagged: the destinations towards it, per direction of the way.
namespace MapBuilder
{
struct Destinations
{
    std::vector<std::string> places;   // "destination"
    std::vector<std::string> refs;     // "destination:ref": route numbers
    std::vector<std::string> streets;  // "destination:street"
    std::vector<std::string> symbols;  // "destination:symbol": "airport", "hospital", ...
    std::vector<std::string> colours;  // "destination:colour": one per place, "blue" or "#0050a0"

    bool Empty() const { return places.empty() && refs.empty() && streets.empty() && symbols.empty(); }
    bool operator==(const Destinations&) const = default;
};

struct WaySigns
{
    Destinations forward;     // seen where the way's first node is, driving along it
    Destinations backward;    // seen at its last node, driving against it
    std::string junctionRef;  // "junction:ref": the number of the exit the way leaves by

    bool Empty() const { return forward.Empty() && backward.Empty() && junctionRef.empty(); }
    bool operator==(const WaySigns&) const = default;
};
}  // namespace MapBuilder
