#include "Search/Source/Search/Geocoder/FullTextSearch/Map/NameCoverage.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>

namespace Search
{
namespace
{
// The words of the hit's name variant left over by the request words that reached it.
uint32_t Untyped(CFullTextSearch& search, const CTrieSearchData& entry, const CExtendedTokenAttributes& hit)
{
    if (hit.m_nameVariant == 0xFF || hit.m_wordMask == 0)
        return 0;
    const Root::CString name = entry.getName(search.nameCache(), hit.m_nameVariant);
    std::vector<StringUtils::TokenPosition> words;
    StringUtils::getTokensPos(name, words, StringUtils::TOKEN_DELIMITERS_CSTRING);
    const auto typed = static_cast<size_t>(std::popcount(hit.m_wordMask));
    return words.size() > typed ? static_cast<uint32_t>(words.size() - typed) : 0;
}
}  // namespace

uint8_t UntypedWords(CFullTextSearch& search, SearchData::Type type, const CTrieSearchData& entry,
                     const std::vector<CExtendedTokenAttributes>& attributes)
{
    uint32_t untyped = 0;
    if (type == SearchData::AddressPoint)
    {
        const CExtendedTokenAttributes& street = attributes.at(SearchData::Street);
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
