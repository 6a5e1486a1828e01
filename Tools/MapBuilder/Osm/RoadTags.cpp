#include "MapBuilder/Osm/RoadTags.h"

#include "MapBuilder/Osm/AccessTags.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MapBuilder
{
namespace
{
// The way as its tags are read: what oneway says beside what the road class and roundabouts imply.
struct WayTags
{
    MappedWay way;
    std::optional<EDirection> direction;
    bool impliedOneWay = false;
    bool motorway = false;  // or its link: no walker's unless its "foot" tag says
    AccessTags access;
};

using Apply = bool (*)(WayTags&, std::string_view key, std::string_view value);

struct TagRule
{
    std::string_view key;    // ending in ':' matches every key with that prefix
    std::string_view value;  // "*": any value, which apply may still refuse
    Apply apply;
};

template <uint8_t roadClass, uint8_t speedCategory, uint8_t roadType>
bool Highway(WayTags& tags, std::string_view, std::string_view)
{
    tags.way.road = true;
    tags.way.attributes.roadClass = roadClass;
    tags.way.attributes.speedCategory = speedCategory;
    tags.way.attributes.roadType = roadType;
    return true;
}

template <uint8_t roadClass, uint8_t speedCategory, uint8_t roadType>
bool Link(WayTags& tags, std::string_view key, std::string_view value)
{
    tags.way.attributes.ramp = true;
    return Highway<roadClass, speedCategory, roadType>(tags, key, value);
}

bool Motorway(WayTags& tags, std::string_view key, std::string_view value)
{
    tags.way.attributes.controlledAccess = true;
    tags.impliedOneWay = true;
    tags.motorway = true;
    return Highway<0, 0, 1>(tags, key, value);
}

bool MotorwayLink(WayTags& tags, std::string_view key, std::string_view value)
{
    tags.impliedOneWay = true;
    tags.motorway = true;
    return Link<0, 2, 1>(tags, key, value);
}

bool Walkway(WayTags& tags, std::string_view key, std::string_view value)
{
    tags.way.attributes.walkway = true;
    return Highway<4, 7, 9>(tags, key, value);
}

bool Pedestrian(WayTags& tags, std::string_view key, std::string_view value)
{
    tags.way.attributes.pedestrianZone = true;
    return Walkway(tags, key, value);
}

bool Ferry(WayTags& tags, std::string_view key, std::string_view value)
{
    tags.way.attributes.ferry = true;
    return Highway<4, 7, 9>(tags, key, value);
}

template <EDirection direction> bool OneWay(WayTags& tags, std::string_view, std::string_view)
{
    tags.direction = direction;
    return true;
}

bool Roundabout(WayTags& tags, std::string_view, std::string_view)
{
    tags.way.attributes.roundabout = true;
    tags.impliedOneWay = true;
    return true;
}

template <bool RoadAttributes::*flag> bool Set(WayTags& tags, std::string_view, std::string_view)
{
    tags.way.attributes.*flag = true;
    return true;
}

// "50", "50 km/h" or "30 mph"; the signed speeds that are not numbers ("FR:urban", "walk") are skipped.
bool SpeedLimit(WayTags& tags, std::string_view, std::string_view value)
{
    unsigned speed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), speed);
    if (error != std::errc() || speed == 0 || speed > 250)
        return false;
    const std::string_view unit = value.substr(static_cast<size_t>(end - value.data()));
    if (unit == " mph" || unit == "mph")
        speed = speed * 1609 / 1000;
    else if (!unit.empty() && unit != " km/h" && unit != "km/h")
        return false;
    tags.way.attributes.speedLimit = static_cast<uint16_t>(speed);
    return true;
}

// "7.5" or "7.5 t", in tonnes, as kilograms; other units ("12000 lbs") and words ("none") are refused.
std::optional<uint32_t> Kilograms(std::string_view value)
{
    double tonnes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tonnes);
    if (error != std::errc() || !(tonnes > 0) || tonnes > 1000)
        return std::nullopt;
    const std::string_view unit = value.substr(static_cast<size_t>(end - value.data()));
    if (!unit.empty() && unit != " t" && unit != "t")
        return std::nullopt;
    return static_cast<uint32_t>(std::lround(tonnes * 1000));
}

bool WeightLimit(WayTags& tags, std::string_view, std::string_view value)
{
    const std::optional<uint32_t> kilograms = Kilograms(value);
    if (kilograms)
        tags.way.attributes.maxWeight = *kilograms;
    return kilograms.has_value();
}

// "4.2" or "4.2 m", in metres, as millimetres; feet ("13'6\"") and words ("default", "none") are refused.
bool HeightLimit(WayTags& tags, std::string_view, std::string_view value)
{
    double metres = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), metres);
    if (error != std::errc() || !(metres > 0) || metres > 100)
        return false;
    const std::string_view unit = value.substr(static_cast<size_t>(end - value.data()));
    if (!unit.empty() && unit != " m" && unit != "m")
        return false;
    tags.way.attributes.maxHeight = static_cast<uint32_t>(std::lround(metres * 1000));
    return true;
}

// "HH:MM" as minutes of the day.
std::optional<uint16_t> MinuteOfDay(std::string_view text)
{
    unsigned hours = 0, minutes = 0;
    if (text.size() != 5 || text[2] != ':' ||
        std::from_chars(text.data(), text.data() + 2, hours).ptr != text.data() + 2 ||
        std::from_chars(text.data() + 3, text.data() + 5, minutes).ptr != text.data() + 5 || hours > 24 ||
        minutes > 59 || (hours == 24 && minutes != 0))
        return std::nullopt;
    return static_cast<uint16_t>(hours * 60 + minutes);
}

// "7.5 @ (08:00-10:00)": a weight limit for one time of every day; other conditions are skipped.
bool TimedWeightLimit(WayTags& tags, std::string_view, std::string_view value)
{
    const size_t at = value.find(" @ ");
    if (at == std::string_view::npos)
        return false;
    const std::optional<uint32_t> kilograms = Kilograms(value.substr(0, at));
    std::string_view condition = value.substr(at + 3);
    if (condition.size() > 2 && condition.front() == '(' && condition.back() == ')')
        condition = condition.substr(1, condition.size() - 2);
    const size_t dash = condition.find('-');
    if (!kilograms || dash == std::string_view::npos)
        return false;
    const std::optional<uint16_t> from = MinuteOfDay(condition.substr(0, dash));
    const std::optional<uint16_t> to = MinuteOfDay(condition.substr(dash + 1));
    if (!from || !to || *from == *to || *from == 24 * 60)
        return false;
    tags.way.attributes.timedMaxWeight = {*kilograms, *from, *to};
    return true;
}

bool Access(WayTags& tags, std::string_view key, std::string_view value)
{
    return tags.access.Read(key, value);
}

bool PlainName(WayTags& tags, std::string_view, std::string_view value)
{
    if (value.empty())
        return false;
    tags.way.names.push_back({std::string(kPlainNameLanguage), std::string(value)});
    return true;
}

bool LanguageName(WayTags& tags, std::string_view key, std::string_view value)
{
    const std::string_view language = MapLanguageOf(key.substr(key.find(':') + 1));
    if (language.empty() || value.empty())
        return false;
    tags.way.names.push_back({std::string(language), std::string(value)});
    return true;
}

// "A8;E80" as "A8|E80": the numbers of one road, each trimmed, empty ones left out.
// The longest text a road shield holds, in code points: a longer "ref" is a name put in the wrong tag ("Place
// Commandant Raynal"), which no shield draws.
constexpr size_t kMaxRoadNumberLength = 20;

size_t CodePoints(std::string_view text)
{
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool RoadNumbers(WayTags& tags, std::string_view, std::string_view value)
{
    std::string joined;
    while (!value.empty())
    {
        const size_t end = std::min(value.find(';'), value.size());
        std::string_view number = value.substr(0, end);
        value.remove_prefix(std::min(end + 1, value.size()));
        number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
        number.remove_suffix(number.size() - std::min(number.find_last_not_of(' ') + 1, number.size()));
        if (number.empty() || CodePoints(number) > kMaxRoadNumberLength)
            continue;
        joined += (joined.empty() ? "" : "|") + std::string(number);
    }
    tags.way.roadNumbers = joined;
    return !joined.empty();
}

// clang-format off
// The road class counts from 0 (motorways) to 4 (local roads); the speed category from 0 (131 km/h on average) to
// 7 (8 km/h), as the map reader's table of average speeds gives them. The road type code, 1 (motorways) to 9
// (other roads), is the finer class a level-0 road is drawn by; it stays within the road class's element kind, so
// that a road keeps one look from level 0 to level 1: class 2 gives major roads, class 3 local connecting roads, and
// class 4 splits by importance.
constexpr TagRule kRoadTags[] = {
    // key           value              what it gives the road: Highway<road class, speed category, road type code>
    {"highway",      "motorway",        Motorway},
    {"highway",      "motorway_link",   MotorwayLink},
    {"highway",      "trunk",           Highway<0, 1, 1>},
    {"highway",      "trunk_link",      Link<0, 3, 1>},
    {"highway",      "primary",         Highway<1, 3, 2>},
    {"highway",      "primary_link",    Link<1, 4, 2>},
    {"highway",      "secondary",       Highway<2, 4, 3>},
    {"highway",      "secondary_link",  Link<2, 5, 3>},
    {"highway",      "tertiary",        Highway<3, 5, 5>},
    {"highway",      "tertiary_link",   Link<3, 5, 5>},
    {"highway",      "unclassified",    Highway<4, 5, 6>},
    {"highway",      "residential",     Highway<4, 5, 7>},
    {"highway",      "road",            Highway<4, 5, 7>},
    {"highway",      "living_street",   Highway<4, 6, 7>},
    {"highway",      "service",         Highway<4, 6, 8>},
    {"highway",      "track",           Highway<4, 6, 8>},
    {"highway",      "pedestrian",      Pedestrian},
    {"highway",      "footway",         Walkway},
    {"highway",      "path",            Walkway},
    {"highway",      "steps",           Walkway},
    {"highway",      "cycleway",        Walkway},
    {"route",        "ferry",           Ferry},
    {"oneway",       "yes",             OneWay<EDirection::Forward>},
    {"oneway",       "true",            OneWay<EDirection::Forward>},
    {"oneway",       "1",               OneWay<EDirection::Forward>},
    {"oneway",       "-1",              OneWay<EDirection::Backward>},
    {"oneway",       "reverse",         OneWay<EDirection::Backward>},
    {"oneway",       "no",              OneWay<EDirection::Both>},
    {"junction",     "roundabout",      Roundabout},
    {"junction",     "circular",        Roundabout},
    {"tunnel",       "yes",             Set<&RoadAttributes::tunnel>},
    {"tunnel",       "building_passage", Set<&RoadAttributes::tunnel>},
    {"bridge",       "yes",             Set<&RoadAttributes::bridge>},
    {"bridge",       "viaduct",         Set<&RoadAttributes::bridge>},
    {"toll",         "yes",             Set<&RoadAttributes::toll>},
    {"surface",      "unpaved",         Set<&RoadAttributes::unpaved>},
    {"surface",      "gravel",          Set<&RoadAttributes::unpaved>},
    {"surface",      "dirt",            Set<&RoadAttributes::unpaved>},
    {"surface",      "ground",          Set<&RoadAttributes::unpaved>},
    {"maxspeed",     "*",               SpeedLimit},
    {"maxweight",    "*",               WeightLimit},
    {"maxweight:conditional", "*",      TimedWeightLimit},
    {"maxheight",    "*",               HeightLimit},
    {"access",       "*",               Access},
    {"vehicle",      "*",               Access},
    {"motor_vehicle", "*",              Access},
    {"motorcar",     "*",               Access},
    {"foot",         "*",               Access},
    {"name",         "*",               PlainName},
    {"ref",          "*",               RoadNumbers},
    {"name:",        "*",               LanguageName},
};

// OSM's two-letter language codes and the map data's codes for them.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "ara"}, {"be", "bel"}, {"bg", "bul"}, {"br", "bre"}, {"bs", "bos"}, {"ca", "cat"}, {"cs", "cze"},
    {"cy", "wel"}, {"da", "dan"}, {"de", "ger"}, {"el", "gre"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"},
    {"eu", "baq"}, {"fi", "fin"}, {"fo", "fao"}, {"fr", "fre"}, {"fy", "fry"}, {"ga", "gle"}, {"gd", "gla"},
    {"gl", "glg"}, {"he", "heb"}, {"hi", "hin"}, {"hr", "scr"}, {"hu", "hun"}, {"id", "ind"}, {"is", "ice"},
    {"it", "ita"}, {"ja", "jpn"}, {"kk", "kaz"}, {"km", "khm"}, {"ko", "kor"}, {"la", "lat"}, {"lb", "ltz"},
    {"lo", "lao"}, {"lt", "lit"}, {"lv", "lav"}, {"mk", "mac"}, {"ms", "may"}, {"mt", "mlt"}, {"my", "bur"},
    {"nl", "dut"}, {"no", "nor"}, {"oc", "oci"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "rum"}, {"ru", "rus"},
    {"sc", "srd"}, {"sk", "slo"}, {"sl", "slv"}, {"sq", "alb"}, {"sr", "scc"}, {"sv", "swe"}, {"th", "tha"},
    {"tr", "tur"}, {"uk", "ukr"}, {"vi", "vie"}, {"zh", "chi"},
};
// clang-format on

// The fastest speed category whose speed is within the limit: a car's durations are priced by category alone.
uint8_t CategoryWithin(uint16_t limit)
{
    uint8_t category = 0;
    while (size_t{category} + 1 < kSpeedLevels.size() && kSpeedLevels[category] > limit)
        ++category;
    return category;
}

const TagRule* RuleFor(std::string_view key, std::string_view value)
{
    for (const TagRule& rule : kRoadTags)
    {
        const bool keyMatches = rule.key.ends_with(':') ? key.starts_with(rule.key) : key == rule.key;
        if (keyMatches && (rule.value == "*" || rule.value == value))
            return &rule;
    }
    return nullptr;
}

bool KnownKey(std::string_view key)
{
    return std::any_of(std::begin(kRoadTags), std::end(kRoadTags),
                       [key](const TagRule& rule)
                       { return rule.key.ends_with(':') ? key.starts_with(rule.key) : key == rule.key; });
}
}  // namespace

MappedWay MapWayTags(const std::vector<std::pair<std::string_view, std::string_view>>& tags)
{
    WayTags read;
    for (const auto& [key, value] : tags)
    {
        const TagRule* rule = RuleFor(key, value);
        if (!rule || !rule->apply(read, key, value))
            read.way.skipped.push_back(KnownKey(key) ? std::string(key) + "=" + std::string(value) : std::string(key));
    }
    read.way.attributes.direction =
        read.direction.value_or(read.impliedOneWay ? EDirection::Forward : EDirection::Both);
    if (read.way.attributes.speedLimit != 0)
        read.way.attributes.speedCategory =
            std::max(read.way.attributes.speedCategory, CategoryWithin(read.way.attributes.speedLimit));
    // A ferry carries cars where its tags say so ("motorcar=yes"); passengers otherwise.
    read.way.attributes.carAccess =
        read.access.Car().value_or(read.way.attributes.ferry ? EAccess::Closed : EAccess::Open);
    // Walkers keep off motorways, whatever "access" says, unless "foot" lets them on.
    read.way.attributes.walkerAccess = read.motorway ? read.access.Foot().value_or(EAccess::Closed)
                                                     : read.access.Walker().value_or(EAccess::Open);
    const auto order = [](const Name& name)
    { return std::make_pair(name.language != kPlainNameLanguage, name.language); };
    std::stable_sort(read.way.names.begin(), read.way.names.end(),
                     [&order](const Name& a, const Name& b) { return order(a) < order(b); });
    return read.way;
}

std::string_view MapLanguageOf(std::string_view osmLanguage)
{
    for (const auto& [osm, map] : kLanguages)
    {
        if (osm == osmLanguage)
            return map;
    }
    return {};
}
}  // namespace MapBuilder
