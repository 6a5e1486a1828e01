/*
 * Counts how many words of a result's matched name the request left untyped, for AppendToResults
 * to lower the result's rank by. The words of the name variant that was hit are counted, through
 * the map's shared counts, and the request words in the hit's mask are taken off. An address point
 * is measured by the street in its attributes, so these must hold its parents' hits before the
 * call.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/NameCoverage.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <memory>

#include <utf8.h>

namespace Search
{
namespace
{
// The words of a name at the search's delimiters, counted on its bytes: every hit of a result is counted.
uint32_t WordCount(const Root::CString& name)
{
    const char* next = name.GetBuffer();
    const char* const end = next + name.GetBufferSize();
    uint32_t words = 0;
    bool inWord = false;
    while (next < end)
    {
        const auto byte = static_cast<unsigned char>(*next);
        const std::ptrdiff_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // A character cut off at the end of the name ends the count instead of being read past the
        // buffer.
        if (end - next < length)
            break;
        const char32_t c = length == 1 ? char32_t(byte) : utf8::unchecked::next(next);
        // The decoder has already moved past a longer character; a single byte is stepped over
        // here.
        next += length == 1 ? 1 : 0;
        const bool delimiter = StringUtils::IsDelimiter(c);
        words += !delimiter && !inWord ? 1 : 0;
        inWord = !delimiter;
    }
    return words;
}

// The words of the hit's name variant left over by the request words that reached it.
uint32_t Untyped(CFullTextSearch& search, const CTrieSearchData& entry, const CExtendedTokenAttributes& hit)
{
    // Without a known variant or a covering word there is nothing to compare, and the name is not
    // read.
    if (hit.m_nameVariant == 0xFF || hit.m_wordMask == 0)
        return 0;
    const uint32_t words =
        search.nameWordCounts().Get(entry.getType(), entry.m_index, hit.m_nameVariant,
                                    [&] { return WordCount(entry.getName(search.nameCache(), hit.m_nameVariant)); });
    const auto typed = static_cast<uint32_t>(std::popcount(hit.m_wordMask));
    // "Rua Camila Martins Vieira" reached by two words gives 4 - 2 = 2. More request words than
    // name words give 0, where the unsigned difference would wrap.
    return words > typed ? words - typed : 0;
}
}  // namespace

uint8_t UntypedWords(CFullTextSearch& search, SearchData::Type type, const CTrieSearchData& entry,
                     const std::vector<CExtendedTokenAttributes>& attributes)
{
    uint32_t untyped = 0;
    if (type == SearchData::AddressPoint)
    {
        const CExtendedTokenAttributes& street = attributes.at(SearchData::Street);
        // An address point without a street hit, or whose street entry can't be had, counts as
        // fully typed.
        if (const std::shared_ptr<CTrieSearchData> named =
                street.m_tokenIndex != kNone ? search.dataCache().getSearchType(SearchData::Street, street.m_target)
                                             : nullptr)
            untyped = Untyped(search, *named, street);
    }
    else
    {
        untyped = Untyped(search, entry, attributes.at(type));
    }
    return static_cast<uint8_t>(std::min<uint32_t>(untyped, std::numeric_limits<uint8_t>::max()));
}
}  // namespace Search
