/*
 * Turns the destination and junction:ref tags of a way into the signs of its two directions, and
 * looks up the colours and pictogram codes of sign values. MapWaySignTags goes through the tags
 * once per kind of key; SignKeyOf takes the direction suffix off a key and finds the rest in
 * kSignKeys, whose member pointer names the list that Entries fills. IsSignKey asks the same
 * table, so a new row there reaches both functions at once. The colour and pictogram lookups stand
 * apart and share nothing with the signs.
 */
#include "MapBuilder/Osm/SignTags.h"

#include <algorithm>
#include <charconv>

namespace MapBuilder
{
namespace
{
using Field = std::vector<std::string> Destinations::*;

struct SignKey
{
    std::string_view key;
    Field field;
};

// clang-format off
constexpr SignKey kSignKeys[] = {
    // key                   field of the destinations
    {"destination",          &Destinations::places},
    {"destination:ref",      &Destinations::refs},
    {"destination:street",   &Destinations::streets},
    {"destination:symbol",   &Destinations::symbols},
    {"destination:colour",   &Destinations::colours},
};
// The colours of signs as OSM names them.
constexpr std::pair<std::string_view, uint32_t> kColours[] = {
    {"white",  0xFFFFFF}, {"black", 0x000000}, {"blue",  0x0050A0}, {"green", 0x00785A},
    {"yellow", 0xFFD200}, {"red",   0xC8102E}, {"brown", 0x7A4B2A}, {"orange", 0xFF7F00},
    {"grey",   0x808080}, {"gray",  0x808080},
};

// The pictograms of signs: the code the sign records give each symbol.
constexpr std::pair<std::string_view, uint8_t> kPictograms[] = {
    {"airport", 1},     {"hospital", 2},       {"city_centre", 3}, {"centre", 3},   {"industrial", 4},
    {"parking", 5},     {"train_station", 6},  {"ferry", 7},       {"motorway", 8}, {"harbour", 9},
    {"stadium", 10},    {"university", 11},    {"bus_station", 12}, {"fuel", 13},   {"toll", 14},
};
// clang-format on
constexpr std::string_view kJunctionRef = "junction:ref";
constexpr std::string_view kForward = ":forward";
constexpr std::string_view kBackward = ":backward";

std::vector<std::string> Entries(std::string_view value)
{
    std::vector<std::string> entries;
    while (!value.empty())
    {
        // Without a further ";" find gives npos, which min turns into the rest of the value.
        const size_t end = std::min(value.find(';'), value.size());
        std::string_view entry = value.substr(0, end);
        while (!entry.empty() && entry.front() == ' ')
            entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ')
            entry.remove_suffix(1);
        // Blank entries leave no gap: "A 1; ;B" gives two entries, "A 1" and "B".
        if (!entry.empty())
            entries.emplace_back(entry);
        // Skips the separator too; min keeps the last entry, which has none, from removing more
        // than is left.
        value.remove_prefix(std::min(end + 1, value.size()));
    }
    return entries;
}

enum class EKeyDirection
{
    // The key names no direction, so the way's own direction of travel decides.
    Travel,
    Forward,
    Backward,
};

// The field of a key and the direction it is for; none for a key the table does not read.
const SignKey* SignKeyOf(std::string_view key, EKeyDirection& direction)
{
    direction = EKeyDirection::Travel;
    if (key.ends_with(kBackward))
    {
        direction = EKeyDirection::Backward;
        // One suffix at most comes off: "destination:ref:backward" is looked up as
        // "destination:ref", with direction set to Backward.
        key.remove_suffix(kBackward.size());
    }
    else if (key.ends_with(kForward))
    {
        direction = EKeyDirection::Forward;
        key.remove_suffix(kForward.size());
    }
    const auto found = std::find_if(std::begin(kSignKeys), std::end(kSignKeys),
                                    [key](const SignKey& sign) { return sign.key == key; });
    // The pointer is into the constant table, so it stays valid and is not the caller's to free.
    return found == std::end(kSignKeys) ? nullptr : found;
}
}  // namespace

WaySigns MapWaySignTags(const TagList& tags, EDirection direction)
{
    WaySigns signs;
    // A direction named in the key goes before the way's direction of travel.
    for (const EKeyDirection pass : {EKeyDirection::Travel, EKeyDirection::Forward, EKeyDirection::Backward})
    {
        for (const auto& [key, value] : tags)
        {
            EKeyDirection named = EKeyDirection::Travel;
            const SignKey* sign = SignKeyOf(key, named);
            // Each tag is stored in just one of the three passes, the one for its own kind of
            // direction.
            if (!sign || named != pass)
                continue;
            // The assignment below replaces the whole list, so the later passes win whatever the
            // order of the tags: on a way travelled backward, "destination"="A" and
            // "destination:backward"="B" leave only "B" in the backward signs.
            const bool backward = named == EKeyDirection::Backward ||
                                  (named == EKeyDirection::Travel && direction == EDirection::Backward);
            (backward ? signs.backward : signs.forward).*(sign->field) = Entries(value);
        }
    }
    // This key is not in kSignKeys: its value is taken whole, without splitting at ";", and holds
    // for both directions.
    if (const std::optional<std::string_view> junction = ValueOf(tags, kJunctionRef))
        signs.junctionRef = *junction;
    return signs;
}

bool IsSignKey(std::string_view key)
{
    EKeyDirection direction = EKeyDirection::Travel;
    return key == kJunctionRef || SignKeyOf(key, direction) != nullptr;
}

std::optional<uint32_t> SignColourOf(std::string_view value)
{
    for (const auto& [name, rgb] : kColours)
    {
        if (name == value)
            return rgb;
    }
    uint32_t rgb = 0;
    // Only "#" with six digits passes; the short form "#00F" gives none.
    if (value.size() != 7 || value.front() != '#')
        return std::nullopt;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), rgb, 16);
    // from_chars stops without an error at the first character that is no hex digit, so the end is
    // checked as well: "#00G0A0" stops at "G" and gives none.
    return error == std::errc() && end == value.data() + value.size() ? std::optional<uint32_t>(rgb) : std::nullopt;
}

std::optional<uint8_t> PictogramOf(std::string_view symbol)
{
    for (const auto& [name, code] : kPictograms)
    {
        if (name == symbol)
            return code;
    }
    return std::nullopt;
}
}  // namespace MapBuilder
