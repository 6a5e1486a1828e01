/*
 * Checks that geometry groups convert in both directions by number, and that a map unit or a data
 * state without a counterpart becomes a fixed value.
 */
#include "Core/Map/View/MapLayerConversions.h"

#include <gtest/gtest.h>

namespace
{
// The numbers both sides have pass as they are; any other, the engine's debug layer among them, becomes 0.
TEST(MapLayersTest, NumbersOutsideTheTablesBecomeZero)
{
    const Morva::TypeLinkerTempl<Morva::Map::EGeometryGroup, Map::EGeometryGroup> toEngine;
    const Morva::TypeLinkerTempl<Map::EGeometryGroup, Morva::Map::EGeometryGroup> toPublic;
    // 1 and 20 are the ends of the range that passes; the next loop takes their neighbours 0 and
    // 21.
    for (int number : {1, 14, 20})
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(static_cast<int>(toEngine(static_cast<Morva::Map::EGeometryGroup>(number))), number);
        EXPECT_EQ(static_cast<int>(toPublic(static_cast<Map::EGeometryGroup>(number))), number);
    }
    for (int number : {0, 21, 22, -1})
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(static_cast<int>(toEngine(static_cast<Morva::Map::EGeometryGroup>(number))), 0);
        EXPECT_EQ(static_cast<int>(toPublic(static_cast<Map::EGeometryGroup>(number))), 0);
    }
    // Units do not go by name: Native becomes MilesYards, while the number 3 gives Metric.
    const Morva::TypeLinkerTempl<Morva::Map::EUnits, Map::ISDKMapView::EUnits> units;
    EXPECT_EQ(units(Morva::Map::EUnits::Native), Map::ISDKMapView::EUnits::MilesYards);
    EXPECT_EQ(units(static_cast<Morva::Map::EUnits>(3)), Map::ISDKMapView::EUnits::Metric);
    // Here the number 5 falls back to NoData.
    const Morva::TypeLinkerTempl<Map::EDataState, Morva::Map::EDataState> state;
    EXPECT_EQ(state(Map::EDataState::Loaded), Morva::Map::EDataState::Loaded);
    EXPECT_EQ(state(static_cast<Map::EDataState>(5)), Morva::Map::EDataState::NoData);
}
}  // namespace
