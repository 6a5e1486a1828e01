/*
 * Checks the names that the service's URLs use for POI categories and groups, looked up from an
 * id's kind and number. Id builds such an id by hand so that numbers at and beyond the ends of
 * both tables can be tried. What has no name gives an empty string.
 */
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/PoiCategoryNames.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
std::shared_ptr<Search::COfflineSearchResultId> Id(uint32_t type, int32_t number)
{
    auto id = std::make_shared<Search::COfflineSearchResultId>();
    id->m_type = type;
    // The number is stored unsigned, so -1, which asks for all, becomes 4294967295 and must still
    // be recognised.
    id->m_entryIndex = static_cast<uint32_t>(number);
    return id;
}
}  // namespace

TEST(PoiCategoryNamesTest, NamesByKindAndNumber)
{
    struct TCase
    {
        uint32_t type;
        int32_t number;
        const char* name;
    };
    // Kind and number count together: 12 as a group and 151 as a category are both PETROL_STATION.
    // 179 and 13 are the last named numbers; one further gives "". A single POI has no name even
    // with a category's number.
    const TCase cases[] = {
        {Search::SearchData::PoiCategory, -1, "ALL_CATEGORIES"},
        {Search::SearchData::PoiCategory, 0, "RENT_A_CAR_FACILITY"},
        {Search::SearchData::PoiCategory, 51, "ATM"},
        {Search::SearchData::PoiCategory, 60, "BOVAG_GARAGE"},
        {Search::SearchData::PoiCategory, 151, "PETROL_STATION"},
        {Search::SearchData::PoiCategory, 154, "CASH_DISPENSER"},
        {Search::SearchData::PoiCategory, 179, "CHEVROLET_CAR_REPAIR"},
        {Search::SearchData::PoiCategory, 180, ""},
        {Search::SearchData::PoiCategoryGroup, -1, "ALL_GROUPS"},
        {Search::SearchData::PoiCategoryGroup, 0, "FOOD_AND_DRINK"},
        {Search::SearchData::PoiCategoryGroup, 12, "PETROL_STATION"},
        {Search::SearchData::PoiCategoryGroup, 13, "BANKATM"},
        {Search::SearchData::PoiCategoryGroup, 14, ""},
        {Search::SearchData::Poi, 51, ""},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.type) + "/" + std::to_string(test.number));
        EXPECT_EQ(Online::createIdString(Id(test.type, test.number)), test.name);
    }
    EXPECT_EQ(Online::createIdString(Search::CDetailPoiCategory::ATM), "ATM");
    // A null id is allowed and gives the empty name rather than a failure.
    EXPECT_EQ(Online::createIdString(nullptr), "");
}
