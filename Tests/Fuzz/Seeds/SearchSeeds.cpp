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
}
}  // namespace MorvaFuzz
