#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

#include "PAL/System/CLowString.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace Search::StringUtils
{
namespace
{
// clang-format off
constexpr std::array<char32_t, 50> kDelimiters = {
    0x002C, 0x0020, 0x002D, 0x002E, 0x002F, 0x005C, 0x002B, 0x0027, 0x0022, 0x0028, 0x0029, 0x003A,
    0x0009, 0x000D, 0x000A,
    0x200B, 0x2060, 0xFEFF,
    0x00A0, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F,
    0x3000,
    0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C,
    0x2039, 0x203A, 0x27E8, 0x27E9, 0x00AB,
};
// clang-format on

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kTokenCostLimit = 1.7f;

constexpr std::array<char32_t, 50> kSortedDelimiters = []
{
    std::array<char32_t, 50> copy = kDelimiters;
    std::sort(copy.begin(), copy.end());
    return copy;
}();

constexpr std::array<bool, 128> kAsciiDelimiters = []
{
    std::array<bool, 128> table{};
    for (const char32_t delimiter : kDelimiters)
    {
        if (delimiter < table.size())
            table[delimiter] = true;
    }
    return table;
}();

// IsDelimiter, inline where texts are split character by character.
bool IsDelimiterInline(char32_t c)
{
    // Most text is ASCII: its delimiters are looked up in a table, the others searched. Both are made when the
    // library is compiled.
    if (c < kAsciiDelimiters.size())
        return kAsciiDelimiters[c];
    return std::binary_search(kSortedDelimiters.begin(), kSortedDelimiters.end(), c);
}

bool InSet(char32_t c, const Root::CString& set)
{
    if (&set == &TOKEN_DELIMITERS_CSTRING)
        return IsDelimiter(c);
    return set.Find(c) != set.end();
}

// A byte of UTF-8 that is a whole character, not NUL.
bool IsAsciiCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0 && byte < 0x80;
}

bool IsAscii(const Root::CString& s)
{
    const std::string_view bytes(s.GetBuffer(), s.GetBufferSize());
    return std::all_of(bytes.begin(), bytes.end(), IsAsciiCharacter);
}

// ASCII text as no folding changes it: its upper case alone.
Root::CString UpperOfAscii(std::string_view bytes)
{
    std::string upper(bytes);
    for (char& c : upper)
        c = static_cast<char>(UpperAscii(static_cast<unsigned char>(c)));
    return Root::CString(std::move(upper));
}

Root::CString UpperOfAscii(const Root::CString& s)
{
    return UpperOfAscii(std::string_view(s.GetBuffer(), s.GetBufferSize()));
}

int Length(const Root::CString& s)
{
    return static_cast<int>(s.GetLength());
}
}  // namespace

const Root::CString TOKEN_DELIMITERS_CSTRING =
    Root::CStringConversion::ToUtf8(std::u32string(kDelimiters.begin(), kDelimiters.end()));

bool IsDelimiter(char32_t c)
{
    return IsDelimiterInline(c);
}

Root::CString toAscii(const Root::CString& s)
{
    std::wstring wide = Root::CStringConversion::ToWideString(s);
    CLowString::StrConvertUTA(wide.data());
    return Root::CStringConversion::ToUtf8(wide.c_str(), static_cast<int>(wide.size()));
}

Root::CString toUpperAscii(const Root::CString& s)
{
    // Most queries and labels are ASCII: their upper case, without the conversions of the rest.
    if (IsAscii(s))
        return UpperOfAscii(s);
    Root::CString folded = toAscii(s);
    folded.MakeUpper();
    return folded;
}

Root::CString toTrieIndex(const Root::CString& s)
{
    // No trie character is ASCII.
    if (IsAscii(s))
        return UpperOfAscii(s);
    std::u32string mapped;
    mapped.reserve(s.GetBufferSize());
    for (const char32_t c : EditCost::Decode(s.begin(), s.end()))
        mapped.push_back(TrieCharacters::toTrieChar(c));
    return toUpperAscii(Root::CStringConversion::ToUtf8(mapped));
}

Root::Utf8Iterator findFirstOf(Root::Utf8Iterator begin, Root::Utf8Iterator end, const Root::CString& set)
{
    while (begin != end && !InSet(*begin, set))
        ++begin;
    return begin;
}

Root::Utf8Iterator findFirstNotOf(Root::Utf8Iterator begin, Root::Utf8Iterator end, const Root::CString& set)
{
    while (begin != end && InSet(*begin, set))
        ++begin;
    return begin;
}

namespace
{
// Hands each token of s, in order, to take as its begin and end.
template <class Take> void ForEachToken(const Root::CString& s, const Root::CString& delimiters, Take take)
{
    Root::Utf8Iterator it = findFirstNotOf(s.begin(), s.end(), delimiters);
    while (it != s.end())
    {
        const Root::Utf8Iterator end = findFirstOf(it, s.end(), delimiters);
        take(it, end);
        it = findFirstNotOf(end, s.end(), delimiters);
    }
}
}  // namespace

void getTokensPos(const Root::CString& s, std::vector<TokenPosition>& positions, const Root::CString& delimiters)
{
    ForEachToken(s, delimiters,
                 [&positions](Root::Utf8Iterator begin, Root::Utf8Iterator end)
                 { positions.emplace_back(begin, end); });
}

namespace
{
// Hands each token of ASCII text split at the usual delimiters to take as its bytes: they are walked, not decoded.
template <class Take> void ForEachAsciiToken(const Root::CString& s, Take take)
{
    const std::string_view bytes(s.GetBuffer(), s.GetBufferSize());
    const auto delimiter = [](char c) { return kAsciiDelimiters[static_cast<unsigned char>(c)]; };
    for (auto it = std::find_if_not(bytes.begin(), bytes.end(), delimiter); it != bytes.end();)
    {
        const auto end = std::find_if(it, bytes.end(), delimiter);
        take(std::string_view(it, end));
        it = std::find_if_not(end, bytes.end(), delimiter);
    }
}
}  // namespace

void getTokens(const Root::CString& s, std::vector<Root::CString>& tokens, const Root::CString& delimiters)
{
    // Most queries are ASCII and split at the usual delimiters.
    if (&delimiters == &TOKEN_DELIMITERS_CSTRING && IsAscii(s))
    {
        ForEachAsciiToken(s, [&tokens](std::string_view token)
                          { tokens.emplace_back(token.data(), static_cast<int>(token.size())); });
        return;
    }
    ForEachToken(s, delimiters,
                 [&tokens](Root::Utf8Iterator begin, Root::Utf8Iterator end) { tokens.emplace_back(begin, end); });
}

void getUpperAsciiTokens(const Root::CString& s, std::vector<Root::CString>& tokens)
{
    if (!IsAscii(s))
    {
        getTokens(toUpperAscii(s), tokens, TOKEN_DELIMITERS_CSTRING);
        return;
    }
    // No delimiter is a letter: ASCII text splits the same before its upper case as after it, and each word is
    // folded in its own short string rather than the whole text in a copy.
    ForEachAsciiToken(s, [&tokens](std::string_view token) { tokens.push_back(UpperOfAscii(token)); });
}

Root::CString getToken(const Root::CString& s, unsigned char index, const Root::CString& delimiters)
{
    Root::Utf8Iterator it = findFirstNotOf(s.begin(), s.end(), delimiters);
    for (unsigned i = 0; i < index; ++i)
        it = findFirstNotOf(findFirstOf(it, s.end(), delimiters), s.end(), delimiters);
    if (it == s.end())
        return {};
    return Root::CString(it, findFirstOf(it, s.end(), delimiters));
}

Root::CString removeAllDelimiters(const Root::CString& s)
{
    std::vector<Root::CString> tokens;
    getTokens(s, tokens, TOKEN_DELIMITERS_CSTRING);
    Root::CString joined;
    for (const Root::CString& token : tokens)
        joined += token;
    return joined;
}

bool endsWithDelimiter(const Root::CString& s)
{
    return !s.IsEmpty() && IsDelimiter(*s.rbegin());
}

std::vector<std::pair<int, int>> ComputeHighlights(const Root::CString& text,
                                                   const std::vector<Root::CString>& queryTokens,
                                                   std::vector<bool>& matched, float limit)
{
    return Highlighter(queryTokens).Compute(text, matched, limit);
}

void Highlighter::DecodeQuery()
{
    // All words in one text and all first rows in one array, sized for as many code points as bytes: a few
    // allocations whatever the number of words, and views that stay where they are.
    size_t bytes = 0;
    for (const Root::CString& token : m_tokens)
        bytes += token.GetBufferSize();
    m_queryText.resize(bytes);
    m_startRows.resize(2 * (bytes + m_tokens.size()));
    m_words.reserve(m_tokens.size());
    size_t longest = 0;
    size_t end = 0;
    float* rows = m_startRows.data();
    for (const Root::CString& token : m_tokens)
    {
        const size_t begin = end;
        // Most words are ASCII: their bytes are their code points.
        if (IsAscii(token))
        {
            for (const char c : std::string_view(token.GetBuffer(), token.GetBufferSize()))
                m_queryText[end++] = static_cast<unsigned char>(c);
        }
        else
        {
            for (const char32_t c : token)
                m_queryText[end++] = c;
        }
        const std::u32string_view decoded = std::u32string_view(m_queryText).substr(begin, end - begin);
        m_words.push_back(
            {decoded, EditCost::GetMaxCost(static_cast<int>(decoded.size()), kTokenCostLimit), rows, std::nullopt});
        rows += 2 * (decoded.size() + 1);
        longest = std::max(longest, decoded.size());
    }
    m_rows.emplace(longest, &m_scratch);
}

bool Highlighter::DecodeText(const Root::CString& text)
{
    m_text.reserve(std::max<size_t>(text.GetBufferSize(), kUsualLabelSize));
    // ASCII, as most labels are, takes its trie form byte by byte: no trie character is ASCII. Its control bytes
    // below the plain characters still count as trie characters.
    const std::string_view bytes(text.GetBuffer(), text.GetBufferSize());
    m_text.resize(bytes.size());
    bool plain = true;
    for (size_t at = 0; at < bytes.size(); ++at)
    {
        if (!IsAsciiCharacter(bytes[at]))
        {
            m_text.clear();
            for (const char32_t folded : toTrieIndex(text))
                m_text.push_back(folded);
            return false;
        }
        const char32_t upper = UpperAscii(static_cast<unsigned char>(bytes[at]));
        plain = plain && upper >= TrieCharacters::kFirstPlain;
        m_text[at] = upper;
    }
    return plain;
}

std::vector<std::pair<int, int>> Highlighter::Compute(const Root::CString& text, std::vector<bool>& matched,
                                                      float limit)
{
    // Most of a result's labels are empty: nothing to fold, nor to decode the request words for.
    if (text.IsEmpty())
        return {};
    // Sized once for the text, at most a code point per byte and a word per two code points, and at least for
    // the usual label: kept for the next label, the scratch grows only for a longer one.
    const bool plain = DecodeText(text);
    m_textWords.clear();
    m_textWords.reserve(std::max((m_text.size() + 1) / 2, kUsualLabelSize / 2));
    for (size_t i = 0; i < m_text.size(); ++i)
    {
        if (IsDelimiterInline(m_text[i]))
            continue;
        const size_t start = i;
        while (i < m_text.size() && !IsDelimiterInline(m_text[i]))
            ++i;
        m_textWords.emplace_back(start, i - start);
    }
    if (m_textWords.empty())
        return {};
    if (m_words.empty())
        DecodeQuery();
    const std::u32string_view textView(m_text);
    std::pmr::vector<std::pair<int, int>>& highlights = m_found;
    highlights.clear();
    highlights.reserve(std::max(m_words.size() * m_textWords.size(), kUsualLabelSize));
    for (size_t k = 0; k < m_words.size(); ++k)
    {
        Word& query = m_words[k];
        const float ownLimit = std::min(limit, query.limit);
        const bool exact = k + 1 < m_words.size();
        // Under the cheapest edit a word of a plain text is only compared.
        const bool compared = plain && ownLimit < EditCost::kCheapestEdit;
        if (!compared && !query.start)
            query.start =
                EditCost::StartAlignment(query.decoded, query.startRows, query.startRows + query.decoded.size() + 1);
        bool found = false;
        for (const auto& [start, size] : m_textWords)
        {
            // Only whether the cost is within the word's own limit counts: the walk stops once it cannot be. It
            // leaves the rows it starts from as they are.
            const std::u32string_view word(textView.data() + start, size);
            const auto [length, cost] = compared ? EditCost::ComparePlainWord(query.decoded, word, exact)
                                                 : EditCost::TraverseWord(*query.start, *m_rows, query.decoded, word,
                                                                          exact, kTokenCostLimit, ownLimit);
            if (cost > ownLimit)
                continue;
            highlights.emplace_back(static_cast<int>(start), static_cast<int>(length));
            found = true;
        }
        if (found)
            matched[k] = true;
    }
    std::sort(highlights.begin(), highlights.end(),
              [](const auto& a, const auto& b)
              { return a.first < b.first || (a.first == b.first && a.second > b.second); });
    highlights.erase(std::unique(highlights.begin(), highlights.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     highlights.end());
    // Returned at its own size, as the result keeps it.
    return {highlights.begin(), highlights.end()};
}

bool ComputeFuzzyMatch(const std::vector<Root::CString>& words, const std::vector<Root::CString>& queryTokens,
                       float& high, float& sum, bool lastMayBePrefix, float limit)
{
    for (size_t k = 0; k < queryTokens.size(); ++k)
    {
        const Root::CString& query = queryTokens[k];
        const float ownLimit = EditCost::GetMaxCost(Length(query), limit);
        const bool exact = !lastMayBePrefix || k + 1 < queryTokens.size();
        float best = kLargest;
        for (const Root::CString& word : words)
        {
            unsigned long length = 0;
            best = std::min(best, EditCost::GetPrefixCost(query.begin(), query.end(), word.begin(), word.end(), exact,
                                                          length, limit));
        }
        sum += best;
        high = std::max(high, sum);
        if (best > ownLimit)
            return false;
    }
    return true;
}

float ComputeFuzzyMatch(const Root::CString& a, const Root::CString& b, float limit)
{
    std::vector<Root::CString> wordsA;
    std::vector<Root::CString> wordsB;
    getTokens(a, wordsA, TOKEN_DELIMITERS_CSTRING);
    getTokens(b, wordsB, TOKEN_DELIMITERS_CSTRING);
    float high = 0.0f;
    float sum = 0.0f;
    if (!ComputeFuzzyMatch(wordsA, wordsB, high, sum, false, limit) ||
        !ComputeFuzzyMatch(wordsB, wordsA, high, sum, false, limit))
        return kLargest;
    const int length = Length(a) + Length(b);
    // Two texts without code points match perfectly: no division by zero.
    return length == 0 ? 0.0f : sum / static_cast<float>(length);
}
}  // namespace Search::StringUtils
