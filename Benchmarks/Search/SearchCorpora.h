#pragma once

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
struct Corpus
{
    std::vector<std::string> words;  // every index word, in trie characters, UTF-8
    std::shared_ptr<Search::CFullTextSearch> search;
    marisa::Trie marisa;  // the same words

    // Queries drawn from the words (of letters and digits only, so that they are their own query form).
    std::vector<Root::CString> whole;     // whole words
    std::vector<Root::CString> prefixes;  // their first four characters
    std::vector<Root::CString> typos;     // one letter replaced in the middle
};

// Built at the first call; the file layer's roots live as long as the program.
const Corpus& Monaco();
const Corpus& Large();
}  // namespace SearchBench
