/*
 * Makes two word corpora on first use and opens either of them for a benchmark case. Monaco() runs
 * the map builder's steps from the extract to the search index, Large() strings syllables
 * together, and both pass their words and encoded pack to Finish, which adds the baseline trie and
 * the queries. Fixed seeds keep the made-up words and the chosen queries the same from run to run.
 * OpenedCorpus then writes a pack out, opens it and runs its queries once.
 */
#include "SearchCorpora.h"

#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Osm/SearchExtras.h"
#include "MapBuilder/Output/PoiTree.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/SearchIndexFile.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "Root/Source/String/CStringConversion.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Search/SearchPackFiles.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <set>

namespace SearchBench
{
namespace
{
constexpr size_t kQueries = 1024;
constexpr size_t kLargeWords = 1000000;

// Samples queries from the words that are their own query form, and keeps the pack.
void Finish(Corpus& corpus, MapWriter::Bytes pack)
{
    corpus.pack = std::move(pack);
    // Several tokens can carry the same word. std::unique drops only neighbouring repeats, so the
    // sort must come first; it also gives the seeded shuffle below a fixed starting order.
    std::sort(corpus.words.begin(), corpus.words.end());
    corpus.words.erase(std::unique(corpus.words.begin(), corpus.words.end()), corpus.words.end());
    marisa::Keyset keys;
    for (const std::string& word : corpus.words)
        keys.push_back(word.c_str(), word.size());
    corpus.marisa.build(keys);
    std::vector<std::string> plain;
    std::copy_if(corpus.words.begin(), corpus.words.end(), std::back_inserter(plain),
                 [](const std::string& word)
                 {
                     // At least five characters, so that the four-character prefix is shorter than
                     // its word; ASCII only, so that cutting and replacing single bytes below
                     // cannot split a UTF-8 character.
                     return word.size() >= 5 &&
                            std::all_of(word.begin(), word.end(),
                                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
                 });
    std::mt19937 random(7);
    std::shuffle(plain.begin(), plain.end(), random);
    // With fewer than kQueries fitting words all of them are kept, so the query lists can be
    // shorter than 1024.
    plain.resize(std::min(plain.size(), kQueries));
    for (const std::string& word : plain)
    {
        corpus.whole.emplace_back(word);
        corpus.prefixes.emplace_back(word.substr(0, 4));
        std::string typo = word;
        // BERLIN has six letters, so index 3, the L, becomes Q: BERQIN. A Q in that place becomes
        // X, so the typo always differs from its word.
        typo[typo.size() / 2] = typo[typo.size() / 2] == 'Q' ? 'X' : 'Q';
        corpus.typos.emplace_back(typo);
    }
}

// Words of two to five syllables, as street names of a large country might give.
std::string Word(std::mt19937& random)
{
    static const char* const kSyllables[] = {"KA",  "RO",  "MI", "STR", "BER", "LIN", "HA", "UPT", "NE",  "DOR",
                                             "FEL", "GRA", "TA", "VI",  "SAN", "ZU",  "PO", "LE",  "MAR", "TIN",
                                             "OS",  "EN",  "BU", "RG",  "WE",  "G",   "AL", "EE",  "KO",  "SCH"};
    std::uniform_int_distribution<int> count(2, 5);
    std::uniform_int_distribution<size_t> syllable(0, std::size(kSyllables) - 1);
    std::string word;
    // Two draws of G give GG, which goes into the pack but is too short for Finish to take as a
    // query.
    for (int i = count(random); i > 0; --i)
        word += kSyllables[syllable(random)];
    return word;
}
}  // namespace

const Corpus& Monaco()
{
    static const std::unique_ptr<const Corpus> corpus = []
    {
        MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
        MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
        // Both Keep steps run before BuildSearchIndex, so that the index is made from what they
        // leave.
        MapBuilder::KeepStorableNames(network, extract.cityCentres, extract.skipped);
        MapBuilder::KeepStorablePoiTexts(extract.pois, extract.skipped);
        const MapBuilder::SearchIndexContent content = MapBuilder::BuildSearchIndex(
            network, extract.cityCentres, extract.pois, {}, MapBuilder::ReadSearchExtras(MorvaTest::OsmExtractPath()));
        auto built = std::make_unique<Corpus>();
        for (const auto& tokens : content.builder.Index().tokens)
        {
            for (const MapWriter::SearchIndexToken& token : tokens)
                built->words.push_back(Root::CStringConversion::ToUtf8(token.word).GetBuffer());
        }
        Finish(*built, MapWriter::EncodeSearchPack(content.builder.LayOut().pack));
        return built;
    }();
    return *corpus;
}

const Corpus& Large()
{
    static const std::unique_ptr<const Corpus> corpus = []
    {
        std::mt19937 random(11);
        std::set<std::string> words;
        // The set ignores repeats, so this counts distinct words. Two to four of the 30 syllables
        // give at most 900 + 27,000 + 810,000 = 837,900 words, so a million is reached only with
        // five-syllable ones; with far fewer syllables the loop would never end.
        while (words.size() < kLargeWords)
            words.insert(Word(random));
        MapWriter::SearchIndex index;
        uint32_t record = 0;
        for (const std::string& word : words)
        {
            MapWriter::SearchToken token;
            token.target = record++;
            // Widening char by char works because the syllables are ASCII; a longer UTF-8
            // character would fall apart into its bytes.
            index.tokens[3].push_back({std::u32string(word.begin(), word.end()), token});
        }
        index.hierarchy[3] = std::vector<uint8_t>{};
        auto built = std::make_unique<Corpus>();
        built->words.assign(words.begin(), words.end());
        Finish(*built, MapWriter::EncodeSearchPack(MapWriter::LayOutSearchIndex(index).pack));
        return built;
    }();
    return *corpus;
}

// m_roots is declared before m_search, so the roots exist when the pack is written and are
// destroyed after m_search. The corpus is held by reference and must outlive this object.
OpenedCorpus::OpenedCorpus(const Corpus& opened)
    : corpus(opened), m_search(Search::CFullTextSearch::Open(
                          MorvaTest::OpenWrittenFile(m_roots, "corpus.fts", opened.pack), Library::CIso("mco")))
{
    const std::atomic<bool> running{false};
    // The lists are taken by pointer so that the address tells them apart: the lookup gets true
    // for whole words and false for prefixes.
    for (const std::vector<Root::CString>* queries : {&opened.whole, &opened.prefixes})
    {
        for (const Root::CString& query : *queries)
        {
            Search::TrieResultMap results;
            Search::ExactSearchMethod::GetWordsStartingWith(m_search->trie(), m_search->pack(), query,
                                                            queries == &opened.whole, running, results);
        }
    }
    for (const Root::CString& typo : opened.typos)
    {
        Search::TrieResultMap results;
        Search::FuzzySearchMethod::GetWordsStartingWith(m_search->trie(), m_search->pack(), typo, true, running,
                                                        results);
    }
}
}  // namespace SearchBench
