/*
 * Builds the shared ids that stand for the predefined POI groups and categories, one for each name
 * in the lists of PredefinedPoiIds.h. Each list is expanded twice here, first into enumerators and
 * then into id definitions, so the entry index of an id is the place of its name in the list.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Search/Source/Search/Geocoder/CSearchResult.h"

namespace Search
{
namespace
{
// The first name gets 0, the second 1 and so on. Inserting or reordering names therefore changes
// which index entry the ids after that place ask for.
#define MORVA_PREDEFINED_POI_INDEX(name) name,
enum class EGroupIndex : uint32_t
{
    MORVA_PREDEFINED_POI_CATEGORY_GROUPS(MORVA_PREDEFINED_POI_INDEX)
};
enum class ECategoryIndex : uint32_t
{
    MORVA_PREDEFINED_POI_CATEGORIES(MORVA_PREDEFINED_POI_INDEX)
};
#undef MORVA_PREDEFINED_POI_INDEX

constexpr uint32_t kEveryEntry = 0xFFFFFFFF;

// No map: the detail dispatch merges it over the maps of the request's area.
std::shared_ptr<COfflineSearchResultId> PredefinedId(SearchData::Type type, uint32_t entryIndex)
{
    auto id = std::make_shared<COfflineSearchResultId>();
    id->m_type = type;
    id->m_entryIndex = entryIndex;
    return id;
}
}  // namespace

// The ids are created during static initialisation, so a static initialiser in another source file
// may still find them null.
const std::shared_ptr<COfflineSearchResultId> CDetailPoiCategoryGroup::ALL_GROUPS =
    PredefinedId(SearchData::PoiCategoryGroup, kEveryEntry);
const std::shared_ptr<COfflineSearchResultId> CDetailPoiCategory::ALL_CATEGORIES =
    PredefinedId(SearchData::PoiCategory, kEveryEntry);

#define MORVA_PREDEFINED_POI_GROUP(name)                                                                               \
    const std::shared_ptr<COfflineSearchResultId> CDetailPoiCategoryGroup::name =                                      \
        PredefinedId(SearchData::PoiCategoryGroup, static_cast<uint32_t>(EGroupIndex::name));
MORVA_PREDEFINED_POI_CATEGORY_GROUPS(MORVA_PREDEFINED_POI_GROUP)
#undef MORVA_PREDEFINED_POI_GROUP

#define MORVA_PREDEFINED_POI_CATEGORY(name)                                                                            \
    const std::shared_ptr<COfflineSearchResultId> CDetailPoiCategory::name =                                           \
        PredefinedId(SearchData::PoiCategory, static_cast<uint32_t>(ECategoryIndex::name));
MORVA_PREDEFINED_POI_CATEGORIES(MORVA_PREDEFINED_POI_CATEGORY)
#undef MORVA_PREDEFINED_POI_CATEGORY
}  // namespace Search
