// The predefined ids of the POI categories and groups.
#include "Core/Search/SearchResultDetail.h"

#include <gtest/gtest.h>

namespace
{
using namespace Morva::Search;
using Morva::Places::EPoiCategory;
using Morva::Places::EPoiGroup;

TEST(SearchResultDetailTest, TheAllIdsNameEveryCategoryOrGroupOfNoMap)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<OfflineSearchResultId> id;
        MapSearchResultType type;
    };
    // Both ids are shared objects reached through the public classes, and they differ in type
    // alone, so one table can hold them to the same expectations.
    const Case cases[] = {{"categories", DetailPoiCategory::ALL_CATEGORIES, MapSearchResultType::PoiCategory},
                          {"groups", DetailPoiCategoryGroup::ALL_GROUPS, MapSearchResultType::PoiCategoryGroup}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.id);
        EXPECT_EQ(c.id->type, c.type);
        // All ones cannot be mistaken for a single entry, since those are numbered upwards from 0
        // as the public value minus one.
        EXPECT_EQ(c.id->offset, 0xFFFFFFFFu);
        EXPECT_EQ(c.id->parentOffset, 0xFFFFFFFFu);
        EXPECT_EQ(c.id->parentType, 0u);
        EXPECT_TRUE(c.id->countryIso.empty());
        EXPECT_TRUE(c.id->mapIso.empty());
        EXPECT_TRUE(c.id->matchedWords.empty());
    }
}

// Each id's number is its public category or group minus one.
TEST(SearchResultDetailTest, TheIdsAreNumberedAsTheirCategoriesAndGroups)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<OfflineSearchResultId> id;
        // The value is kept as an int so that categories and groups, which are two different
        // enums, fit in one table.
        int value;
    };
    const Case cases[] = {
        {"first category", DetailPoiCategory::RENT_A_CAR_FACILITY, int(EPoiCategory::Rent_a_Car_Facility)},
        {"after the first gap", DetailPoiCategory::CAMPING_GROUND, int(EPoiCategory::Camping_Ground)},
        {"petrol station", DetailPoiCategory::PETROL_STATION, int(EPoiCategory::Petrol_Station)},
        {"men's fashion", DetailPoiCategory::MEN_S_FASHION, int(EPoiCategory::Men_s_Fashion)},
        {"last category", DetailPoiCategory::CHEVROLET_CAR_REPAIR, int(EPoiCategory::Chevrolet_Car_Repair)},
        {"first group", DetailPoiCategoryGroup::FOOD_AND_DRINK, int(EPoiGroup::Food_and_Drink)},
        {"parking", DetailPoiCategoryGroup::PARKING, int(EPoiGroup::Parking)},
        {"last group", DetailPoiCategoryGroup::BANKATM, int(EPoiGroup::BankATM)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id->offset, uint32_t(c.value - 1));
        EXPECT_EQ(c.id->parentOffset, 0xFFFFFFFFu);
    }
    // The loop only ties the ids to the enums, and would still pass if both were renumbered
    // together. These two lines fix the numbers themselves: the last category has the public value
    // 180 and the last group 14.
    EXPECT_EQ(DetailPoiCategory::CHEVROLET_CAR_REPAIR->offset, 179u);
    EXPECT_EQ(DetailPoiCategoryGroup::BANKATM->offset, 13u);
    // equals goes by the fields of the id, so one built from type and number matches the
    // predefined one.
    EXPECT_TRUE(DetailPoiCategory::MUSEUM->equals(makeDetailId(MapSearchResultType::PoiCategory, 2).get()));
    EXPECT_FALSE(DetailPoiCategory::MUSEUM->equals(DetailPoiCategory::THEATRE.get()));
    // Category 2 and group 2 differ in their type alone.
    EXPECT_FALSE(DetailPoiCategory::MUSEUM->equals(DetailPoiCategoryGroup::SHOPPING.get()));
}
}  // namespace
