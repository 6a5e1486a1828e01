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

float UpdateRow(const Row& older, const Row& previous, Row& current, const std::u32string& query, char32_t last,
                char32_t c, int depth)
{
    // The costs of this row's edits, e(depth, j) for j = 0 to n, from the table where it reaches.
    const size_t n = query.size();
    const size_t first = static_cast<size_t>(std::max(depth - 1, 0));
    const float* edits = first + n < kCostTableSize ? CostTable().data() + first : nullptr;
    const auto edit = [&](size_t j) { return edits != nullptr ? edits[j] : GetEditCost(depth, static_cast<int>(j)); };
    current[0] = previous[0] + edit(0);
    float minimum = current[0];
    for (size_t j = 1; j <= n; ++j)
    {
        const float cost = edit(j);
        const float deletion = previous[j] + cost;
        const float insertion = current[j - 1] + cost;
        float substitution = previous[j - 1] + (TrieCharacters::charMatch(c, query[j - 1]) ? 0.0f : cost);
        float swap = kInfinity;
        if (j >= 2)
        {
            if (TrieCharacters::charMatch(last, query[j - 1]) && TrieCharacters::charMatch(c, query[j - 2]))
                swap = older[j - 2] + cost;
            if (TrieCharacters::charMatch(c, query[j - 2], query[j - 1]))
                substitution = std::min(substitution, previous[j - 2]);
        }
        current[j] = std::min({substitution, swap, deletion, insertion});
        minimum = std::min(minimum, current[j]);
    }
    return minimum;
}

Alignment StartAlignment(const std::u32string& query)
{
    auto older = std::make_shared<Row>(query.size() + 1, kInfinity);
    auto previous = std::make_shared<Row>(query.size() + 1, 0.0f);
    for (size_t j = 1; j <= query.size(); ++j)
        (*previous)[j] = (*previous)[j - 1] + GetEditCost(static_cast<int>(j), 0);
    return {std::move(older), std::move(previous), 0, 0, 0.0f};
}

std::pair<unsigned long, float> TraverseWord(Alignment& alignment, const std::u32string& query,
                                             Root::Utf8Iterator wordBegin, Root::Utf8Iterator wordEnd, bool exact,
                                             float limit)
{
    // Private rows: the alignment's may be shared with other queue entries, which must not see them change.
    auto older = std::make_shared<Row>(*alignment.older);
    auto previous = std::make_shared<Row>(*alignment.previous);
    auto scratch = std::make_shared<Row>(query.size() + 1);
    float best = previous->back();
    unsigned long position = 0;
    unsigned long result = 0;
    const auto finish = [&](unsigned long at, float cost)
    {
        alignment.older = std::move(older);
        alignment.previous = std::move(previous);
        return std::make_pair(at, cost);
    };
    for (Root::Utf8Iterator it = wordBegin; it != wordEnd; ++it)
    {
        const char32_t c = *it;
        ++position;
        ++alignment.depth;
        alignment.cost = UpdateRow(*older, *previous, *scratch, query, alignment.lastCharacter, c, alignment.depth);
        alignment.lastCharacter = c;
        std::swap(older, previous);
        std::swap(previous, scratch);
        if (exact)
        {
            if (alignment.cost > limit)
                return finish(position, previous->back());
            continue;
        }
        if (previous->back() <= best)
        {
            best = previous->back();
            result = position;
        }
        if (alignment.cost > limit || alignment.cost >= best)
            return finish(result, best);
    }
    return exact ? finish(position, previous->back()) : finish(result, best);
}

float GetPrefixCost(Root::Utf8Iterator queryBegin, Root::Utf8Iterator queryEnd, Root::Utf8Iterator wordBegin,
                    Root::Utf8Iterator wordEnd, bool exact, unsigned long& length, float limit)
{
    const std::u32string query = Decode(queryBegin, queryEnd);
    Alignment alignment = StartAlignment(query);
    const auto [matched, cost] = TraverseWord(alignment, query, wordBegin, wordEnd, exact, limit);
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
