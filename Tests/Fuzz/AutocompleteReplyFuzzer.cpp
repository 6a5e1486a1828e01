// Feeds arbitrary text to the reader of the online search service's autocomplete replies: it never throws, and
// every result it keeps has a valid position, a kind of the nine, and a name and a language that are not empty.
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/AutocompleteReply.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace
{
bool AnyText(const std::array<Root::CString, Search::CMapSearchResult::kLabels>& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const Root::CString& text) { return !text.IsEmpty(); });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Search::CGeocoderSearchResult answer =
        Online::ReadAutocompleteBody(Root::CString(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (answer.m_state != Search::Success && !answer.m_results.empty())
        std::abort();
    for (const auto& result : answer.m_results)
    {
        const auto& map = dynamic_cast<const Search::CMapSearchResult&>(*result);
        const auto* id = dynamic_cast<const Search::COnlineSearchResultId*>(map.m_id.get());
        if (!map.m_position.IsValid() || id == nullptr || id->m_type >= Search::SearchData::kTypeCount ||
            !AnyText(map.m_names) || !AnyText(map.m_nameLanguages))
            std::abort();
    }
    return 0;
}
