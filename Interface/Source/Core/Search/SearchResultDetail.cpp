#include "Core/Search/SearchResultDetail.h"

namespace Morva::Search
{
namespace
{
constexpr uint32_t kAll = 0xFFFFFFFFu;
constexpr uint32_t kNoParent = 0xFFFFFFFFu;

// The number of each predefined id: its place in the list.
enum GroupNumber : uint32_t
{
#define MORVA_GROUP_NUMBER(name) Group_##name,
    MORVA_DETAIL_POI_GROUPS(MORVA_GROUP_NUMBER)
#undef MORVA_GROUP_NUMBER
};

enum CategoryNumber : uint32_t
{
#define MORVA_CATEGORY_NUMBER(name) Category_##name,
    MORVA_DETAIL_POI_CATEGORIES(MORVA_CATEGORY_NUMBER)
#undef MORVA_CATEGORY_NUMBER
};
}  // namespace

std::shared_ptr<OfflineSearchResultId> makeDetailId(MapSearchResultType type, uint32_t number)
{
    auto id = std::make_shared<OfflineSearchResultId>();
    id->type = type;
    id->offset = number;
    id->parentOffset = kNoParent;
    return id;
}

const DetailPoiCategoryGroup::IdPtr DetailPoiCategoryGroup::ALL_GROUPS =
    makeDetailId(MapSearchResultType::PoiCategoryGroup, kAll);
#define MORVA_DEFINE_GROUP_ID(name)                                                                                    \
    const DetailPoiCategoryGroup::IdPtr DetailPoiCategoryGroup::name =                                                 \
        makeDetailId(MapSearchResultType::PoiCategoryGroup, Group_##name);
MORVA_DETAIL_POI_GROUPS(MORVA_DEFINE_GROUP_ID)
#undef MORVA_DEFINE_GROUP_ID

const DetailPoiCategory::IdPtr DetailPoiCategory::ALL_CATEGORIES = makeDetailId(MapSearchResultType::PoiCategory, kAll);
#define MORVA_DEFINE_CATEGORY_ID(name)                                                                                 \
    const DetailPoiCategory::IdPtr DetailPoiCategory::name =                                                           \
        makeDetailId(MapSearchResultType::PoiCategory, Category_##name);
MORVA_DETAIL_POI_CATEGORIES(MORVA_DEFINE_CATEGORY_ID)
#undef MORVA_DEFINE_CATEGORY_ID
}  // namespace Morva::Search
