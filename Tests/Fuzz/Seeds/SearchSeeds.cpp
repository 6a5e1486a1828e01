/*
 * Makes the seeds of four targets that take what a user types or picks in a search: packs with
 * request words, result ids, coordinate texts and street address data. Small lambdas put each
 * input into the layout its target reads. Whole files come with halves of themselves, so that
 * readers also meet data that ends too early.
 */
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/DetailIdInput.h"
#include "Fuzz/Support/SearchInput.h"
#include "Fuzz/Support/StreetAddressInput.h"

#include "MapWriter/Search/SearchPackFile.h"
#include "Support/Search/SearchSamples.h"

namespace MorvaFuzz
{
void WriteSearchSeeds(const CSeedFolder& seeds)
{
    // The words and the pack travel in one input, which SearchInput::Compose lays out. When ends
    // is false the last word is still being typed, as "Moul" in the prefix seed.
    const auto add =
        [&seeds](const char* name, const std::vector<std::string>& words, bool ends, const MapWriter::Bytes& pack)
    { seeds.Add("SearchPackFuzzer", name, SearchInput::Compose(words, ends, pack)); };
    const MapWriter::Bytes client = MorvaTest::SampleMonacoPack();
    const MapWriter::Bytes server = MorvaTest::SampleMonacoPack(0x1000000B, MapWriter::ESearchTrieFormat::Server);
    add("client-street", {"Rue", "Grimaldi"}, true, client);
    add("client-prefix", {"Boulevard", "des", "Moul"}, false, client);
    add("client-typo", {"Grimaldo", "Condamine"}, true, client);
    add("client-categories", {"Cafe", "Monte", "Carlo"}, false, client);
    add("server-street", {"Hauptstrasse"}, true, server);
    add("server-poi", {"Louis", "XV", "Monte", "Carlo"}, true, server);
    MapWriter::Bytes cut = client;
    // Keeps the first half of the pack, rounded down, so whatever the kept part says about the
    // second half points past the end.
    cut.resize(cut.size() / 2);
    add("cut", {"Monaco"}, true, cut);

    // Result ids of each type of the sample (SearchSamples.h), by map and on the merging path.
    const MorvaFuzz::DetailIdInput ids[] = {
        {0, 0, 0, 0xFFFFFFFF, 1, {0, 0}, {0, 0, 0, 0}, {}},                       // the country
        {1, 0, 0, 0xFFFFFFFF, 1, {0, 0}, {0, 0, 0, 0}, {}},                       // 98000
        {2, 0, 1, 0xFFFFFFFF, 1, {0, 0}, {0, 0, 0, 0}, {}},                       // Monte-Carlo
        {3, 2, 1, 2, 2, {0, 0}, {0, 0, 0, 0}, {}},                                // Rue Grimaldi, server layout
        {4, 3, 0, 1, 1, {0, 0}, {0, 0, 0, 0}, {"12a", "GRIMALDI"}},               // a house number
        {8, 2, 0, 1, 1, {0, 0}, {0, 0, 0, 0}, {}},                                // Café de Paris
        {7, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, {742500, 4373500}, {1, -1, -1, 1}, {}},  // every category near
        {6, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, {0, 0}, {742000, 4374000, 743000, 4373000}, {}},
    };
    // The index in the name keeps two ids of the same type apart. The third id, for example,
    // becomes "type-2-2".
    for (size_t i = 0; i < std::size(ids); ++i)
        seeds.Add("DetailIdFuzzer", "type-" + std::to_string(ids[i].type) + "-" + std::to_string(i), ids[i].Compose());

    // Typed coordinates of every notation.
    const char* const coordinates[][2] = {
        {"decimal", "48.14, 17.10"},        {"hemispheres", "17.1E 48.14N"},
        {"dms", "48d8m30s n, 17d6m40s e"}, {"signs", "48\u00B08'30\", 17\u00B06'40\""},
        {"minutes", "48\u00B0 30.5', 17\u00B0 6'"}, {"units", "1710000 4814000"},
        {"colons", "48:08:30, 17:06:40"},   {"maidenhead", "JN88NC41AB12"},
        {"mgrs", "33U XP 05000 00000"},     {"georef", "MKQG52723865"},
        {"code", "@B2A9KZ"},
    };
    for (const auto& [name, text] : coordinates)
        seeds.Add("CoordinateTextFuzzer", name, text);

    // The street records and the address points of the street map, whole and cut.
    const CStreetAddressMap& street = StreetAddressMap();
    // The kind byte goes before the content: 0 for street records and 1 for address points. The
    // cut files must carry the same byte as the whole ones to reach the same reader.
    const auto file = [&seeds](const char* name, uint8_t kind, const MapWriter::Bytes& content)
    {
        MapWriter::Bytes input{kind};
        input.insert(input.end(), content.begin(), content.end());
        seeds.Add("StreetAddressFuzzer", name, input);
    };
    // Rounds down, so 7 bytes leave 3 and empty content stays empty. The cast gives the iterator
    // the signed offset type it works with.
    const auto half = [](const MapWriter::Bytes& content)
    { return MapWriter::Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(content.size() / 2)); };
    file("streets", 0, street.streets);
    file("points", 1, street.points);
    file("streets-cut", 0, half(street.streets));
    file("points-cut", 1, half(street.points));
}
}  // namespace MorvaFuzz
