/*
 * Turns the group or category filter of a place request into the predefined id that the geocoder
 * is asked for. A non-zero group decides alone; the category counts only when the group is 0, and
 * when both are 0 the search covers all categories. A number outside the lists gives null, which
 * makes the manager refuse the search.
 */
#include "Core/Places/Manager/Internal/PlaceSearchId.h"

#include "Core/Search/SearchResultDetail.h"

#include <array>
#include <cstdint>

namespace Morva::Places
{
namespace
{
#define MORVA_LIST_DETAIL_GROUP(name) Search::DetailPoiCategoryGroup::name,
#define MORVA_LIST_DETAIL_CATEGORY(name) Search::DetailPoiCategory::name,

// By group and category number, minus one: the predefined ids are listed in the order of the numbers.
const std::array<Search::DetailPoiCategoryGroup::IdPtr, 14>& GroupIds()
{
    static const std::array<Search::DetailPoiCategoryGroup::IdPtr, 14> ids{
        MORVA_DETAIL_POI_GROUPS(MORVA_LIST_DETAIL_GROUP)};
    return ids;
}

const std::array<Search::DetailPoiCategory::IdPtr, 180>& CategoryIds()
{
    static const std::array<Search::DetailPoiCategory::IdPtr, 180> ids{
        MORVA_DETAIL_POI_CATEGORIES(MORVA_LIST_DETAIL_CATEGORY)};
    return ids;
}

#undef MORVA_LIST_DETAIL_GROUP
#undef MORVA_LIST_DETAIL_CATEGORY
}  // namespace

std::shared_ptr<Search::SearchResultId> PlaceSearchId(const PlaceRequest& request)
{
    const auto group = static_cast<int32_t>(request.groupFilter);
    // Group 14 gives index 13, the last entry; 15 or a negative number gives null. The sign is
    // tested before the cast to size_t, which would turn -1 into a huge value.
    if (group != 0)
        return group > 0 && static_cast<size_t>(group) <= GroupIds().size() ? GroupIds()[size_t(group) - 1] : nullptr;
    const auto category = static_cast<int32_t>(request.categoryFilter);
    if (category == 0)
        return Search::DetailPoiCategory::ALL_CATEGORIES;
    return category > 0 && static_cast<size_t>(category) <= CategoryIds().size() ? CategoryIds()[size_t(category) - 1]
                                                                                 : nullptr;
}
}  // namespace Morva::Places
