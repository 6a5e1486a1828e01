// The POI layer's style table built from merged category and group styles: one entry per type value, the
// collection group of each type and the ranks that order types by threshold, then by style priority.
#include "Map/Source/Map/Groups/World/Pois/PoiStyleTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace
{
using MapReader::EPoiType;

Map::CPoiBase Style(float zoomLevelMax, int32_t priority, const char* icon = "museum")
{
    Map::CPoiBase style;
    style.mZoomLevelMax = zoomLevelMax;
    style.mPriority = priority;
    style.mIcon = icon;
    style.mColor = 0x00AA5500u;
    return style;
}

const Map::PoiSettings& Of(const std::vector<Map::PoiSettings>& table, EPoiType type)
{
    return table.at(static_cast<size_t>(type));
}

TEST(PoiStyleTable, OneEntryPerTypeValueStyledWhereTheSkinHasAStyle)
{
    std::vector<Map::PoiSettings> table(300);
    Map::PoiStyleTable(table, {{EPoiType::Museum, Style(14.0f, 5)}});
    ASSERT_EQ(table.size(), Map::kPoiTypeCount);

    const Map::PoiSettings& museum = Of(table, EPoiType::Museum);
    EXPECT_EQ(museum.mType, EPoiType::Museum);
    EXPECT_TRUE(museum.mEnabled);
    EXPECT_FLOAT_EQ(museum.mZoomLevelMax, 14.0f);
    EXPECT_EQ(museum.mIcon, Root::CStringHashKey("museum"));
    EXPECT_EQ(museum.mColor, 0x00AA5500u);
    EXPECT_EQ(museum.mCollectionGroup, Map::ECollectionGroup::Poi);

    // A named type without a style has its type and the unstyled colour, and stays disabled.
    const Map::PoiSettings& bank = Of(table, EPoiType::Bank);
    EXPECT_EQ(bank.mType, EPoiType::Bank);
    EXPECT_EQ(bank.mColor, 0xFF0000FFu);
    EXPECT_FALSE(bank.mEnabled);
    // Unknown and the values without a name never get a type.
    EXPECT_EQ(table[0].mType, EPoiType::Unknown);
    for (size_t unnamed : {27u, 121u, 163u, 199u})
        EXPECT_EQ(table[unnamed].mType, EPoiType::Unknown) << unnamed;
}

TEST(PoiStyleTable, LandmarksGoToTheScreenGroupWhateverTheSkinSays)
{
    const std::set<EPoiType> landmarks = {
        EPoiType::Zoo,    EPoiType::Shopping_Centre, EPoiType::Stadium,        EPoiType::Airport, EPoiType::Bus_Station,
        EPoiType::Beach,  EPoiType::Mountain_Peak,   EPoiType::Amusement_Park, EPoiType::Castle,  EPoiType::Fortress,
        EPoiType::Monument, EPoiType::Railway_Station, EPoiType::Petrol_Station};
    for (size_t value = 1; value < Map::kPoiTypeCount; ++value)
    {
        const auto type = static_cast<EPoiType>(value);
        EXPECT_EQ(Map::PoiCollectionGroup(type),
                  landmarks.count(type) != 0 ? Map::ECollectionGroup::ScreenPoi : Map::ECollectionGroup::Poi)
            << value;
    }
}

TEST(PoiStyleTable, RanksByThresholdThenByStylePriority)
{
    const float next100 = std::nextafter(100.0f, 200.0f);
    std::vector<Map::PoiSettings> table;
    Map::PoiStyleTable(table, {{EPoiType::Museum, Style(15.0f, 1)},
                               {EPoiType::Theatre, Style(14.0f, 9)},
                               {EPoiType::Cinema, Style(15.0f, 0)},
                               {EPoiType::Casino, Style(next100, 1)},   // counts as 100: the priority decides
                               {EPoiType::Winery, Style(100.0f, 2)}});
    std::set<int32_t> ranks;
    for (const Map::PoiSettings& entry : table)
        ranks.insert(entry.mPriority);
    EXPECT_EQ(ranks.size(), Map::kPoiTypeCount);
    EXPECT_EQ(*ranks.rbegin(), 229);

    EXPECT_LT(Of(table, EPoiType::Theatre).mPriority, Of(table, EPoiType::Cinema).mPriority);
    EXPECT_LT(Of(table, EPoiType::Cinema).mPriority, Of(table, EPoiType::Museum).mPriority);
    EXPECT_LT(Of(table, EPoiType::Museum).mPriority, Of(table, EPoiType::Casino).mPriority);
    EXPECT_LT(Of(table, EPoiType::Casino).mPriority, Of(table, EPoiType::Winery).mPriority);
    // The unstyled entries hold threshold 0 and so rank first.
    EXPECT_LT(Of(table, EPoiType::Bank).mPriority, Of(table, EPoiType::Theatre).mPriority);
}

TEST(PoiStyleTable, AChainOfNearThresholdsRanksFromItsLowestValue)
{
    // 100 and one step above count as one, and one step and two steps above too, but 100 and two steps above do
    // not: the lowest of the chain leads, so the order stays transitive.
    const float one = std::nextafter(100.0f, 200.0f);
    const float two = std::nextafter(one, 200.0f);
    ASSERT_TRUE(Map::SamePoiZoomLevel(100.0f, one));
    ASSERT_TRUE(Map::SamePoiZoomLevel(one, two));
    ASSERT_FALSE(Map::SamePoiZoomLevel(100.0f, two));

    std::vector<Map::PoiSettings> table;
    Map::PoiStyleTable(table, {{EPoiType::Museum, Style(100.0f, 3)},
                               {EPoiType::Theatre, Style(one, 1)},
                               {EPoiType::Cinema, Style(two, 0)}});
    EXPECT_LT(Of(table, EPoiType::Theatre).mPriority, Of(table, EPoiType::Museum).mPriority);
    EXPECT_LT(Of(table, EPoiType::Museum).mPriority, Of(table, EPoiType::Cinema).mPriority);
}
}  // namespace
