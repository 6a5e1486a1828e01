/*
 * Turns a building's tags into a colour table row and a height in whole centimetres. BuildingOf
 * gathers the raw values first, so the order of the tags doesn't matter, then tries the height and
 * falls back to the levels. A value that can't be used doesn't reject the building: it leaves a
 * message in the problem text and the height may stay unset.
 */
#include "MapBuilder/Osm/BuildingTags.h"

#include <charconv>
#include <cmath>

namespace MapBuilder
{
namespace
{
constexpr double kMetresPerLevel = 3.0;
// At three metres a level this allows 900 m, which stays below kMaxBuildingHeight.
constexpr double kMaxLevels = 300.0;

struct TypeRule
{
    std::string_view value;
    uint8_t type;  // the row of the 2D city colour table
};

// clang-format off
constexpr TypeRule kTypes[] = {
    {"commercial", 4},  {"retail", 4},       {"office", 4},       {"supermarket", 4},
    {"museum", 5},      {"theatre", 5},
    {"industrial", 6},  {"factory", 6},      {"warehouse", 6},
    {"government", 7},  {"public", 7},       {"civic", 7},
    {"hospital", 8},
    {"hotel", 9},
    {"apartments", 10},
    {"parking", 11},
    {"garage", 13},     {"garages", 13},     {"carport", 13},
    {"church", 15},     {"cathedral", 15},   {"chapel", 15},      {"mosque", 15},
    {"synagogue", 15},  {"temple", 15},      {"religious", 15},
    {"train_station", 17},
    {"school", 18},     {"university", 18},  {"college", 18},     {"kindergarten", 18},
    {"tower", 21},
};
// clang-format on

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A plain decimal number filling the whole text.
std::optional<double> NumberOf(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end is compared with the end of
    // the text to refuse "12 ft". It also accepts "inf" and "nan", which the isfinite test
    // refuses. It skips no leading spaces, which is why callers trim first.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

uint32_t Centimetres(double metres)
{
    // Rounds instead of truncating because products such as 0.29 * 100.0 fall just below the whole
    // number; a cast alone would give 28, not 29.
    return static_cast<uint32_t>(std::lround(metres * 100.0));
}
}  // namespace

std::optional<double> HeightInMetres(std::string_view value)
{
    value = Trimmed(value);
    // The second trim removes the space before the unit: "12 m" becomes "12 " and then "12". Other
    // units ending in "m" fail later, as "12 cm" leaves "12 c".
    if (value.ends_with("m"))
        value = Trimmed(value.substr(0, value.size() - 1));
    const std::optional<double> metres = NumberOf(value);
    if (!metres || *metres <= 0.0 || *metres > kMaxBuildingHeight)
        return std::nullopt;
    return metres;
}

std::optional<BuildingTags> BuildingOf(const std::vector<std::pair<std::string_view, std::string_view>>& tags)
{
    std::optional<std::string_view> kind;
    std::optional<std::string_view> height;
    std::optional<std::string_view> levels;
    for (const auto& [key, value] : tags)
    {
        if (key == "building")
            kind = value;
        else if (key == "height")
            height = value;
        else if (key == "building:levels")
            levels = value;
    }
    if (!kind || *kind == "no")
        return std::nullopt;
    BuildingTags building;
    // A kind without a row, such as "yes", keeps type 0. The values in the table are distinct, so
    // at most one row sets the type.
    for (const TypeRule& rule : kTypes)
    {
        if (rule.value == *kind)
            building.type = rule.type;
    }
    if (height)
    {
        // A usable height returns at once, so levels beside it are neither used nor reported.
        if (const std::optional<double> metres = HeightInMetres(*height))
        {
            building.height = Centimetres(*metres);
            return building;
        }
        // The message stays even when the levels below then supply a height.
        building.problem = "height \"" + std::string(*height) + "\" is no height in metres";
    }
    if (levels)
    {
        // Fractions are accepted: "2.5" levels give 7.5 m, stored as 750. A second refusal is
        // joined to the first with "; ".
        const std::optional<double> count = NumberOf(Trimmed(*levels));
        if (count && *count > 0.0 && *count <= kMaxLevels)
            building.height = Centimetres(*count * kMetresPerLevel);
        else
            building.problem += (building.problem.empty() ? "" : "; ") + std::string("building:levels \"") +
                                std::string(*levels) + "\" is no number of levels";
    }
    return building;
}
}  // namespace MapBuilder
