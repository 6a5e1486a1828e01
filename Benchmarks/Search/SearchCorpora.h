#pragma once

#include "MapWriter/Bytes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <marisa.h>

#include <memory>
#include <string>
#include <vector>

// The packs the search benchmarks look words up in, each with its words beside it for the baselines: the search
// index of the built Monaco, and a written pack of about a million words.
namespace SearchBench
{
// What a corpus is, made once for the program: data only, no roots and no open file.
struct Corpus
{
    std::vector<std::string> words;  // every index word, in trie characters, UTF-8
    MapWriter::Bytes pack;
    marisa::Trie marisa;  // the same words

    // Queries drawn from the words (of letters and digits only, so that they are their own query form).
    std::vector<Root::CString> whole;     // whole words
    std::vector<Root::CString> prefixes;  // their first four characters
    std::vector<Root::CString> typos;     // one letter replaced in the middle
};

const Corpus& Monaco();
const Corpus& Large();

// A corpus's pack written under roots of its own and opened, for one benchmark case: made before its timed loop
// and gone with it. Every query has been looked up once, so that the trie nodes the case reads are read already,
// as in a map that is searched often, and no cold first lookup is timed.
class OpenedCorpus
{
public:
    explicit OpenedCorpus(const Corpus& corpus);

    const Corpus& corpus;
    const std::shared_ptr<Search::CFullTextSearch>& search() const { return m_search; }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    std::shared_ptr<Search::CFullTextSearch> m_search;
};
}  // namespace SearchBench
