#pragma once

#include "Root/Source/String/Utf8Iterator.h"

#include <limits>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The weighted edit distance of search: an optimal-string-alignment distance (insertions, deletions, substitutions
// and swaps of two neighbours) in which an edit costs less the further into the words it happens, and the trie
// character classes count as matches (a sharp s, an umlaut or a thorn also matching its two letters for free).
// All costs are 32-bit floats.
//
//   unsigned long length = 0;
//   const float cost = EditCost::GetPrefixCost(query.begin(), query.end(), word.begin(), word.end(),
//                                              /*exact=*/true, length, 1.7f);   // BERLN, BERLIN: 0.6696
namespace Search::EditCost
{
// 0.4 + 0.6 e^(-0.1 max(i + j - 1, 0)): i the position (from 1) in the index word, j in the query. 1.0 at the start,
// falling towards 0.4.
float GetEditCost(int i, int j);
// The smaller of limit and half the length, 0 for a negative length.
float GetMaxCost(int length, float limit);

// The rows of the alignments of one query, n + 1 floats each for a query of n code points; entry j of a row is
// the cost of aligning the first j query characters with the word characters consumed so far. A row is written
// once, when it is made, and lives as long as its arena: alignments share rows freely.
class RowArena
{
public:
    explicit RowArena(size_t queryLength) : m_nRowSize(queryLength + 1) {}

    float* Allocate();
    size_t RowSize() const { return m_nRowSize; }

private:
    static constexpr size_t kRowsPerChunk = 256;

    size_t m_nRowSize;
    std::vector<std::unique_ptr<float[]>> m_chunks;
    size_t m_nUsed = kRowsPerChunk;  // rows taken of the last chunk
};

// The rows of walks that nothing continues: three in turn, as a walk reads only the two rows before the one it
// writes. Rows of queries of up to queryLength code points, taken from memory.
class RowRing
{
public:
    explicit RowRing(size_t queryLength, std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : m_nRowSize(queryLength + 1), m_rows(kRows * m_nRowSize, memory)
    {
    }

    float* Allocate()
    {
        float* row = m_rows.data() + m_nRowSize * m_nNext;
        m_nNext = m_nNext + 1 == kRows ? 0 : m_nNext + 1;
        return row;
    }

private:
    static constexpr size_t kRows = 3;

    size_t m_nRowSize;
    std::pmr::vector<float> m_rows;
    size_t m_nNext = 0;
};

// A position in the alignment of a query with the index word read so far.
struct Alignment
{
    const float* older = nullptr;     // the row before the previous one (for swaps)
    const float* previous = nullptr;  // the row after the last word character
    char32_t lastCharacter = 0;
    int depth = 0;      // word characters consumed
    float cost = 0.0f;  // the smallest value of the previous row: a bound of every continuation

    // The cost of the whole query against the word so far.
    float Whole(size_t queryLength) const { return previous[queryLength]; }
};

// The row after word character c at depth (of c) into current; returns its smallest value.
float UpdateRow(const float* older, const float* previous, float* current, std::u32string_view query, char32_t last,
                char32_t c, int depth);

// The alignment of the query against nothing yet: the previous row deletes the query's characters one by one.
Alignment StartAlignment(std::u32string_view query, RowArena& rows);
// The same in two rows of the caller's, of the query's length and one.
Alignment StartAlignment(std::u32string_view query, float* older, float* previous);

// Walks the word's characters on from the alignment. exact: the cost of the whole word, stopping once the row is
// over limit; else of the best prefix, stopping once no longer prefix can be better. Returns the word characters
// of the result and its cost; the alignment keeps what the walk reached.
std::pair<unsigned long, float> TraverseWord(Alignment& alignment, RowArena& rows, std::u32string_view query,
                                             Root::Utf8Iterator wordBegin, Root::Utf8Iterator wordEnd, bool exact,
                                             float limit);
// TraverseWord from start, left as it is, for a caller that asks only whether the cost is within bound (at most
// limit), on rows that nothing continues: the walk also stops once no longer word can come within it, and under
// the cheapest edit a plain word from the first rows is compared instead (ComparePlainWord). A cost within bound
// is TraverseWord's, with its length; a cost over bound says that TraverseWord's is over it too.
std::pair<unsigned long, float> TraverseWord(const Alignment& start, RowRing& rows, std::u32string_view query,
                                             std::u32string_view word, bool exact, float limit, float bound);

// An edit costs at least this: under it only free steps count.
inline constexpr float kCheapestEdit = 0.4f;

// That bounded walk from the first rows under the cheapest edit, on a word without trie characters: a free step
// matches a query character with an equal one, so the word (exact) or its start is the query, at no cost, or the
// cost is over any such bound.
inline std::pair<unsigned long, float> ComparePlainWord(std::u32string_view query, std::u32string_view word, bool exact)
{
    const bool same = exact ? word == query : word.starts_with(query);
    return same ? std::make_pair(static_cast<unsigned long>(query.size()), 0.0f)
                : std::make_pair(0ul, std::numeric_limits<float>::infinity());
}

// The cost of the query against the word (exact) or against its best prefix; length receives the word characters
// that match.
float GetPrefixCost(Root::Utf8Iterator queryBegin, Root::Utf8Iterator queryEnd, Root::Utf8Iterator wordBegin,
                    Root::Utf8Iterator wordEnd, bool exact, unsigned long& length, float limit);

// The code points of a range.
std::u32string Decode(Root::Utf8Iterator begin, Root::Utf8Iterator end);
}  // namespace Search::EditCost
