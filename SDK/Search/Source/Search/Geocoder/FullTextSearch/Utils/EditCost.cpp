#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Search::EditCost
{
namespace
{
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The cost of an edit at i + j - 1 = k, for the positions of words of up to 255 characters: every row of a
// lookup asks for them.
constexpr size_t kCostTableSize = 512;

const std::array<float, kCostTableSize>& CostTable()
{
    static const std::array<float, kCostTableSize> costs = []
    {
        std::array<float, kCostTableSize> table{};
        for (size_t k = 0; k < table.size(); ++k)
            table[k] = 0.4f + 0.6f * std::exp(-0.1f * static_cast<float>(k));
        return table;
    }();
    return costs;
}

// The row's cells; edit(j) is the cost of its edits at query position j. A plain word character (8 and above)
// matches a query character by equality and never two of them: most are, and their cells are made without the
// class tests.
template <bool kPlain, class Edit>
float FillRow(const float* older, const float* previous, float* current, std::u32string_view query, char32_t last,
              char32_t c, Edit edit)
{
    const auto matches = [c](char32_t q) { return kPlain ? c == q : TrieCharacters::charMatch(c, q); };
    const size_t n = query.size();
    current[0] = previous[0] + edit(0);
    float minimum = current[0];
    for (size_t j = 1; j <= n; ++j)
    {
        const float cost = edit(j);
        const float deletion = previous[j] + cost;
        const float insertion = current[j - 1] + cost;
        float substitution = previous[j - 1] + (matches(query[j - 1]) ? 0.0f : cost);
        float swap = kInfinity;
        if (j >= 2)
        {
            if (matches(query[j - 2]) && TrieCharacters::charMatch(last, query[j - 1]))
                swap = older[j - 2] + cost;
            if (!kPlain && TrieCharacters::charMatch(c, query[j - 2], query[j - 1]))
                substitution = std::min(substitution, previous[j - 2]);
        }
        current[j] = std::min({substitution, swap, deletion, insertion});
        minimum = std::min(minimum, current[j]);
    }
    return minimum;
}

template <class Edit>
float FillRow(const float* older, const float* previous, float* current, std::u32string_view query, char32_t last,
              char32_t c, Edit edit)
{
    return c >= TrieCharacters::kFirstPlain ? FillRow<true>(older, previous, current, query, last, c, edit)
                                            : FillRow<false>(older, previous, current, query, last, c, edit);
}
}  // namespace

float GetEditCost(int i, int j)
{
    const int k = std::max(i + j - 1, 0);
    return static_cast<size_t>(k) < kCostTableSize ? CostTable()[static_cast<size_t>(k)]
                                                   : 0.4f + 0.6f * std::exp(-0.1f * static_cast<float>(k));
}

float GetMaxCost(int length, float limit)
{
    const float half = 0.5f * static_cast<float>(length);
    return half < 0.0f ? 0.0f : std::min(limit, half);
}

float* RowArena::Allocate()
{
    if (m_nUsed == kRowsPerChunk)
    {
        // Not zeroed: every row is written whole when it is made, before anything reads it.
        m_chunks.push_back(std::make_unique_for_overwrite<float[]>(kRowsPerChunk * m_nRowSize));
        m_nUsed = 0;
    }
    return m_chunks.back().get() + m_nRowSize * m_nUsed++;
}

float UpdateRow(const float* older, const float* previous, float* current, std::u32string_view query, char32_t last,
                char32_t c, int depth)
{
    // The costs of this row's edits, e(depth, j) for j = 0 to n, from the table where it reaches.
    const size_t first = static_cast<size_t>(std::max(depth - 1, 0));
    if (first + query.size() < kCostTableSize)
    {
        const float* edits = CostTable().data() + first;
        return FillRow(older, previous, current, query, last, c, [edits](size_t j) { return edits[j]; });
    }
    return FillRow(older, previous, current, query, last, c,
                   [depth](size_t j) { return GetEditCost(depth, static_cast<int>(j)); });
}

Alignment StartAlignment(std::u32string_view query, RowArena& rows)
{
    float* older = rows.Allocate();
    return StartAlignment(query, older, rows.Allocate());
}

Alignment StartAlignment(std::u32string_view query, float* older, float* previous)
{
    previous[0] = 0.0f;
    older[0] = kInfinity;
    for (size_t j = 1; j <= query.size(); ++j)
    {
        older[j] = kInfinity;
        previous[j] = previous[j - 1] + GetEditCost(static_cast<int>(j), 0);
    }
    return {older, previous, 0, 0, 0.0f};
}

namespace
{
template <class Rows, class Iterator>
std::pair<unsigned long, float> Walk(Alignment& alignment, Rows& rows, std::u32string_view query, Iterator wordBegin,
                                     Iterator wordEnd, bool exact, float limit, float bound)
{
    const size_t n = query.size();
    float best = alignment.Whole(n);
    unsigned long position = 0;
    unsigned long result = 0;
    for (Iterator it = wordBegin; it != wordEnd; ++it)
    {
        const char32_t c = *it;
        ++position;
        ++alignment.depth;
        float* row = rows.Allocate();
        const float olderCost = alignment.cost;
        alignment.cost =
            UpdateRow(alignment.older, alignment.previous, row, query, alignment.lastCharacter, c, alignment.depth);
        alignment.lastCharacter = c;
        alignment.older = alignment.previous;
        alignment.previous = row;
        if (!exact && alignment.Whole(n) <= best)
        {
            best = alignment.Whole(n);
            result = position;
        }
        // Every later cell comes from a cell of this row or, by a swap of at least the cheapest edit, of the one
        // before: over bound from both, no longer word comes within it.
        const bool overLimit = alignment.cost > limit;
        const bool overBound = alignment.cost > bound && olderCost + kCheapestEdit > bound;
        if (exact)
        {
            if (overLimit || overBound)
                return {position, alignment.Whole(n)};
            continue;
        }
        if (overLimit || overBound || alignment.cost >= best)
            return {result, best};
    }
    return exact ? std::make_pair(position, alignment.Whole(n)) : std::make_pair(result, best);
}

// Whether the characters a free walk of the query would read from the word (all of it when exact, else as many
// as the query has) are plain: none is a trie character that could match two.
bool ReadsPlainly(std::u32string_view query, std::u32string_view word, bool exact)
{
    const std::u32string_view read = exact ? word : word.substr(0, query.size());
    return std::all_of(read.begin(), read.end(), [](char32_t c) { return c >= TrieCharacters::kFirstPlain; });
}
}  // namespace

std::pair<unsigned long, float> TraverseWord(Alignment& alignment, RowArena& rows, std::u32string_view query,
                                             Root::Utf8Iterator wordBegin, Root::Utf8Iterator wordEnd, bool exact,
                                             float limit)
{
    return Walk(alignment, rows, query, wordBegin, wordEnd, exact, limit, limit);
}

std::pair<unsigned long, float> TraverseWord(const Alignment& start, RowRing& rows, std::u32string_view query,
                                             std::u32string_view word, bool exact, float limit, float bound)
{
    if (bound < kCheapestEdit && start.depth == 0 && ReadsPlainly(query, word, exact))
        return ComparePlainWord(query, word, exact);
    Alignment alignment = start;
    return Walk(alignment, rows, query, word.begin(), word.end(), exact, limit, bound);
}

float GetPrefixCost(Root::Utf8Iterator queryBegin, Root::Utf8Iterator queryEnd, Root::Utf8Iterator wordBegin,
                    Root::Utf8Iterator wordEnd, bool exact, unsigned long& length, float limit)
{
    const std::u32string query = Decode(queryBegin, queryEnd);
    RowArena rows(query.size());
    Alignment alignment = StartAlignment(query, rows);
    const auto [matched, cost] = TraverseWord(alignment, rows, query, wordBegin, wordEnd, exact, limit);
    length = matched;
    return cost;
}

std::u32string Decode(Root::Utf8Iterator begin, Root::Utf8Iterator end)
{
    std::u32string text;
    for (; begin != end; ++begin)
        text.push_back(*begin);
    return text;
}
}  // namespace Search::EditCost
