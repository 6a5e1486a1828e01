/*
 * Pins down two rules for filtering roads: which travel directions a mode lets through, and when a
 * list of manoeuvres forbids entering from a road. Both are plain functions of their arguments, so
 * no map is loaded and the road ids are made up from offsets.
 */
#include "MapReader/Source/MapReaderImpl/GraphElementFilter.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapReader::CObjectId;

CObjectId RoadIdAt(uint32_t offset)
{
    return MapReader::CRoadIdImpl::Create(Library::CIso("deu"), offset, MapReader::Lod(0));
}

TEST(GraphElementFilterTest, DirectionModesPassRoadsByTheirFlags)
{
    struct Case
    {
        int32_t mode;
        bool passes[4];  // flags (forward, backward): (1,0), (0,1), (1,1), (0,0)
    };
    // Mode 0 passes everything. For the others a road passes when mode and DirectionCode share a
    // bit: mode 1 takes codes 1 and 3, mode 3 takes 1, 2 and 3, and mode 4 takes only code 4, a
    // road closed both ways.
    const Case cases[] = {
        {0, {true, true, true, true}},   {1, {true, false, true, false}}, {2, {false, true, true, false}},
        {3, {true, true, true, false}}, {4, {false, false, false, true}},
    };
    const bool flags[4][2] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& mode : cases)
    {
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(testing::Message() << "mode " << mode.mode << " flags " << i);
            EXPECT_EQ(MapReader::PassesDirectionMode(mode.mode, flags[i][0], flags[i][1]), mode.passes[i]);
        }
    }
    EXPECT_THROW(MapReader::PassesDirectionMode(5, true, true), std::logic_error);
    EXPECT_EQ(MapReader::DirectionCode(true, false), 1u);
    EXPECT_EQ(MapReader::DirectionCode(false, true), 2u);
    EXPECT_EQ(MapReader::DirectionCode(true, true), 3u);
    EXPECT_EQ(MapReader::DirectionCode(false, false), 4u);
}

TEST(GraphElementFilterTest, OnlyARoadStandingAloneInTheManoeuvresForbidsTheTurn)
{
    const CObjectId empty = MapReader::CRoadIdImpl::CreateEmpty();
    const CObjectId a = RoadIdAt(10);
    const CObjectId b = RoadIdAt(20);
    const CObjectId c = RoadIdAt(30);
    // Empty ids separate the groups, so this reads as {a} and {b, c}; only a stands alone.
    const std::vector<CObjectId> groups{a, empty, b, c, empty};
    EXPECT_TRUE(MapReader::ForbidsEnteringFrom(groups, a));
    EXPECT_FALSE(MapReader::ForbidsEnteringFrom(groups, b));
    EXPECT_FALSE(MapReader::ForbidsEnteringFrom(groups, c));
    // The end of the list closes a group as well, so no trailing empty id is needed.
    EXPECT_TRUE(MapReader::ForbidsEnteringFrom({a}, a));
    // Here a is followed by a separator but preceded by b, so both neighbours have to be looked
    // at.
    EXPECT_FALSE(MapReader::ForbidsEnteringFrom({b, a, empty}, a));
    EXPECT_FALSE(MapReader::ForbidsEnteringFrom({}, a));
}
}  // namespace
