/*
 * Fills a search index builder with a few places of Monaco and can encode the result as a pack.
 * What Add returns for an entry is stored in later records as their link to it, so cities are
 * added before their streets, and streets and categories before the points of interest. The order
 * within a type also decides the indexes that tests rely on, so a new entry belongs after the
 * others of its type.
 */
#include "Support/Search/SearchSamples.h"

#include "MapWriter/Search/SearchPackFile.h"

#include <string>
#include <utility>
#include <vector>

namespace MorvaTest
{
namespace
{
using MapWriter::SearchEntry;
using MapWriter::SearchName;
using MapWriter::SearchRecord;

// Positions in the language list given to the builder in SampleMonacoIndex; reordering that list
// means changing these. No sample name uses the fourth language, "eng".
constexpr uint8_t kPlain = 0;
constexpr uint8_t kFrench = 1;
constexpr uint8_t kItalian = 2;

SearchRecord At(int32_t x, int32_t y)
{
    SearchRecord record;
    record.x = x;
    record.y = y;
    return record;
}

// The street's box reaches 1000 units (0.01 degree) to each side of its position: x 742900 gives
// 741900 to 743900. Postal 0 is the sample's only postal entry, 98000.
SearchRecord Street(int32_t x, int32_t y, uint32_t city)
{
    SearchRecord record = At(x, y);
    record.city = city;
    record.postal = 0;
    record.southWest = MapWriter::SearchCoarseWord(x - 1000, y - 1000);
    record.northEast = MapWriter::SearchCoarseWord(x + 1000, y + 1000);
    for (int16_t& extent : record.extents)
        extent = 1000;
    return record;
}
}  // namespace

MapWriter::SearchIndexBuilder SampleMonacoIndex(uint32_t version)
{
    MapWriter::SearchIndexBuilder builder(version, {"und", "fre", "ita", "eng"}, 1);
    MapWriter::SearchIndex& index = builder.Index();
    // The larger y comes second and the smaller last. The positions below, and the boxes around
    // the streets, lie inside these bounds; a new entry should too.
    index.bounds = {740000, 4376000, 745000, 4371000};
    index.hierarchy[1] = std::vector<uint8_t>{};
    index.hierarchy[2] = std::vector<uint8_t>{};
    index.hierarchy[3] = std::vector<uint8_t>{2, 1};
    // The numbers are types: a street lies below City (2) and Postal (1), the two links that
    // Street() fills in.
    index.hierarchy[7] = std::vector<uint8_t>{};
    index.hierarchy[8] = std::vector<uint8_t>{2, 3, 7};

    builder.Add(1, {At(742400, 4373600), {{kPlain, "98000", {U"98000"}}}});

    SearchRecord monaco = At(kSampleMonacoX, kSampleMonacoY);
    monaco.upperCity = 0x80000000u | 0x3FFFFFFFu;
    const uint32_t monacoCity = builder.Add(2, {monaco, {{kPlain, "Monaco", {U"MONACO"}}}, 15});
    SearchRecord district = At(742700, 4374300);
    district.upperCity = monacoCity;
    const uint32_t monteCarlo = builder.Add(2, {district, {{kPlain, "Monte-Carlo", {U"MONTE", U"CARLO"}}}, 10});
    // Starting from a fresh record drops the values of the district before, so the upper city has
    // to be set again.
    district = At(742200, 4373700);
    district.upperCity = monacoCity;
    const uint32_t condamine = builder.Add(2, {district, {{kPlain, "La Condamine", {U"LA", U"CONDAMINE"}}}, 8});

    // Kept because Café de Paris links to this street below.
    const uint32_t moulins = builder.Add(3, {Street(742900, 4374200, monteCarlo),
                                             {{kPlain, "Boulevard des Moulins", {U"BOULEVARD", U"DES", U"MOULINS"}},
                                              {kFrench, "Boulevard des Moulins", {U"BOULEVARD", U"DES", U"MOULINS"}},
                                              {kItalian, "Viale dei Mulini", {U"VIALE", U"DEI", U"MULINI"}}}});
    builder.Add(3,
                {Street(742100, 4373600, condamine),
                 {{kPlain, "Rue Grimaldi", {U"RUE", U"GRIMALDI"}}, {kItalian, "Via Grimaldi", {U"VIA", U"GRIMALDI"}}}});
    builder.Add(3, {Street(742800, 4374400, monteCarlo),
                    {{kPlain, "Avenue de la Costa", {U"AVENUE", U"DE", U"LA", U"COSTA"}}}});
    builder.Add(
        3, {Street(742300, 4373400, condamine), {{kPlain, "Boulevard Albert 1er", {U"BOULEVARD", U"ALBERT", U"1ER"}}}});
    // The name is UTF-8, while the search word has the code 3 in place of the ß. Both literals are
    // split because the E after the escape would be taken as another hex digit.
    builder.Add(3, {Street(742500, 4373300, monacoCity),
                    {{kPlain,
                      "Hauptstra\xC3\x9F"
                      "e",
                      {U"HAUPTSTRA\x03"
                       "E"}}}});
    SearchRecord millo = Street(742250, 4373650, condamine);
    millo.rectangles = 0x40000000u;
    builder.Add(3, {millo, {{kPlain, "Rue de Millo", {U"RUE", U"DE", U"MILLO"}}}});

    // Categories have no position. One record serves both, with only its id changed; points of
    // interest link to the value Add returns, not to this id.
    SearchRecord category;
    category.id = 100;
    const uint32_t restaurant = builder.Add(7, {category, {{kPlain, "Restaurant", {U"RESTAURANT"}}}, 7});
    category.id = 101;
    // The name keeps its accent, the search word is written without it.
    const uint32_t cafe = builder.Add(7, {category, {{kPlain, "Caf\xC3\xA9", {U"CAFE"}}}, 7});

    SearchRecord poi = At(742850, 4374100);
    poi.category = cafe;
    poi.city = monteCarlo;
    poi.street = moulins;
    poi.group = 0;
    // The coarse word is made from the same coordinates as the record; move both together.
    builder.Add(8, {poi,
                    {{kPlain, "Caf\xC3\xA9 de Paris", {U"CAFE", U"DE", U"PARIS"}}},
                    3,
                    MapWriter::SearchCoarseWord(742850, 4374100)});
    // A fresh record again, so the street of the café does not carry over: this place is given
    // none.
    poi = At(742870, 4374050);
    poi.category = restaurant;
    poi.city = monteCarlo;
    poi.group = 0;
    builder.Add(
        8, {poi, {{kPlain, "Le Louis XV", {U"LE", U"LOUIS", U"XV"}}}, 5, MapWriter::SearchCoarseWord(742870, 4374050)});
    return builder;
}

MapWriter::Bytes SampleMonacoPack(uint32_t version, MapWriter::ESearchTrieFormat format)
{
    MapWriter::SearchIndexBuilder builder = SampleMonacoIndex(version);
    // Has to come before LayOut, which makes the pack that is encoded.
    builder.Index().trie.format = format;
    return MapWriter::EncodeSearchPack(builder.LayOut().pack);
}
}  // namespace MorvaTest
