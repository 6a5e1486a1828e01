/*
 * Looks up a category for the tags of one item and, if there is one, gathers its names, brand and
 * details. The category comes first because it decides which half of the result is filled: without
 * one only the skipped tags are listed, with one they stay empty. Names and details are collected
 * in the order of the tags and sorted at the end, so the result follows a fixed order of languages
 * and attributes.
 */
#include "MapBuilder/Osm/PoiTags.h"

#include "MapBuilder/Osm/RoadTags.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "MapReader/Source/PoiTypes.h"

#include <algorithm>

namespace MapBuilder
{
namespace
{
using MapReader::EPoiAttribute;
using MapReader::EPoiType;

// One row of the category table, matched on key and value together. The views point at string
// literals, which live as long as the program. The place of a row matters: moving one can change
// the category of items that carry several mapped tags. A row with a new key does not make that
// key's unmapped values count as skipped; kPoiKeys decides that.
struct PoiRule
{
    std::string_view key;
    std::string_view value;
    EPoiType category;
};

// clang-format off
// The first row that matches one of the tags gives the category.
constexpr PoiRule kPoiTags[] = {
    // key        value                 category
    {"amenity",   "restaurant",         EPoiType::Restaurant},
    {"amenity",   "fast_food",          EPoiType::Food},
    {"amenity",   "cafe",               EPoiType::Cafe_Pub},
    {"amenity",   "bar",                EPoiType::Cafe_Pub},
    {"amenity",   "pub",                EPoiType::Cafe_Pub},
    {"amenity",   "ice_cream",          EPoiType::Pastry_and_Sweets},
    {"amenity",   "nightclub",          EPoiType::Nightlife},
    {"amenity",   "casino",             EPoiType::Casino},
    {"amenity",   "cinema",             EPoiType::Cinema},
    {"amenity",   "theatre",            EPoiType::Theatre},
    {"amenity",   "arts_centre",        EPoiType::Arts_Centre},
    {"amenity",   "community_centre",   EPoiType::Community_Centre},
    {"amenity",   "library",            EPoiType::Library},
    {"amenity",   "place_of_worship",   EPoiType::Place_of_Worship},
    {"amenity",   "school",             EPoiType::School},
    {"amenity",   "kindergarten",       EPoiType::Kindergarten},
    {"amenity",   "college",            EPoiType::College_University},
    {"amenity",   "university",         EPoiType::College_University},
    {"amenity",   "hospital",           EPoiType::Hospital_Polyclinic},
    {"amenity",   "clinic",             EPoiType::Hospital_Polyclinic},
    {"amenity",   "doctors",            EPoiType::Doctor},
    {"amenity",   "dentist",            EPoiType::Dentist},
    {"amenity",   "veterinary",         EPoiType::Veterinarian},
    {"amenity",   "pharmacy",           EPoiType::Pharmacy},
    {"amenity",   "police",             EPoiType::Police_Station},
    {"amenity",   "fire_station",       EPoiType::Fire_Brigade},
    {"amenity",   "townhall",           EPoiType::City_Hall},
    {"amenity",   "courthouse",         EPoiType::Courthouse},
    {"amenity",   "embassy",            EPoiType::Embassy},
    {"amenity",   "post_office",        EPoiType::Post_Office},
    {"amenity",   "telephone",          EPoiType::Public_Phone},
    {"amenity",   "bank",               EPoiType::Bank},
    {"amenity",   "atm",                EPoiType::ATM},
    {"amenity",   "bureau_de_change",   EPoiType::Exchange},
    {"amenity",   "fuel",               EPoiType::Petrol_Station},
    {"amenity",   "car_rental",         EPoiType::Rent_a_Car_Facility},
    {"amenity",   "parking",            EPoiType::Open_Parking_Area},
    {"amenity",   "bus_station",        EPoiType::Bus_Station},
    {"amenity",   "ferry_terminal",     EPoiType::Ferry_Terminal},
    {"shop",      "supermarket",        EPoiType::Supermarket},
    {"shop",      "convenience",        EPoiType::Groceries},
    {"shop",      "greengrocer",        EPoiType::Groceries},
    {"shop",      "bakery",             EPoiType::Pastry_and_Sweets},
    {"shop",      "pastry",             EPoiType::Pastry_and_Sweets},
    {"shop",      "confectionery",      EPoiType::Pastry_and_Sweets},
    {"shop",      "hairdresser",        EPoiType::Hair_And_Beauty},
    {"shop",      "beauty",             EPoiType::Hair_And_Beauty},
    {"shop",      "cosmetics",          EPoiType::Cosmetics_Perfumes},
    {"shop",      "perfumery",          EPoiType::Cosmetics_Perfumes},
    {"shop",      "books",              EPoiType::Books_Cards},
    {"shop",      "clothes",            EPoiType::Fashion_Mixed},
    {"shop",      "boutique",           EPoiType::Fashion_Mixed},
    {"shop",      "bag",                EPoiType::Shoes_Bags},
    {"shop",      "shoes",              EPoiType::Shoes_Bags},
    {"shop",      "jewelry",            EPoiType::Jewellery_Watches},
    {"shop",      "watches",            EPoiType::Jewellery_Watches},
    {"shop",      "optician",           EPoiType::Opticians_Sunglasses},
    {"shop",      "mobile_phone",       EPoiType::Mobile_Shop},
    {"shop",      "electronics",        EPoiType::Electronics_Mobiles},
    {"shop",      "toys",               EPoiType::Children_Toys},
    {"shop",      "gift",               EPoiType::Gifts_Antiques},
    {"shop",      "antiques",           EPoiType::Gifts_Antiques},
    {"shop",      "sports",             EPoiType::Sports},
    {"shop",      "furniture",          EPoiType::Accessories_Furniture},
    {"shop",      "department_store",   EPoiType::Department_Store},
    {"shop",      "mall",               EPoiType::Shopping_Centre},
    {"shop",      "car",                EPoiType::Car_Dealer},
    {"shop",      "car_repair",         EPoiType::Car_Repair_Facility},
    {"tourism",   "hotel",              EPoiType::Hotel_or_Motel},
    {"tourism",   "motel",              EPoiType::Hotel_or_Motel},
    {"tourism",   "hostel",             EPoiType::Hotel_or_Motel},
    {"tourism",   "guest_house",        EPoiType::Hotel_or_Motel},
    {"tourism",   "museum",             EPoiType::Museum},
    {"tourism",   "gallery",            EPoiType::Museum},
    {"tourism",   "information",        EPoiType::Tourist_Information_Office},
    {"tourism",   "attraction",         EPoiType::Important_Tourist_Attraction},
    {"tourism",   "viewpoint",          EPoiType::Scenic_Panoramic_View},
    {"tourism",   "zoo",                EPoiType::Zoo},
    {"tourism",   "camp_site",          EPoiType::Camping_Ground},
    {"tourism",   "caravan_site",       EPoiType::Caravan_Site},
    {"tourism",   "theme_park",         EPoiType::Amusement_Park},
    {"historic",  "castle",             EPoiType::Castle},
    {"historic",  "fort",               EPoiType::Fortress},
    {"historic",  "monument",           EPoiType::Monument},
    {"historic",  "memorial",           EPoiType::Monument},
    {"historic",  "archaeological_site", EPoiType::Archeology},
    {"leisure",   "sports_centre",      EPoiType::Sports_Centre},
    {"leisure",   "stadium",            EPoiType::Stadium},
    {"leisure",   "marina",             EPoiType::Yacht_Basin},
    {"leisure",   "golf_course",        EPoiType::Golf_Course},
    {"leisure",   "swimming_pool",      EPoiType::Swimming_Pool},
    {"leisure",   "park",               EPoiType::Park_and_Recreation_Area},
    {"office",    "government",         EPoiType::Government_Office},
    {"office",    "company",            EPoiType::Company},
    {"railway",   "station",            EPoiType::Railway_Station},
    {"highway",   "bus_stop",           EPoiType::Public_Transport_Stop},
    {"highway",   "rest_area",          EPoiType::Rest_Area},
    {"highway",   "services",           EPoiType::Rest_Area},
    {"aeroway",   "aerodrome",          EPoiType::Airport},
    {"aeroway",   "heliport",           EPoiType::Airport},
    {"natural",   "peak",               EPoiType::Mountain_Peak},
    {"natural",   "beach",              EPoiType::Beach},
    {"man_made",  "lighthouse",         EPoiType::Lighthouse},
};

// The keys that name a POI whatever their value: a value no row maps is counted as skipped. The table's other keys
// mostly tag what is no POI (highway=crossing), which is not counted.
constexpr std::string_view kPoiKeys[] = {"amenity", "shop", "tourism", "historic", "leisure", "office"};

// The details the POI format stores as texts, by the OSM key that gives them.
constexpr std::pair<std::string_view, EPoiAttribute> kDetailTags[] = {
    {"phone",          EPoiAttribute::Phone},
    {"contact:phone",  EPoiAttribute::Phone},
    {"email",          EPoiAttribute::Mail},
    {"website",        EPoiAttribute::Url},
    {"contact:website", EPoiAttribute::Url},
    {"opening_hours",  EPoiAttribute::OpenHours},
};
// clang-format on

std::optional<uint16_t> CategoryOf(const std::vector<std::pair<std::string_view, std::string_view>>& tags)
{
    // The table is the outer loop, so its order decides and not that of the tags. A hotel with a
    // restaurant, tagged tourism=hotel and amenity=restaurant, becomes Restaurant in whichever
    // order the tags come, because the amenity rows stand first. In the same way a museum in a
    // castle is Museum.
    for (const PoiRule& rule : kPoiTags)
    {
        for (const auto& [key, value] : tags)
        {
            // The whole value must match: a list such as "cafe;bar" fits no row.
            if (key == rule.key && value == rule.value)
                return static_cast<uint16_t>(rule.category);
        }
    }
    return std::nullopt;
}

// Adds at most one name for a tag, in the order of the tags; MapPoiTags sorts them afterwards.
// Keys that are no name fall through without effect, so it can be called for every tag.
void ReadName(std::string_view key, std::string_view value, std::vector<Name>& names)
{
    // An empty name would otherwise be stored, and sorted first if it were the plain one.
    if (value.empty())
        return;
    // The plain name goes under its own language mark. For the others the language code starts
    // after the five characters of "name:", so "name:de" asks for "de"; a code for which
    // MapLanguageOf gives an empty text is left out. Keys such as "old_name" match neither test.
    if (key == "name")
        names.push_back({std::string(kPlainNameLanguage), std::string(value)});
    else if (key.starts_with("name:") && !MapLanguageOf(key.substr(5)).empty())
        names.push_back({std::string(MapLanguageOf(key.substr(5))), std::string(value)});
}
}  // namespace

MappedPoi MapPoiTags(const std::vector<std::pair<std::string_view, std::string_view>>& tags)
{
    MappedPoi poi;
    poi.category = CategoryOf(tags);
    // Skipped tags are gathered only when nothing matched: amenity=bench alone is reported as
    // "amenity=bench", but an unmapped shop value beside amenity=cafe is not. An item with several
    // unmapped POI keys lists each of them.
    if (!poi.category)
    {
        for (const auto& [key, value] : tags)
        {
            if (std::find(std::begin(kPoiKeys), std::end(kPoiKeys), key) != std::end(kPoiKeys))
                poi.skipped.push_back(std::string(key) + "=" + std::string(value));
        }
        // An empty skipped list here means the tags held no POI key at all. Names are not read for
        // such an item, even if it has them.
        return poi;
    }
    // One pass serves names, brand and details, as a tag can be only one of these.
    for (const auto& [key, value] : tags)
    {
        ReadName(key, value, poi.names);
        // The brand is a single text, so a later brand tag would replace an earlier one.
        if (key == "brand")
            poi.brand = value;
        // Several keys can lead to the same attribute, and each that has a text adds an entry: an
        // item with both "phone" and "contact:phone" gets two Phone details. Nothing is merged,
        // even if the two texts are alike.
        for (const auto& [detailKey, attribute] : kDetailTags)
        {
            if (key == detailKey && !value.empty())
                poi.details.emplace_back(static_cast<uint8_t>(attribute), std::string(value));
        }
    }
    // The key is a pair whose first half is false only for the plain name. As false sorts before
    // true, the plain name comes first whatever its language mark, and the rest follow by code:
    // plain, "de", "en".
    const auto order = [](const Name& name)
    { return std::make_pair(name.language != kPlainNameLanguage, name.language); };
    // Stable, so that names with the same language stay in the order of their tags.
    std::stable_sort(poi.names.begin(), poi.names.end(),
                     [&order](const Name& a, const Name& b) { return order(a) < order(b); });
    // Sorted by the attribute's number alone. Being stable, it keeps two texts of one attribute,
    // such as two phone numbers, in the order in which their tags came.
    std::stable_sort(poi.details.begin(), poi.details.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return poi;
}
}  // namespace MapBuilder
