#include "MapBuilder/Output/SearchIndexFile.h"

#include "MapBuilder/Network/StreetNames.h"
#include "MapBuilder/Output/CityCentreFiles.h"
#include "MapBuilder/Output/RoadCities.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/StreetFiles.h"

#include "MapReader/Source/PoiTypes.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Search/SearchCategoryPois.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/String/CStringConversion.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace MapBuilder
{
namespace
{
namespace Type = Search::SearchData;

// The server layout of version 9: a street's entry holds a point of the street and its extent around it, so that a
// street result needs no road read; the trie stays in the client format (the server one comes with version 10).
constexpr uint32_t kVersion = Search::SetServerDataFlag(Search::SetProviderOSMFlag(9));
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr uint32_t kNoUpperCity = 0x3FFFFFFF;
// A postal code stands for the streets within this distance (1e-5 degree, about 5 km).
constexpr int64_t kPostalReach = 5000;
// A name of the pack is a short string.
constexpr size_t kMaxSearchNameBytes = 255;

// The index words of a name.
std::vector<std::u32string> WordsOf(const std::string& text)
{
    std::vector<Root::CString> tokens;
    Search::StringUtils::getTokens(Search::StringUtils::toTrieIndex(Root::CString(text)), tokens,
                                   Search::StringUtils::TOKEN_DELIMITERS_CSTRING);
    std::vector<std::u32string> words;
    for (const Root::CString& token : tokens)
        words.push_back(Root::CStringConversion::ToUtf32(token));
    return words;
}

int64_t SquaredDistance(const GeoPoint& a, const GeoPoint& b)
{
    const int64_t dx = int64_t(a.x) - b.x;
    const int64_t dy = int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}

template <class Item, class Accept>
uint32_t Nearest(const GeoPoint& point, const std::vector<Item>& items, Accept accept,
                 int64_t reach = std::numeric_limits<int64_t>::max())
{
    uint32_t nearest = kNone;
    int64_t best = reach == std::numeric_limits<int64_t>::max() ? reach : reach * reach;
    for (size_t i = 0; i < items.size(); ++i)
    {
        const int64_t distance = SquaredDistance(point, items[i].position);
        if (accept(items[i]) && distance <= best)
        {
            best = distance;
            nearest = static_cast<uint32_t>(i);
        }
    }
    return nearest;
}

bool IsDistrict(EPlace place)
{
    return place == EPlace::Suburb || place == EPlace::Quarter;
}

uint8_t PriorityOf(EPlace place)
{
    switch (place)
    {
    case EPlace::Capital:
        return 15;
    case EPlace::City:
        return 12;
    case EPlace::Town:
        return 10;
    case EPlace::Village:
        return 8;
    case EPlace::Suburb:
        return 6;
    case EPlace::Quarter:
        return 4;
    }
    return 0;
}

// By the number a house number starts with, then by the rest of its text: 9, 32, 32a, 32b, 132.
bool HouseNumberOrder(const std::string& a, const std::string& b)
{
    const auto split = [](const std::string& text)
    {
        const size_t digits = std::min<size_t>(text.find_first_not_of("0123456789"), text.size());
        return std::make_tuple(digits == 0, digits, text.substr(0, digits), text.substr(digits));
    };
    return split(a) < split(b);
}

// "Cafe Pub" for the POI type Cafe_Pub.
std::string CategoryName(uint16_t category)
{
    const char* constant = Root::CEnumRegistration<MapReader::EPoiType>::m_enumInfo.GetEnumConst(int64_t(category));
    std::string name = constant != nullptr ? constant : "Category " + std::to_string(category);
    name.erase(0, name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// The names as variants of one entry, each in its language's place of the table.
std::vector<MapWriter::SearchName> Variants(const std::vector<std::string>& languages, const std::vector<Name>& names)
{
    std::vector<MapWriter::SearchName> variants;
    for (const Name& name : names)
    {
        const auto language = std::find(languages.begin(), languages.end(), name.language);
        variants.push_back({static_cast<uint8_t>(language - languages.begin()), name.text, WordsOf(name.text)});
    }
    return variants;
}

std::vector<std::string> LanguagesOf(const RoadNetwork& network, const std::vector<Poi>& pois,
                                     const SearchExtras& extras)
{
    std::set<std::string> codes;
    for (const Road& road : network.roads)
    {
        for (const Name& name : road.names)
            codes.insert(name.language);
    }
    for (const Poi& poi : pois)
    {
        for (const Name& name : poi.names)
            codes.insert(name.language);
    }
    for (const auto& [node, names] : extras.placeNames)
    {
        for (const Name& name : names)
            codes.insert(name.language);
    }
    codes.erase(std::string(kPlainNameLanguage));
    std::vector<std::string> languages{std::string(kPlainNameLanguage)};
    languages.insert(languages.end(), codes.begin(), codes.end());
    return languages;
}

MapWriter::SearchRecord At(const GeoPoint& position)
{
    MapWriter::SearchRecord record;
    record.x = position.x;
    record.y = position.y;
    return record;
}

// The named roads as streets: one per set of names near one place, over the box of its roads.
struct Street
{
    std::vector<Name> names;
    uint32_t city = kNone;
    GeoPoint low{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    GeoPoint high{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
    StreetPlaces places;
};

// A category's POIs by the city they are nearest, no city (kNone) last.
using CategoryCities = std::map<uint32_t, std::vector<MapWriter::SearchCategoryPoi>>;

// Each category's POI list, one slot per city in the order of its parents, and its parent cities: the one city, or
// a list of them when its POIs lie in several.
MapWriter::Bytes AddCategoryPois(MapWriter::SearchIndexBuilder& builder,
                                 const std::map<uint32_t, CategoryCities>& categoryPois)
{
    MapWriter::SearchCategoryPois lists;
    std::vector<MapWriter::SearchRecord>& records = builder.Index().entries[Type::PoiCategory];
    for (const auto& [category, cities] : categoryPois)
    {
        std::vector<std::vector<MapWriter::SearchCategoryPoi>> slots;
        std::vector<uint32_t> parents;
        for (const auto& [city, slot] : cities)
        {
            slots.push_back(slot);
            if (city != kNone)
                parents.push_back(city);
        }
        MapWriter::SearchRecord& record = records.at(category);
        record.list = lists.Add(slots);
        if (parents.size() == 1)
            record.city = parents.front();
        else if (parents.size() > 1)
            record.city = builder.AddMultiparentList(parents);
    }
    return lists.GetBytes();
}

// How far a point lies from the farthest edge of the street's box, 1e-5 degree.
int64_t FarthestEdge(const Street& street, const GeoPoint& point)
{
    return std::max({int64_t(point.x) - street.low.x, int64_t(street.high.x) - point.x, int64_t(point.y) - street.low.y,
                     int64_t(street.high.y) - point.y});
}

// The point of the street its entry holds: the first point of its road that comes first in the map, where a read
// of its roads would place it; of a street too long for the entry's extents around that point, its point nearest
// the middle of its box; of a street of houses alone, its house nearest that middle.
GeoPoint PointOf(const Street& street, const RoadNetwork& network, const std::vector<uint32_t>& roadOffsets)
{
    const auto nearestTheMiddle = [&street](const GeoPoint& point, const GeoPoint& other)
    { return FarthestEdge(street, other) < FarthestEdge(street, point) ? other : point; };
    if (street.places.roads.empty())
    {
        GeoPoint point = network.houses[street.places.houses.front()].position;
        for (const uint32_t house : street.places.houses)
            point = nearestTheMiddle(point, network.houses[house].position);
        return point;
    }
    const auto earlier = [&roadOffsets](uint32_t a, uint32_t b)
    { return a < roadOffsets.size() && b < roadOffsets.size() ? roadOffsets[a] < roadOffsets[b] : a < b; };
    const uint32_t first = *std::min_element(street.places.roads.begin(), street.places.roads.end(), earlier);
    GeoPoint point = network.roads[first].points.front();
    if (FarthestEdge(street, point) <= std::numeric_limits<int16_t>::max())
        return point;
    for (const uint32_t road : street.places.roads)
    {
        for (const GeoPoint& other : network.roads[road].points)
            point = nearestTheMiddle(point, other);
    }
    return point;
}

// An extent of the entry, cut to what it holds: only a street longer than about 70 km is cut.
int16_t Extent(int32_t high, int32_t low)
{
    return static_cast<int16_t>(std::min<int64_t>(int64_t(high) - low, std::numeric_limits<int16_t>::max()));
}

void Grow(Street& street, const GeoPoint& point)
{
    street.low = {std::min(street.low.x, point.x), std::min(street.low.y, point.y)};
    street.high = {std::max(street.high.x, point.x), std::max(street.high.y, point.y)};
}

// The spelling of its street as a house gives it, as a further name of the street when the street has no name of
// that key yet (Merchant st of "Merchant Street"): the search finds the houses as their addresses name them too.
void AddSpelling(Street& street, const std::string& spelling)
{
    const std::string key = StreetKey(spelling);
    const bool known = std::any_of(street.names.begin(), street.names.end(),
                                   [&key](const Name& name) { return StreetKey(name.text) == key; });
    if (!known && !key.empty() && spelling.size() <= kMaxSearchNameBytes)
        street.names.push_back({std::string(kPlainNameLanguage), spelling});
}

// Of a number a street holds at several points, the one its search answers first (where the index entry and the
// first address point of the number stand): a building's outline before the points in or by buildings, then the one
// nearest their middle ("Avenue Albert II 25": five shops along 78 m).
void PutAnswersFirst(std::vector<uint32_t>& houses, const RoadNetwork& network)
{
    std::map<std::string, std::vector<size_t>> copies;  // by number, in the street's order
    for (size_t at = 0; at < houses.size(); ++at)
        copies[network.houses[houses[at]].number].push_back(at);
    for (const auto& [number, places] : copies)
    {
        if (places.size() < 2)
            continue;
        int64_t x = 0;
        int64_t y = 0;
        for (const size_t at : places)
        {
            x += network.houses[houses[at]].position.x;
            y += network.houses[houses[at]].position.y;
        }
        const auto count = static_cast<int64_t>(places.size());
        const GeoPoint middle{static_cast<int32_t>(x / count), static_cast<int32_t>(y / count)};
        const auto rank = [&](size_t at)
        {
            const House& house = network.houses[houses[at]];
            return std::make_pair(!house.outline, SquaredDistance(house.position, middle));
        };
        const size_t answer =
            *std::min_element(places.begin(), places.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
        std::swap(houses[places.front()], houses[answer]);
    }
}

std::vector<Street> StreetsOf(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                              const std::vector<uint32_t>& houseStreetOffsets)
{
    std::map<std::pair<std::string, uint32_t>, Street> streets;
    for (const Road& road : network.roads)
    {
        if (road.names.empty() || road.points.empty())
            continue;
        std::string key;
        for (const Name& name : road.names)
            key += name.language + '\t' + name.text + '\n';
        const uint32_t city = NearestCentre(road.points[road.points.size() / 2], centres);
        Street& street = streets[{key, city}];
        street.names = road.names;
        street.city = city;
        street.places.roads.push_back(static_cast<uint32_t>(&road - network.roads.data()));
        for (const GeoPoint& point : road.points)
            Grow(street, point);
    }
    std::vector<Street> sorted;
    for (auto& [key, street] : streets)
        sorted.push_back(std::move(street));
    std::vector<uint32_t> streetOf(network.roads.size(), kNone);
    // By the street key of each name and city: the street, for the houses that stand alone by that name.
    std::map<std::pair<std::string, uint32_t>, uint32_t> named;
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        for (const uint32_t road : sorted[i].places.roads)
            streetOf[road] = static_cast<uint32_t>(i);
        for (const Name& name : sorted[i].names)
            named.emplace(std::make_pair(StreetKey(name.text), sorted[i].city), static_cast<uint32_t>(i));
    }
    for (size_t house = 0; house < network.houses.size(); ++house)
    {
        const House& data = network.houses[house];
        uint32_t street = kNone;
        if (!data.alone)
        {
            street = streetOf[data.road];
            if (street != kNone)
                AddSpelling(sorted[street], data.street);
        }
        else if (house < houseStreetOffsets.size() && houseStreetOffsets[house] != kNoSideRecord)
        {
            // The street of its name near the same place, or one of the houses alone that spell it so.
            const uint32_t city = NearestCentre(data.position, centres);
            const auto [found, added] =
                named.emplace(std::make_pair(StreetKey(data.street), city), static_cast<uint32_t>(sorted.size()));
            if (added)
            {
                Street& alone = sorted.emplace_back();
                alone.names = {{std::string(kPlainNameLanguage), data.street}};
                alone.city = city;
            }
            street = found->second;
            // A street of roads keeps to its roads: its far house stands where it is, and the street where they run.
            if (sorted[street].places.roads.empty())
                Grow(sorted[street], data.position);
        }
        if (street != kNone)
            sorted[street].places.houses.push_back(static_cast<uint32_t>(house));
    }
    for (Street& street : sorted)
        PutAnswersFirst(street.places.houses, network);
    return sorted;
}
}  // namespace

SearchIndexContent BuildSearchIndex(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                                    const std::vector<Poi>& pois, const MapBuild& map, const SearchExtras& extras)
{
    const std::vector<uint32_t>& poiOffsets = map.poiOffsets;
    const std::vector<std::string> languages = LanguagesOf(network, pois, extras);
    SearchIndexContent content{MapWriter::SearchIndexBuilder(kVersion, languages, 1), {}, {}, {}, {}, {}, {}, {}};
    const auto variants = [&languages](const std::vector<Name>& names) { return Variants(languages, names); };
    MapWriter::SearchIndexBuilder& builder = content.builder;
    MapWriter::SearchIndex& index = builder.Index();
    index.hierarchy[Type::Postal] = std::vector<uint8_t>{};
    index.hierarchy[Type::City] = std::vector<uint8_t>{};
    index.hierarchy[Type::Street] = std::vector<uint8_t>{Type::City, Type::Postal};
    index.hierarchy[Type::AddressPoint] = std::vector<uint8_t>{Type::Street};
    index.hierarchy[Type::PoiCategory] = std::vector<uint8_t>{};
    index.hierarchy[Type::Poi] = std::vector<uint8_t>{Type::City, Type::PoiCategory};

    const auto bounds = [&index](const GeoPoint& point)
    {
        MapWriter::SearchBounds& box = index.bounds;
        if (box.left > box.right)
            box = {point.x, point.y, point.x, point.y};
        box = {std::min(box.left, point.x), std::max(box.top, point.y), std::max(box.right, point.x),
               std::min(box.bottom, point.y)};
    };

    for (const PostalCode& postal : extras.postalCodes)
    {
        builder.Add(Type::Postal, {At(postal.position), variants({{std::string(kPlainNameLanguage), postal.code}})});
        content.postalCodes.push_back(postal.code);
        bounds(postal.position);
    }

    for (const CityCentre& centre : centres)
    {
        MapWriter::SearchRecord city = At(centre.position);
        uint32_t upper = kNoUpperCity;
        if (IsDistrict(centre.place))
            upper = std::min(kNoUpperCity, Nearest(centre.position, centres,
                                                   [](const CityCentre& other) { return !IsDistrict(other.place); }));
        city.upperCity = upper | (centre.place == EPlace::Capital ? 0x80000000u : 0u);
        std::vector<Name> names{{std::string(kPlainNameLanguage), centre.name}};
        if (const auto translated = extras.placeNames.find(centre.node); translated != extras.placeNames.end())
            names.insert(names.end(), translated->second.begin(), translated->second.end());
        builder.Add(Type::City, {city, variants(names), PriorityOf(centre.place)});
        content.cities.push_back(centre.name);
        bounds(centre.position);
    }

    const std::vector<Street> streets = StreetsOf(network, centres, map.houseStreetOffsets);
    for (const Street& street : streets)
    {
        const GeoPoint middle{static_cast<int32_t>((int64_t(street.low.x) + street.high.x) / 2),
                           static_cast<int32_t>((int64_t(street.low.y) + street.high.y) / 2)};
        const GeoPoint point = PointOf(street, network, map.roadOffsets);
        MapWriter::SearchRecord record = At(point);
        record.city = street.city;
        record.postal = Nearest(
            middle, extras.postalCodes, [](const PostalCode&) { return true; }, kPostalReach);
        record.extents[0] = Extent(point.x, street.low.x);
        record.extents[1] = Extent(street.high.y, point.y);
        record.extents[2] = Extent(street.high.x, point.x);
        record.extents[3] = Extent(point.y, street.low.y);
        // Its words rank by the middle of its area.
        builder.Add(Type::Street, {record, variants(street.names), 0, MapWriter::SearchCoarseWord(middle.x, middle.y)});
        content.streets.push_back(street.names.front().text);
        content.streetPlaces.push_back(street.places);
        bounds(street.low);
        bounds(street.high);
    }

    // Each house number of a street once, where it first stands, in the order of the numbers: of results alike,
    // 32a then comes before 32b.
    for (size_t street = 0; street < streets.size(); ++street)
    {
        std::set<std::string> numbers;
        std::vector<uint32_t> houses = streets[street].places.houses;
        std::stable_sort(houses.begin(), houses.end(),
                         [&network](uint32_t a, uint32_t b)
                         { return HouseNumberOrder(network.houses[a].number, network.houses[b].number); });
        for (const uint32_t house : houses)
        {
            const House& data = network.houses[house];
            if (!numbers.insert(data.number).second)
                continue;
            MapWriter::SearchRecord record;
            record.street = static_cast<uint32_t>(street);
            // The entry's house number as the street's address points name it, so that its detail is that house.
            if (house < map.houseNameOffsets.size())
                record.addressValue = map.houseNameOffsets[house];
            builder.Add(Type::AddressPoint,
                        {record, variants({{std::string(kPlainNameLanguage), data.number}}), 0,
                         MapWriter::SearchCoarseWord(data.position.x, data.position.y)});
            content.houseNumbers.push_back(data.number);
        }
    }

    // Every named POI type has its category entry at the same index in every map, in the order of the types: the
    // engine's predefined category ids name them by that index, and a category merged over several maps reads the
    // same entry in each. Only the categories with POIs here carry their name: no word finds an empty one.
    std::set<uint16_t> present;
    for (const Poi& poi : pois)
    {
        if (!poi.names.empty())
            present.insert(poi.category);
    }
    std::vector<uint16_t> order;
    for (const MapReader::SPoiTypeGroup& type : MapReader::PoiGroupTable())
        order.push_back(static_cast<uint16_t>(type.m_eType));
    for (const uint16_t category : present)
    {
        if (std::find(order.begin(), order.end(), category) == order.end())
            order.push_back(category);
    }
    std::map<uint16_t, uint32_t> categories;
    for (const uint16_t category : order)
    {
        MapWriter::SearchRecord record;
        record.id = category;
        std::vector<MapWriter::SearchName> names;
        if (present.contains(category))
        {
            const std::string name = CategoryName(category);
            names = variants({{std::string(kPlainNameLanguage), name}});
            content.categories.push_back(name);
        }
        categories[category] = builder.Add(Type::PoiCategory, {record, std::move(names), 7});
    }

    // By category entry, its POIs by city.
    std::map<uint32_t, CategoryCities> categoryPois;
    for (size_t i = 0; i < pois.size(); ++i)
    {
        const Poi& poi = pois[i];
        if (poi.names.empty())
            continue;
        MapWriter::SearchRecord record = At(poi.position);
        record.originalOffset = i < poiOffsets.size() ? poiOffsets[i] : kNone;
        record.group = 0xFF;
        const uint32_t category = categories.at(poi.category);
        record.category = std::min<uint32_t>(category, 0xFF);  // a u8 in the record
        record.city = Nearest(poi.position, centres, [](const CityCentre&) { return true; });
        const uint32_t entry = builder.Add(
            Type::Poi, {record, variants(poi.names), 0, MapWriter::SearchCoarseWord(poi.position.x, poi.position.y)});
        categoryPois[category][record.city].push_back({entry, poi.position.x, poi.position.y});
        content.pois.push_back(poi.names.front().text);
        bounds(poi.position);
    }
    index.categoryPois = AddCategoryPois(builder, categoryPois);
    return content;
}

void AddSearchIndex(MapBuild& map, const RoadNetwork& network, const std::vector<CityCentre>& centres,
                    const std::vector<Poi>& pois, const SearchExtras& extras)
{
    SearchIndexContent content = BuildSearchIndex(network, centres, pois, map, extras);
    const StreetFiles streets = EncodeStreetFiles(network, content.streetPlaces, map);
    std::vector<MapWriter::SearchRecord>& records = content.builder.Index().entries[Type::Street];
    for (size_t street = 0; street < records.size(); ++street)
        records[street].rectangles = streets.rectangleWords[street];
    MapWriter::SearchPackFile pack = content.builder.LayOut().pack;
    pack.sections[MapWriter::kSearchStreetOffsetsSection] = streets.streetOffsets;
    // Block-compressed as every other file of the map (Brotli, at a middle quality).
    const auto compressed = [](MapWriter::Bytes content)
    {
        return MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map3, 4096)
            .SetBrotliQuality(5)
            .SetContent(std::move(content))
            .Build();
    };
    auto& files = map.folder.files.files;
    files[MapWriter::EMapFileKind::Fts] = compressed(MapWriter::EncodeSearchPack(pack));
    if (!records.empty())
        files[MapWriter::EMapFileKind::NHName] = compressed(streets.nameHierarchy);
    if (streets.addressPoints.empty())
        return;
    files[MapWriter::EMapFileKind::Anh] = compressed(streets.addressPoints);
    // The level-0 area file again, now with the section that names the blocks.
    std::map<MapWriter::EMapFileKind, MapWriter::Bytes> areas =
        EncodeCityCentreFiles(centres, map.centreNameOffsets, map.box, streets.addressBlocks);
    files[MapWriter::EMapFileKind::Area2] = compressed(std::move(areas.at(MapWriter::EMapFileKind::Area2)));
}
}  // namespace MapBuilder
