/*
 * Pins the predefined POI category and group ids to fixed numbers, and the order of the category
 * list to the table of POI types. An id carries only a type and an index, so its meaning rests on
 * that order: inserting or moving a name on one side alone would make later ids name other
 * categories. The first test checks samples from both ends of the numbering, the second the whole
 * list.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Search/Source/Search/Geocoder/CSearchResult.h"

#include "MapReader/Source/PoiTypes.h"
#include "Root/Source/Base/CEnumInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Type = Search::SearchData;
using Search::CDetailPoiCategory;
using Search::CDetailPoiCategoryGroup;

TEST(PredefinedPoiIdsTest, EachIdNamesItsEntryOfNoMapInParticular)
{
    struct Case
    {
        const char* name;
        // A reference, so each row looks at the predefined id object itself; the ids must outlive
        // the table.
        const std::shared_ptr<Search::COfflineSearchResultId>& id;
        uint32_t type;
        uint32_t entryIndex;
    };
    const Case cases[] = {
        {"ALL_GROUPS", CDetailPoiCategoryGroup::ALL_GROUPS, Type::PoiCategoryGroup, 0xFFFFFFFF},
        {"FOOD_AND_DRINK", CDetailPoiCategoryGroup::FOOD_AND_DRINK, Type::PoiCategoryGroup, 0},
        {"BANKATM", CDetailPoiCategoryGroup::BANKATM, Type::PoiCategoryGroup, 13},
        {"ALL_CATEGORIES", CDetailPoiCategory::ALL_CATEGORIES, Type::PoiCategory, 0xFFFFFFFF},
        {"RENT_A_CAR_FACILITY", CDetailPoiCategory::RENT_A_CAR_FACILITY, Type::PoiCategory, 0},
        {"PETROL_STATION", CDetailPoiCategory::PETROL_STATION, Type::PoiCategory, 151},
        {"RESTAURANT", CDetailPoiCategory::RESTAURANT, Type::PoiCategory, 153},
        {"CHEVROLET_CAR_REPAIR", CDetailPoiCategory::CHEVROLET_CAR_REPAIR, Type::PoiCategory, 179},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.id);
        EXPECT_EQ(c.id->m_type, c.type);
        EXPECT_EQ(c.id->m_entryIndex, c.entryIndex);
        // An empty map code ties the id to no map, and the parent fields below are likewise unset.
        EXPECT_EQ(c.id->m_iso.GetText()[0], '\0');
        EXPECT_EQ(c.id->m_parentType, 0u);
        EXPECT_EQ(c.id->m_parentIndex, 0xFFFFFFFF);
    }
}

// Category k is the k-th named POI type: the order in which the builder writes every map's category entries.
TEST(PredefinedPoiIdsTest, TheCategoriesFollowTheNamedPoiTypesInOrder)
{
// Turns each name of the list into a string literal with a comma after it; the comma left after
// the last one is allowed in a braced list.
#define MORVA_NAME_OF(name) #name,
    const std::vector<std::string> categories = {MORVA_PREDEFINED_POI_CATEGORIES(MORVA_NAME_OF)};
#undef MORVA_NAME_OF
    std::vector<std::string> types;
    for (const MapReader::SPoiTypeGroup& type : MapReader::PoiGroupTable())
    {
        std::string name =
            Root::CEnumRegistration<MapReader::EPoiType>::m_enumInfo.GetEnumConst(static_cast<int64_t>(type.m_eType));
        // Cuts the qualifiers, leaving what follows the last "::". This relies on the name being
        // qualified: with no "::" found, npos + 2 wraps to 1 and the first letter would go.
        name.erase(0, name.rfind("::") + 2);
        // The parameter is unsigned char because toupper is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        types.push_back(name);
    }
    EXPECT_EQ(categories, types);
}
}  // namespace
