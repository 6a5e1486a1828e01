// A cluster layer's markers by identifier: added once each while on a map, taken out by their first occurrence.
#include "Core/Map/Objects/ClusterLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
Morva::Map::MapMarker OnAMap(std::int32_t identifier)
{
    Morva::Map::MapMarker marker({43.7384, 7.4246});
    marker.identifier = identifier;
    return marker;
}

TEST(ClusterLayerTest, HoldsEachMarkerOnAMapOnce)
{
    Morva::Map::ClusterLayer layer;
    EXPECT_TRUE(layer.AddMarker(OnAMap(4)));
    EXPECT_FALSE(layer.AddMarker(OnAMap(4)));
    EXPECT_FALSE(layer.AddMarker(OnAMap(0)));
    EXPECT_TRUE(layer.AddMarker(OnAMap(9)));
    EXPECT_TRUE(layer.AddMarker(OnAMap(2)));
    EXPECT_EQ(layer.markerIdentifiers, (std::vector<std::int32_t>{4, 9, 2}));

    EXPECT_FALSE(layer.RemoveMarker(OnAMap(7)));
    EXPECT_FALSE(layer.RemoveMarker(OnAMap(0)));
    EXPECT_TRUE(layer.RemoveMarker(OnAMap(9)));
    EXPECT_FALSE(layer.RemoveMarker(OnAMap(9)));
    EXPECT_EQ(layer.markerIdentifiers, (std::vector<std::int32_t>{4, 2}));
}

// Identifiers the application wrote itself: only the first of two equal ones goes.
TEST(ClusterLayerTest, RemovesTheFirstOccurrenceOnly)
{
    Morva::Map::ClusterLayer layer;
    layer.markerIdentifiers = {3, 5, 3};
    EXPECT_TRUE(layer.RemoveMarker(OnAMap(3)));
    EXPECT_EQ(layer.markerIdentifiers, (std::vector<std::int32_t>{5, 3}));
}
}  // namespace
