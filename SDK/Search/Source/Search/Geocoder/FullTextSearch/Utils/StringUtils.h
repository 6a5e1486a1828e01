#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"

#include "Root/Source/String/CString.h"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How search prepares and compares texts: folding to ASCII and to the trie's form, the delimiters between words,
// splitting, numbers, and the highlights and fuzzy scores of query words in a text. Folding and case use the
// engine's own tables, never the user's locale. Pure functions.
//
//   std::vector<Root::CString> words;
//   StringUtils::getTokens(StringUtils::toUpperAscii(input), words, StringUtils::TOKEN_DELIMITERS_CSTRING);
//   const auto marks = StringUtils::ComputeHighlights(name, words, matched, 2.0f);  // (start, length) pairs
namespace Search::StringUtils
{
using TokenPosition = std::pair<Root::Utf8Iterator, Root::Utf8Iterator>;

// The 50 delimiters of search: punctuation, spaces of every kind, zero-width and bidirectional controls, and
// some angle quotation marks (U+00AB, but not U+00BB).
extern const Root::CString TOKEN_DELIMITERS_CSTRING;

bool IsDelimiter(char32_t c);
// ASCII digits only: the platform's wider digit classes would meet numbers the conversions cannot read.
constexpr bool IsAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
constexpr char32_t UpperAscii(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// Latin letters with diacritics to their base letters (case kept), Arabic-Indic and fullwidth digits and letters
// to ASCII, Greek accents removed; as many code points as s.
Root::CString toAscii(const Root::CString& s);
Root::CString toUpperAscii(const Root::CString& s);
// The form of an index word: umlauts, sharp s and thorn as trie characters 3 to 7, the rest folded and upper
// case; as many code points as s, so that positions in the result are positions in s.
Root::CString toTrieIndex(const Root::CString& s);

Root::Utf8Iterator findFirstOf(Root::Utf8Iterator begin, Root::Utf8Iterator end, const Root::CString& set);
Root::Utf8Iterator findFirstNotOf(Root::Utf8Iterator begin, Root::Utf8Iterator end, const Root::CString& set);
// Appends the runs of non-delimiters of s.
void getTokensPos(const Root::CString& s, std::vector<TokenPosition>& positions, const Root::CString& delimiters);
void getTokens(const Root::CString& s, std::vector<Root::CString>& tokens, const Root::CString& delimiters);
// Appends the tokens of toUpperAscii(s) at the search's delimiters, as getTokens of that copy would.
void getUpperAsciiTokens(const Root::CString& s, std::vector<Root::CString>& tokens);
// The index-th token, empty when there are fewer.
Root::CString getToken(const Root::CString& s, unsigned char index, const Root::CString& delimiters);
Root::CString removeAllDelimiters(const Root::CString& s);
// The decimal value of the ASCII digits from begin on (modulo 2^32); next receives the first non-digit. Any
// iterator of code points: a text's, or the bytes of one known to be ASCII.
template <class Iterator> unsigned int getNumber(Iterator begin, Iterator end, Iterator& next)
{
    unsigned int value = 0;
    for (; begin != end && *begin >= U'0' && *begin <= U'9'; ++begin)
        value = value * 10u + static_cast<unsigned int>(*begin - U'0');
    next = begin;
    return value;
}
bool endsWithDelimiter(const Root::CString& s);

// Where the query words match words of text, (start, length) in code points, by start, the longest at each start:
// every word but the last must match a whole word of text within its limit, the last may match a word's start.
// matched[k] is set for every query word that matched (the caller sizes it).
std::vector<std::pair<int, int>> ComputeHighlights(const Root::CString& text,
                                                   const std::vector<Root::CString>& queryTokens,
                                                   std::vector<bool>& matched, float limit);

// ComputeHighlights for many texts with the same query words (the labels of one result): the words are decoded
// and their first rows made once, when a text first has words. Its walks write rows: one thread at a time.
class Highlighter
{
public:
    // The words must outlive the highlighter.
    explicit Highlighter(const std::vector<Root::CString>& queryTokens) : m_tokens(queryTokens) {}
    // Its words view its own text and rows: it stays where it is made.
    Highlighter(const Highlighter&) = delete;
    Highlighter& operator=(const Highlighter&) = delete;

    std::vector<std::pair<int, int>> Compute(const Root::CString& text, std::vector<bool>& matched, float limit);

private:
    struct Word
    {
        std::u32string_view decoded;  // in m_queryText
        float limit;                  // of its length, before the caller's
        float* startRows;             // its two rows in m_startRows
        // Made by the first walk: a word only compared needs none.
        std::optional<EditCost::Alignment> start;
    };

    // The scratch of a text holds a label of this many code points without growing.
    static constexpr size_t kUsualLabelSize = 64;

    void DecodeQuery();
    // The text's trie form into m_text; whether it holds only plain characters (no trie character can match two).
    bool DecodeText(const Root::CString& text);

    // The decoded words and a usual label's scratch, in a buffer of the highlighter's own.
    static constexpr size_t kScratchBytes = 2048;

    const std::vector<Root::CString>& m_tokens;
    std::array<std::byte, kScratchBytes> m_buffer;
    std::pmr::monotonic_buffer_resource m_scratch{m_buffer.data(), m_buffer.size()};
    std::pmr::u32string m_queryText{&m_scratch};
    std::pmr::vector<float> m_startRows{&m_scratch};
    std::pmr::vector<Word> m_words{&m_scratch};
    // Made with the words, in the scratch.
    std::optional<EditCost::RowRing> m_rows;
    // Scratch of one text, kept for the next: a result's labels are highlighted one after another. The text is
    // decoded once for all the query words; its words are (start, length) in code points.
    std::pmr::u32string m_text{&m_scratch};
    std::pmr::vector<std::pair<size_t, size_t>> m_textWords{&m_scratch};
    std::pmr::vector<std::pair<int, int>> m_found{&m_scratch};
};
// Whether every query word matches some word within its limit; sum adds the best costs, high keeps the largest
// sum reached.
bool ComputeFuzzyMatch(const std::vector<Root::CString>& words, const std::vector<Root::CString>& queryTokens,
                       float& high, float& sum, bool lastMayBePrefix, float limit);
// A symmetric match cost of two texts per code point; the largest float when they do not match, 0 for two texts
// without words.
float ComputeFuzzyMatch(const Root::CString& a, const Root::CString& b, float limit);
}  // namespace Search::StringUtils
