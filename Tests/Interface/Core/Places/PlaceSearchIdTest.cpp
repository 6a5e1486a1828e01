// The predefined POI category or group id a places search of the map data asks the geocoder for.
#include "Core/Places/Manager/Internal/PlaceSearchId.h"
#include "Core/Search/SearchResultDetail.h"

#include <gtest/gtest.h>

namespace
{
using namespace Morva::Places;
using Morva::Search::DetailPoiCategory;
using Morva::Search::DetailPoiCategoryGroup;

TEST(PlaceSearchIdTest, TheGroupWinsOverTheCategory)
{
    struct Case
    {
        int group;
        int category;
        std::shared_ptr<Morva::Search::OfflineSearchResultId> id;  // null: no search
    };
    const Case cases[] = {
        {0, 0, DetailPoiCategory::ALL_CATEGORIES},
        {0, 1, DetailPoiCategory::RENT_A_CAR_FACILITY},
        {0, 3, DetailPoiCategory::MUSEUM},
        {0, 154, DetailPoiCategory::RESTAURANT},
        {0, 174, DetailPoiCategory::MEN_S_FASHION},
        {0, 180, DetailPoiCategory::CHEVROLET_CAR_REPAIR},
        {0, 181, nullptr},
        {0, -1, nullptr},
        {1, 0, DetailPoiCategoryGroup::FOOD_AND_DRINK},
        {2, 0, DetailPoiCategoryGroup::ACCOMODATION},
        {3, 52, DetailPoiCategoryGroup::SHOPPING},
        {12, 0, DetailPoiCategoryGroup::PARKING},
        {14, 154, DetailPoiCategoryGroup::BANKATM},
        {15, 0, nullptr},
        {-2, 3, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", category " << c.category);
        PlaceRequest request;
        request.groupFilter = static_cast<EPoiGroup>(c.group);
        request.categoryFilter = static_cast<EPoiCategory>(c.category);
        EXPECT_EQ(PlaceSearchId(request), c.id);
    }
}
}  // namespace
