// The zoom rules of the POI layer: the types a zoom level shows, the data level it reads and how far around the
// camera each type shows.
#include "Map/Source/Map/Groups/World/Pois/PoiVisibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using MapReader::EPoiType;

constexpr float kVisible = 500.0f;
constexpr float kMaxVisible = 3000.0f;

std::vector<Map::PoiSettings> Styled(std::initializer_list<Map::PoiSettings> entries)
{
    std::vector<Map::PoiSettings> table(Map::kPoiTypeCount);
    for (const Map::PoiSettings& entry : entries)
        table[static_cast<size_t>(entry.mType)] = entry;
    return table;
}

Map::PoiSettings Entry(EPoiType type, float zoomLevelMax, bool enabled = true)
{
    Map::PoiSettings entry;
    entry.mType = type;
    entry.mZoomLevelMax = zoomLevelMax;
    entry.mEnabled = enabled;
    return entry;
}

TEST(PoiVisibility, ShowsStyledEnabledTypesStrictlyAboveTheirThresholdInValueOrder)
{
    auto table = Styled({Entry(EPoiType::Restaurant, 15.0f), Entry(EPoiType::Museum, 14.0f),
                         Entry(EPoiType::Pharmacy, 16.0f), Entry(EPoiType::Bank, 10.0f, false)});
    // A styled entry left at Unknown (no category in the skin) never shows, whatever its threshold.
    table[static_cast<size_t>(EPoiType::Cinema)].mEnabled = true;

    EXPECT_EQ(Map::VisiblePoiTypes(table, 14.0f), std::vector<EPoiType>{});
    EXPECT_EQ(Map::VisiblePoiTypes(table, 15.0f), std::vector<EPoiType>{EPoiType::Museum});
    EXPECT_EQ(Map::VisiblePoiTypes(table, 15.5f), (std::vector<EPoiType>{EPoiType::Museum, EPoiType::Restaurant}));
    EXPECT_EQ(Map::VisiblePoiTypes(table, 18.0f),
              (std::vector<EPoiType>{EPoiType::Museum, EPoiType::Pharmacy, EPoiType::Restaurant}));
    EXPECT_EQ(Map::VisiblePoiTypes({}, 18.0f), std::vector<EPoiType>{});
}

TEST(PoiVisibility, ReadsTheCoarserLevelUpToTheGlobalZoomLevel)
{
    EXPECT_EQ(Map::PoiDataLevel(14.0f, 15.0f), MapReader::Lod::FromNew(1));
    EXPECT_EQ(Map::PoiDataLevel(15.0f, 15.0f), MapReader::Lod::FromNew(1));
    EXPECT_EQ(Map::PoiDataLevel(15.01f, 15.0f), MapReader::Lod::FromNew(0));
    EXPECT_EQ(Map::PoiDataLevel(std::numeric_limits<float>::quiet_NaN(), 15.0f), MapReader::Lod::FromNew(1));
}

TEST(PoiVisibility, RadiusGrowsWithTheThresholdsDistanceBelowTheZoomLevel)
{
    struct Case
    {
        float zoom;
        float global;
        float threshold;
        float expected;
    };
    const float midway = 0.25f * (kMaxVisible - kVisible) + kVisible;
    const Case cases[] = {
        {18.0f, 14.0f, 18.0f, kVisible},       // threshold at the zoom level: the visible radius
        {18.0f, 14.0f, 16.0f, midway},         // half way down to the global level: a quarter of the way out
        {18.0f, 14.0f, 14.0f, kMaxVisible},    // at the global level: the maximum
        {18.0f, 14.0f, 10.0f, kMaxVisible},    // below it: still the maximum
        {14.0f, 14.0f, 12.0f, kMaxVisible},    // zoom at the global level: an infinite fraction
        {12.0f, 14.0f, 11.0f, 0.25f * (kMaxVisible - kVisible) + kVisible},  // below the global level alike
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " global " << c.global << " threshold "
                                        << c.threshold);
        EXPECT_FLOAT_EQ(Map::PoiVisibleRadius(c.zoom, c.global, c.threshold, kVisible, kMaxVisible), c.expected);
    }
}

TEST(PoiVisibility, ZoomAtTheGlobalLevelWithEqualRadiiKeepsANumber)
{
    // An infinite fraction times a zero difference is no number; the type must still show within the radius.
    const float radius = Map::PoiVisibleRadius(14.0f, 14.0f, 12.0f, kVisible, kVisible);
    EXPECT_FALSE(std::isnan(radius));
    EXPECT_FLOAT_EQ(radius, kVisible);
}
}  // namespace
