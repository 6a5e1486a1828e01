#include "SearchCorpora.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>

// Word lookups in the trie of a search pack, each beside its baselines on the same words: libmarisa's exact lookup
// and a linear scan of every index word (exact), libmarisa's predictive search and the scan (prefix), and a weighted
// edit distance computed against every index word (fuzzy, one typing error). Corpus 0 is the built Monaco, 1 a
// written pack of a million words. One iteration looks up one query; every case opens its own pack, whose trie
// nodes have been read once before the timing, as in a map that is searched often.
namespace
{
using SearchBench::Corpus;

const Corpus& CorpusOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? SearchBench::Monaco() : SearchBench::Large();
}

const std::atomic<bool> kRunning{false};

void Label(benchmark::State& state, const Corpus& corpus)
{
    state.SetLabel((state.range(0) == 0 ? "Monaco, " : "large, ") + std::to_string(corpus.words.size()) + " words");
}

template <bool exact> void TrieLookup(benchmark::State& state, std::vector<Root::CString> Corpus::*queries)
{
    const SearchBench::OpenedCorpus opened(CorpusOf(state));
    const Corpus& corpus = opened.corpus;
    const std::vector<Root::CString>& words = corpus.*queries;
    size_t next = 0;
    for (auto _ : state)
    {
        Search::TrieResultMap results;
        Search::ExactSearchMethod::GetWordsStartingWith(opened.search()->trie(), opened.search()->pack(),
                                                        words[next++ % words.size()], exact, kRunning, results);
        benchmark::DoNotOptimize(results);
    }
    Label(state, corpus);
}

// exact: the word's own key alone (lookup), else every key it begins (predictive search).
template <bool exact> void MarisaLookup(benchmark::State& state, std::vector<Root::CString> Corpus::*queries)
{
    const Corpus& corpus = CorpusOf(state);
    const std::vector<Root::CString>& words = corpus.*queries;
    marisa::Agent agent;
    size_t next = 0;
    for (auto _ : state)
    {
        const Root::CString& word = words[next++ % words.size()];
        agent.set_query(word.GetBuffer(), word.GetBufferSize());
        size_t found = 0;
        if constexpr (exact)
            found = corpus.marisa.lookup(agent) ? 1 : 0;
        else
        {
            while (corpus.marisa.predictive_search(agent))
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    Label(state, corpus);
}

template <bool exact> void LinearScan(benchmark::State& state, std::vector<Root::CString> Corpus::*queries)
{
    const Corpus& corpus = CorpusOf(state);
    const std::vector<Root::CString>& words = corpus.*queries;
    size_t next = 0;
    for (auto _ : state)
    {
        const Root::CString& word = words[next++ % words.size()];
        size_t found = 0;
        for (const std::string& candidate : corpus.words)
        {
            if (exact ? candidate == word.GetBuffer()
                      : std::strncmp(candidate.c_str(), word.GetBuffer(), word.GetBufferSize()) == 0)
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    Label(state, corpus);
}

void BM_ExactLookup(benchmark::State& state)
{
    TrieLookup<true>(state, &Corpus::whole);
}

void BM_ExactLookup_MarisaLookup(benchmark::State& state)
{
    MarisaLookup<true>(state, &Corpus::whole);
}

void BM_ExactLookup_LinearScan(benchmark::State& state)
{
    LinearScan<true>(state, &Corpus::whole);
}

void BM_PrefixLookup(benchmark::State& state)
{
    TrieLookup<false>(state, &Corpus::prefixes);
}

void BM_PrefixLookup_MarisaPredictive(benchmark::State& state)
{
    MarisaLookup<false>(state, &Corpus::prefixes);
}

void BM_PrefixLookup_LinearScan(benchmark::State& state)
{
    LinearScan<false>(state, &Corpus::prefixes);
}

void BM_FuzzyLookup(benchmark::State& state)
{
    const SearchBench::OpenedCorpus opened(CorpusOf(state));
    const Corpus& corpus = opened.corpus;
    size_t next = 0;
    for (auto _ : state)
    {
        Search::TrieResultMap results;
        Search::FuzzySearchMethod::GetWordsStartingWith(opened.search()->trie(), opened.search()->pack(),
                                                        corpus.typos[next++ % corpus.typos.size()], true, kRunning,
                                                        results);
        benchmark::DoNotOptimize(results);
    }
    Label(state, corpus);
}

void BM_FuzzyLookup_BruteForceEditDistance(benchmark::State& state)
{
    const Corpus& corpus = CorpusOf(state);
    size_t next = 0;
    for (auto _ : state)
    {
        const Root::CString& typo = corpus.typos[next++ % corpus.typos.size()];
        const float limit = Search::EditCost::GetMaxCost(static_cast<int>(typo.GetLength()), 1.7f);
        size_t found = 0;
        for (const std::string& candidate : corpus.words)
        {
            const Root::CString word(candidate);
            unsigned long length = 0;
            if (Search::EditCost::GetPrefixCost(typo.begin(), typo.end(), word.begin(), word.end(), true, length,
                                                1.7f) <= limit)
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    Label(state, corpus);
}
}  // namespace

BENCHMARK(BM_ExactLookup)->Arg(0)->Arg(1);
BENCHMARK(BM_ExactLookup_MarisaLookup)->Arg(0)->Arg(1);
BENCHMARK(BM_ExactLookup_LinearScan)->Arg(0)->Arg(1);
BENCHMARK(BM_PrefixLookup)->Arg(0)->Arg(1);
BENCHMARK(BM_PrefixLookup_MarisaPredictive)->Arg(0)->Arg(1);
BENCHMARK(BM_PrefixLookup_LinearScan)->Arg(0)->Arg(1);
BENCHMARK(BM_FuzzyLookup)->Arg(0)->Arg(1);
BENCHMARK(BM_FuzzyLookup_BruteForceEditDistance)->Arg(0)->Arg(1)->Iterations(20);
