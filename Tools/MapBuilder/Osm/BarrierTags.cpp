#include "MapBuilder/Osm/BarrierTags.h"

#include "MapBuilder/Osm/AccessTags.h"

#include <algorithm>
#include <optional>

namespace MapBuilder
{
namespace
{
// The barriers no car passes unless its tags say so; other kinds (gate, lift_gate, toll_booth, entrance, ...) let
// cars through unless their tags close them.
constexpr std::string_view kCarStoppers[] = {
    "block", "bollard", "bus_trap", "chain", "cycle_barrier", "full-height_turnstile", "jersey_barrier",
    "kissing_gate", "log", "motorcycle_barrier", "rope", "stile", "turnstile",
};
}  // namespace

bool BarrierStopsCars(const std::vector<std::pair<std::string_view, std::string_view>>& tags)
{
    std::optional<std::string_view> kind;
    AccessTags access;
    for (const auto& [key, value] : tags)
    {
        if (key == "barrier")
            kind = value;
        else
            access.Read(key, value);
    }
    if (!kind || *kind == "no")
        return false;
    if (const std::optional<EAccess> car = access.Car())
        return *car != EAccess::Open;
    return std::find(std::begin(kCarStoppers), std::end(kCarStoppers), *kind) != std::end(kCarStoppers);
}
}  // namespace MapBuilder
