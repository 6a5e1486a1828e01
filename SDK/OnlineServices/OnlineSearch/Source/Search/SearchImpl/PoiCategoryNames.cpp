#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/PoiCategoryNames.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PredefinedPoiIds.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <cstdint>
#include <initializer_list>
#include <unordered_map>

namespace Online
{
namespace
{
using NameTable = std::unordered_map<int32_t, Root::CString>;

// The offline search data numbers its groups and categories in the order of the predefined ids, from 0; -1 is the
// id of every group or category.
#define MORVA_POI_NAME(name) #name,
NameTable NumberedFrom(const char* every, std::initializer_list<const char*> names)
{
    NameTable table{{-1, every}};
    int32_t number = 0;
    for (const char* name : names)
        table.emplace(number++, name);
    return table;
}

const NameTable& groupValues()
{
    static const NameTable table = NumberedFrom("ALL_GROUPS", {MORVA_PREDEFINED_POI_CATEGORY_GROUPS(MORVA_POI_NAME)});
    return table;
}

const NameTable& categoryValues()
{
    static const NameTable table = NumberedFrom("ALL_CATEGORIES", {MORVA_PREDEFINED_POI_CATEGORIES(MORVA_POI_NAME)});
    return table;
}
#undef MORVA_POI_NAME

Root::CString Lookup(const NameTable& table, uint32_t entryIndex)
{
    const auto found = table.find(static_cast<int32_t>(entryIndex));
    return found != table.end() ? found->second : Root::CString();
}
}  // namespace

Root::CString createIdString(const std::shared_ptr<Search::COfflineSearchResultId>& id)
{
    if (!id)
        return {};
    switch (id->m_type)
    {
    case Search::SearchData::PoiCategoryGroup:
        return Lookup(groupValues(), id->m_entryIndex);
    case Search::SearchData::PoiCategory:
        return Lookup(categoryValues(), id->m_entryIndex);
    default:
        return {};
    }
}
}  // namespace Online
