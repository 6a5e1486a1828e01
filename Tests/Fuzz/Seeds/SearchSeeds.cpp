#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/SearchInput.h"

#include "MapWriter/Search/SearchPackFile.h"
#include "Support/Search/SearchSamples.h"

namespace MorvaFuzz
{
void WriteSearchSeeds(const CSeedFolder& seeds)
{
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
    cut.resize(cut.size() / 2);
    add("cut", {"Monaco"}, true, cut);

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
}
}  // namespace MorvaFuzz
