/*
 * Decides on which side traffic drives, for one object's tags, for a country code and for a whole
 * map. The tag readers turn raw tags into upper-case codes and sides, and MapDrivingSide weighs
 * the collected evidence from the strongest to the weakest, returning the side with the reason for
 * it. The table holds left-hand countries only, so a code it lacks means right-hand traffic,
 * whether the code is a real country's or not.
 */
#include "MapBuilder/Osm/DrivingSideTags.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <utility>

namespace MapBuilder
{
namespace
{
// The countries and territories whose traffic keeps to the left, by ISO 3166-1 alpha-2 and alpha-3 code.
constexpr std::pair<std::string_view, std::string_view> kLeftHand[] = {
    {"AG", "ATG"}, {"AI", "AIA"}, {"AU", "AUS"}, {"BB", "BRB"}, {"BD", "BGD"}, {"BM", "BMU"}, {"BN", "BRN"},
    {"BS", "BHS"}, {"BT", "BTN"}, {"BW", "BWA"}, {"CC", "CCK"}, {"CK", "COK"}, {"CX", "CXR"}, {"CY", "CYP"},
    {"DM", "DMA"}, {"FJ", "FJI"}, {"FK", "FLK"}, {"GB", "GBR"}, {"GD", "GRD"}, {"GG", "GGY"}, {"GS", "SGS"},
    {"GY", "GUY"}, {"HK", "HKG"}, {"ID", "IDN"}, {"IE", "IRL"}, {"IM", "IMN"}, {"IN", "IND"}, {"IO", "IOT"},
    {"JE", "JEY"}, {"JM", "JAM"}, {"JP", "JPN"}, {"KE", "KEN"}, {"KI", "KIR"}, {"KN", "KNA"}, {"KY", "CYM"},
    {"LC", "LCA"}, {"LK", "LKA"}, {"LS", "LSO"}, {"MO", "MAC"}, {"MS", "MSR"}, {"MT", "MLT"}, {"MU", "MUS"},
    {"MV", "MDV"}, {"MW", "MWI"}, {"MY", "MYS"}, {"MZ", "MOZ"}, {"NA", "NAM"}, {"NF", "NFK"}, {"NP", "NPL"},
    {"NR", "NRU"}, {"NU", "NIU"}, {"NZ", "NZL"}, {"PG", "PNG"}, {"PK", "PAK"}, {"PN", "PCN"}, {"SB", "SLB"},
    {"SC", "SYC"}, {"SG", "SGP"}, {"SH", "SHN"}, {"SR", "SUR"}, {"SZ", "SWZ"}, {"TC", "TCA"}, {"TH", "THA"},
    {"TK", "TKL"}, {"TL", "TLS"}, {"TO", "TON"}, {"TT", "TTO"}, {"TV", "TUV"}, {"TZ", "TZA"}, {"UG", "UGA"},
    {"VC", "VCT"}, {"VG", "VGB"}, {"VI", "VIR"}, {"WS", "WSM"}, {"ZA", "ZAF"}, {"ZM", "ZMB"}, {"ZW", "ZWE"},
};

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool IsLetters(std::string_view text, size_t count)
{
    // Checks only the form of a code; "ZZ" passes although the table has no such country.
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Whether the country is the one of the map's code, by either of its codes.
bool IsCountryOf(const CountrySide& country, const std::string& code)
{
    if (code == country.alpha3)
        return true;
    // Without a matching alpha-3 tag the table translates the alpha-2 code: "GB" finds the row
    // whose second code is "GBR". A country outside the table can be matched by its tagged alpha-3
    // code alone.
    const auto row = std::find_if(std::begin(kLeftHand), std::end(kLeftHand),
                                  [&](const auto& entry) { return entry.first == country.alpha2; });
    return row != std::end(kLeftHand) && row->second == code;
}
}  // namespace

std::optional<bool> LeftHandByTag(const TagList& tags)
{
    const std::optional<std::string_view> side = ValueOf(tags, "driving_side");
    if (side == "left")
        return true;
    if (side == "right")
        return false;
    // None is kept apart from false so that callers can fall back on other evidence.
    return std::nullopt;
}

bool IsLeftHandCountry(std::string_view code)
{
    const std::string upper = Upper(code);
    return std::any_of(std::begin(kLeftHand), std::end(kLeftHand),
                       [&](const auto& entry) { return entry.first == upper || entry.second == upper; });
}

std::optional<std::string> AddressCountry(const TagList& tags)
{
    const std::optional<std::string_view> country = ValueOf(tags, "addr:country");
    if (!country || !IsLetters(*country, 2))
        return std::nullopt;
    return Upper(*country);
}

std::optional<CountrySide> CountryOfBoundary(const TagList& tags)
{
    if (ValueOf(tags, "boundary") != "administrative" || ValueOf(tags, "admin_level") != "2")
        return std::nullopt;
    // The general key is read only when the specific one is missing; a malformed specific value
    // refuses the boundary instead of trying the other key.
    std::optional<std::string_view> alpha2 = ValueOf(tags, "ISO3166-1:alpha2");
    if (!alpha2)
        alpha2 = ValueOf(tags, "ISO3166-1");
    if (!alpha2 || !IsLetters(*alpha2, 2))
        return std::nullopt;
    CountrySide country;
    country.alpha2 = Upper(*alpha2);
    // A malformed alpha-3 code is dropped and the country kept, as only the alpha-2 code is
    // required.
    if (const std::optional<std::string_view> alpha3 = ValueOf(tags, "ISO3166-1:alpha3"); alpha3 && IsLetters(*alpha3, 3))
        country.alpha3 = Upper(*alpha3);
    const std::optional<bool> tagged = LeftHandByTag(tags);
    // The boundary's own tag outranks the table, and whether it did is remembered for the reason
    // text.
    country.tagged = tagged.has_value();
    country.leftHand = tagged.value_or(IsLeftHandCountry(country.alpha2));
    return country;
}

MapSide MapDrivingSide(const DrivingSides& sides, std::string_view code)
{
    const std::string upper = Upper(code);
    const auto describe = [](const CountrySide& country)
    { return "from the boundary of " + country.alpha2 + (country.tagged ? " (its driving_side tag)" : ""); };
    // The map's own country settles the side even when neighbours in the extract drive on the
    // other one.
    for (const CountrySide& country : sides.countries)
    {
        if (IsCountryOf(country, upper))
            return {country.leftHand, describe(country)};
    }
    // When boundaries exist but disagree, say one left and one right, neither roads nor addresses
    // are asked: control leaves this chain and reaches the lookup by code at the end.
    if (!sides.countries.empty())
    {
        const bool left = sides.countries.front().leftHand;
        if (std::all_of(sides.countries.begin(), sides.countries.end(),
                        [left](const CountrySide& country) { return country.leftHand == left; }))
            return {left, "from the boundaries of its " + std::to_string(sides.countries.size()) + " countries"};
    }
    else if (sides.leftRoads != sides.rightRoads)
        return {sides.leftRoads > sides.rightRoads,
                "from the driving_side tags of " + std::to_string(sides.leftRoads + sides.rightRoads) + " roads"};
    else
    {
        // Reached when there are no boundaries and the road counts are equal, which includes both
        // being zero.
        size_t addresses = 0;
        for (const auto& [country, count] : sides.addressCountries)
            addresses += count;
        for (const auto& [country, count] : sides.addressCountries)
            if (2 * count > addresses)
                return {IsLeftHandCountry(country), "by the country " + country + " of " + std::to_string(count) +
                                                        " of its " + std::to_string(addresses) + " addresses"};
    }
    // The last resort always answers: a code the table lacks, such as "osm", gives right-hand
    // traffic. The reason quotes the code as it was passed, not in upper case.
    return {IsLeftHandCountry(upper), "by the map's code " + std::string(code)};
}
}  // namespace MapBuilder
