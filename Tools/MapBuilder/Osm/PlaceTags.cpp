#include "MapBuilder/Osm/PlaceTags.h"

#include <utility>

namespace MapBuilder
{
namespace
{
// clang-format off
constexpr std::pair<std::string_view, EPlace> kPlaces[] = {
    // place          the city centre's kind
    {"city",          EPlace::City},
    {"town",          EPlace::Town},
    {"suburb",        EPlace::Suburb},
    {"borough",       EPlace::Suburb},
    {"village",       EPlace::Village},
    {"hamlet",        EPlace::Village},
    {"quarter",       EPlace::Quarter},
    {"neighbourhood", EPlace::Quarter},
};
// clang-format on
}  // namespace

std::optional<EPlace> PlaceOf(std::string_view place, std::string_view capital)
{
    for (const auto& [value, kind] : kPlaces)
    {
        if (value != place)
            continue;
        // The seat of a country's government ("capital=yes" or admin level 2) of a city or town.
        if ((kind == EPlace::City || kind == EPlace::Town) && (capital == "yes" || capital == "2"))
            return EPlace::Capital;
        return kind;
    }
    return std::nullopt;
}
}  // namespace MapBuilder
