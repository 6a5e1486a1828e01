#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/HouseNumberDistance.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

namespace Search
{
namespace
{
constexpr size_t kMaxTokens = 8;
constexpr std::array<uint64_t, kMaxTokens> kTokenCostMultiplier = {1000000, 10000, 100, 10, 1, 1, 1, 1};
constexpr std::array<uint64_t, kMaxTokens> kTokenMaxDistance = {99, 99, 99, 99, 99, 99, 99, 99};
constexpr float kMaxWordCost = 1.7f;  // the fuzzy lookup's limit of one word
// A name token left out after the first paired one ("32a" for the typed "32"): less than any difference of a
// paired token, so the exact number comes first and its lettered siblings next, but not an exact match.
constexpr uint64_t kLeftOutNameToken = 1;

bool IsWord(const AddressToken& token)
{
    return token.first < 0;
}

// The cost of the query word against the whole name word, scaled to the cap: 49 at the word limit.
uint64_t WordDistance(const Root::CString& query, const Root::CString& name, uint64_t cap)
{
    unsigned long length = 0;
    const float cost = EditCost::GetPrefixCost(query.begin(), query.end(), name.begin(), name.end(), /*exact=*/true,
                                               length, kMaxWordCost);
    return static_cast<uint64_t>(cost * static_cast<float>(cap) * 0.5f / kMaxWordCost);
}

uint64_t Add(uint64_t a, uint64_t b)
{
    return a > kUnalignedDistance - b ? kUnalignedDistance : a + b;
}

// The code points of ASCII text, as most house numbers are: its bytes, read without decoding.
class AsciiIterator
{
public:
    explicit AsciiIterator(const char* at) : m_at(at) {}

    char32_t operator*() const { return static_cast<unsigned char>(*m_at); }
    AsciiIterator& operator++()
    {
        ++m_at;
        return *this;
    }
    bool operator==(const AsciiIterator& other) const { return m_at == other.m_at; }
    const char* Position() const { return m_at; }

private:
    const char* m_at;
};

bool IsAscii(const Root::CString& text)
{
    const char* bytes = text.GetBuffer();
    return std::all_of(bytes, bytes + text.GetBufferSize(),
                       [](char c) { return static_cast<unsigned char>(c) - 1u < 0x7Fu; });
}

Root::CString UpperWord(Root::Utf8Iterator begin, Root::Utf8Iterator end)
{
    Root::CString word(begin, end);
    word.MakeUpper();
    return word;
}

Root::CString UpperWord(AsciiIterator begin, AsciiIterator end)
{
    std::string word(begin.Position(), end.Position());
    for (char& c : word)
        c = static_cast<char>(StringUtils::UpperAscii(static_cast<unsigned char>(c)));
    return Root::CString(std::move(word));
}

template <class Iterator, class Take> void ForEachAddressToken(Iterator at, Iterator end, Take take)
{
    while (at != end)
    {
        if (StringUtils::IsDelimiter(*at))
        {
            ++at;
            continue;
        }
        Iterator next = at;
        const unsigned int number = StringUtils::getNumber(at, end, next);
        if (next != at)
        {
            if (!take(AddressToken(static_cast<int32_t>(std::min<unsigned int>(number, INT32_MAX)), Root::CString())))
                return;
            at = next;
            continue;
        }
        while (next != end && !StringUtils::IsAsciiDigit(*next) && !StringUtils::IsDelimiter(*next))
            ++next;
        if (!take(AddressToken(-1, UpperWord(at, next))))
            return;
        at = next;
    }
}

// Hands each token of the text in order to take(AddressToken&&), until take returns false.
template <class Take> void ForEachAddressToken(const Root::CString& text, Take take)
{
    if (!IsAscii(text))
        return ForEachAddressToken(text.begin(), text.end(), take);
    const char* bytes = text.GetBuffer();
    ForEachAddressToken(AsciiIterator(bytes), AsciiIterator(bytes + text.GetBufferSize()), take);
}

uint64_t FirstTokenDistance(uint64_t distance)
{
    return std::min(distance, kTokenMaxDistance[0]) * kTokenCostMultiplier[0];
}

// The distance of a name of digits alone from one typed number, as most stored house numbers and typed ones are:
// the table below for one token each, without tokens; none for any other name or words.
std::optional<uint64_t> NumberDistance(const Root::CString& name, const std::vector<AddressToken>& wordTokens)
{
    if (wordTokens.size() != 1 || IsWord(wordTokens.front()) || name.IsEmpty())
        return std::nullopt;
    const char* bytes = name.GetBuffer();
    const AsciiIterator end(bytes + name.GetBufferSize());
    AsciiIterator next(bytes);
    const unsigned int number = StringUtils::getNumber(AsciiIterator(bytes), end, next);
    if (!(next == end))
        return std::nullopt;
    const auto value = static_cast<int32_t>(std::min<unsigned int>(number, INT32_MAX));
    return FirstTokenDistance(static_cast<uint64_t>(std::llabs(int64_t(wordTokens.front().first) - value)));
}
}  // namespace

void tokenizeAddress(const Root::CString& text, std::vector<AddressToken>& tokens)
{
    ForEachAddressToken(text,
                        [&tokens](AddressToken&& token)
                        {
                            tokens.push_back(std::move(token));
                            return true;
                        });
}

std::vector<AddressToken> tokenizeWords(const std::vector<Root::CString>& words)
{
    std::vector<AddressToken> tokens;
    for (const Root::CString& word : words)
        tokenizeAddress(word, tokens);
    return tokens;
}

uint64_t ComputeNameDistance(const Root::CString& name, const std::vector<Root::CString>& words)
{
    return ComputeNameDistance(name, tokenizeWords(words));
}

uint64_t ComputeNameDistance(const Root::CString& name, const std::vector<AddressToken>& wordTokens)
{
    if (const std::optional<uint64_t> distance = NumberDistance(name, wordTokens))
        return *distance;
    // The name's first kMaxTokens tokens, on the stack as the rows below.
    std::array<AddressToken, kMaxTokens> nameTokens;
    size_t nameCount = 0;
    ForEachAddressToken(name,
                        [&nameTokens, &nameCount](AddressToken&& token)
                        {
                            nameTokens[nameCount++] = std::move(token);
                            return nameCount < kMaxTokens;
                        });
    const size_t queryCount = std::min(wordTokens.size(), kMaxTokens);

    // Two rows of at most kMaxTokens + 1 distances, on the stack: a detail computes one table per stored text.
    std::array<std::array<uint64_t, kMaxTokens + 1>, 2> rows{};
    uint64_t* previous = rows[0].data();
    uint64_t* row = rows[1].data();
    for (size_t i = 0; i < queryCount; ++i)
    {
        const AddressToken& q = wordTokens[i];
        const uint64_t weight = kTokenCostMultiplier[i];
        const uint64_t cap = kTokenMaxDistance[i];
        row[0] = kUnalignedDistance;
        for (size_t j = 0; j < nameCount; ++j)
        {
            const AddressToken& a = nameTokens[j];
            row[j + 1] = Add(row[j], kLeftOutNameToken);
            uint64_t distance = 0;
            bool paired = true;
            if (IsWord(q) && q.second.GetBufferSize() == 1 && !IsWord(a))
            {
                // A one-letter query word may stay unpaired after a number.
                if (previous[j + 1] != kUnalignedDistance)
                    row[j + 1] = std::min(row[j + 1], Add(previous[j + 1], cap * weight));
                paired = false;
            }
            else if (!IsWord(q) && !IsWord(a))
                distance = static_cast<uint64_t>(std::llabs(int64_t(q.first) - a.first));
            else if (IsWord(q) && IsWord(a) && q.second.GetBufferSize() == 1 && a.second.GetBufferSize() == 1)
                distance = static_cast<uint64_t>(std::llabs(int64_t(q.second.GetBuffer()[0]) - a.second.GetBuffer()[0]));
            else if (IsWord(q) && IsWord(a))
                distance = WordDistance(q.second, a.second, cap);
            else
                paired = false;
            if (paired && previous[j] != kUnalignedDistance)
                row[j + 1] = std::min(row[j + 1], Add(previous[j], std::min(distance, cap) * weight));
        }
        std::swap(previous, row);
    }
    return previous[nameCount];
}
}  // namespace Search
