/*
 * Follows the references an index entry stores, to its name and to its parent entries, through the
 * caches the caller passes in. A parent field is either a plain entry index or an offset to a list
 * of indexes: getParent settles for the first parent, while getParents branches on the field and
 * collects them all. Nothing that is read is kept in the entry itself.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieDataCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/INameCache.h"

#include <algorithm>
#include <type_traits>

namespace Search
{
Root::CString CTrieSearchData::getName(INameCache& names, uint8_t language) const
{
    const uint32_t reference = getMultilangOffset();
    if (reference == kNone)
        return {};
    return names.getName(names.getMultilangNameOffset(reference, language));
}

std::shared_ptr<CTrieSearchData> CTrieSearchData::getParent(const CTrieDataCache& cache,
                                                            SearchData::Type parentType) const
{
    const uint32_t index = cache.getMultiparentIdx(getParentIndex(parentType), 0);
    return cache.getSearchType(parentType, index);
}

template <class Parent>
bool CTrieSearchData::getParents(const CTrieDataCache& cache, SearchData::Type parentType,
                                 std::vector<std::shared_ptr<Parent>>& parents,
                                 const std::shared_ptr<CTrieSearchData>& known) const
{
    const bool knownType = known && known->getType() == parentType;
    const auto add = [&](uint32_t index)
    {
        // Type and index must both match, as an index counts only within its type: street 12 and
        // city 12 are different entries.
        std::shared_ptr<CTrieSearchData> read =
            knownType && known->m_index == index ? known : cache.getSearchType(parentType, index);
        std::shared_ptr<Parent> parent;
        if constexpr (std::is_same_v<Parent, CTrieSearchData>)
            parent = std::move(read);
        else
            parent = EntryOfType<Parent>(std::move(read));
        if (!parent)
        {
            // This also drops what parents held before the call, so a false answer never comes
            // with a partial list.
            parents.clear();
            return false;
        }
        parents.push_back(std::move(parent));
        return true;
    };
    // A single parent, as most entries have, is read without a list of indexes.
    const uint32_t word = getParentIndex(parentType);
    if (!IsMultiparentOffset(word))
        return add(word);
    std::vector<uint32_t> indexes;
    if (!cache.getMultiparents(word, indexes, parentType))
        return true;
    // Stops at the first index whose entry cannot be read; the ones after it are not tried.
    return std::all_of(indexes.begin(), indexes.end(), add);
}

// The template's body is visible only here, so a further Parent type needs its own instantiation
// or its callers will not link.
template bool CTrieSearchData::getParents(const CTrieDataCache&, SearchData::Type,
                                          std::vector<std::shared_ptr<CTrieSearchData>>&,
                                          const std::shared_ptr<CTrieSearchData>&) const;
template bool CTrieSearchData::getParents(const CTrieDataCache&, SearchData::Type,
                                          std::vector<std::shared_ptr<CSearchCity>>&,
                                          const std::shared_ptr<CTrieSearchData>&) const;
}  // namespace Search
