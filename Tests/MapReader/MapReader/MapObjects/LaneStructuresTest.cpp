/*
 * Checks lane data packed into 32-bit words, road connections packed into bytes, and the lane
 * containers built on them. The first test decodes whole words field by field, the second changes
 * single fields and compares lanes, and the last reads past the end of the containers. The tests
 * share no state, so their order does not matter.
 */
#include "MapReader/Source/MapReader/MapObjects/LanesConectivity.h"
#include "MapReader/Source/MapReader/MapObjects/LanesDirections.h"

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
TEST(LaneStructuresTest, LaneWordFieldsReadAsTheBitTableSays)
{
    // A raw word and the values its getters must give. The rows place direction in bits 0 to 8,
    // divider from bit 9, speed code from 13, single occupancy from 18, minimum occupancy from 20,
    // type from 23 and forming/ending from 29.
    struct Case
    {
        uint32_t word;
        uint32_t direction, divider, speed, single, minimum, type;
        bool exit;
        CLaneInfo::EFormingEndingLane forming;
    };
    // Speed is a code, not a number: 26 reads as 130, 27 as 140 and 31 as 180. Type 1 makes a lane
    // an exit or entrance, while type 4 does not.
    const Case cases[] = {
        {0x00000000, 0, 0, 0, 0, 0, 0, false, CLaneInfo::None},
        {0x000001FF, 0x1FF, 0, 0, 0, 0, 0, false, CLaneInfo::None},
        {7u << 9 | 26u << 13, 0, 7, 130, 0, 0, 0, false, CLaneInfo::None},
        {27u << 13 | 2u << 18 | 5u << 20, 0, 0, 140, 2, 5, 0, false, CLaneInfo::None},
        {31u << 13 | 1u << 23, 0, 0, 180, 0, 0, 1, true, CLaneInfo::None},
        {4u << 23 | 2u << 29, 0, 0, 0, 0, 0, 4, false, CLaneInfo::Ending},
        {3u << 29, 0, 0, 0, 0, 0, 0, false, CLaneInfo::FormingAndEnding},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word);
        const CLaneInfo lane(c.word);
        EXPECT_EQ(lane.GetLaneData(), c.word);
        EXPECT_EQ(lane.GetLaneDirectionCategory(), c.direction);
        EXPECT_EQ(lane.GetLineDividerType(), c.divider);
        EXPECT_EQ(lane.GetSpeedRestriction(), c.speed);
        EXPECT_EQ(lane.GetSingleOccupancy(), c.single);
        EXPECT_EQ(lane.GetMinimumVehicleOccupancy(), c.minimum);
        EXPECT_EQ(lane.GetLaneType(), c.type);
        EXPECT_EQ(lane.IsExitEntrance(), c.exit);
        EXPECT_EQ(lane.GetFormingEnding(), c.forming);
        EXPECT_FALSE(lane.IsHighlighted());
    }
}

TEST(LaneStructuresTest, HighlightAndDividerChangeOnlyTheirBitsAndLanesCompareByWordAlone)
{
    const uint32_t word = 0x1 | 3u << 9 | 2u << 29;
    CLaneInfo lane(word);
    lane.SetHighlighted(true);
    EXPECT_TRUE(lane.IsHighlighted());
    EXPECT_EQ(lane.GetLaneData(), word | CLaneInfo::kHighlightBit);
    lane.SetHighlighted(false);
    // The old divider 3 has to be cleared before the new one goes in: 0x15 keeps 5, and 3 | 5
    // would leave 7.
    lane.SetLaneDividerType(0x15);  // cut to 4 bits
    EXPECT_EQ(lane.GetLaneData(), (word & ~(0xFu << 9)) | 5u << 9);

    // The word alone says Ending (2 in bits 29 and 30). Setting Junction must leave the lanes
    // equal, so that setter may not touch the compared word.
    CLaneInfo other(word);
    other.SetFormingEnding(CLaneInfo::Junction);
    EXPECT_EQ(other, CLaneInfo(word));
}

TEST(LaneStructuresTest, OutOfRangeIndexesGiveTheDocumentedDefaults)
{
    const MapReader::CObjectId road = MapReader::CRoadIdImpl::Create(Library::CIso("aut"), 8, MapReader::Lod(0));
    // One byte holds both road indexes of a connection: 0x31 is from road 3 (high four bits) to
    // road 1 (low four bits).
    const CConectedArray connection({road}, {0x31});
    EXPECT_EQ(connection.GetFromRoadIndex(0), 3u);
    EXPECT_EQ(connection.GetToRoadIndex(0), 1u);
    EXPECT_EQ(connection.GetFromRoadIndex(1), 0xFFFFFFFFu);
    EXPECT_EQ(connection.GetToRoadIndex(1), 0xFFFFFFFFu);
    EXPECT_EQ(connection.GetIdAt(0), road);
    // A plain catch is used because the message is checked too, which EXPECT_THROW cannot do.
    try
    {
        connection.GetIdAt(1);
        ADD_FAILURE() << "no throw";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "outside the vector range");
    }

    const CLanesDirections none;
    EXPECT_EQ(none.GetVehicleType(0), 1);
    EXPECT_EQ(none.GetDirection(0), 0);

    CLanesConectivity lanes;
    lanes.SetLanesCount(5);
    for (uint32_t i = 0; i < 5; ++i)
        lanes.SetLane(i, CLaneInfo(i + 1));
    // Shrinking drops lanes for good: lane 3 held word 4, and after going to 3 and back up to 7 it
    // reads 0, while lane 2 keeps its 3.
    lanes.SetLanesCount(3);
    lanes.SetLanesCount(7);
    EXPECT_EQ(lanes.GetLanesCount(), 7);
    EXPECT_EQ(lanes.GetLane(2).GetLaneData(), 3u);
    EXPECT_EQ(lanes.GetLane(3).GetLaneData(), 0u);
    // With 7 lanes the last index is 6, so this write is ignored and does not grow the list.
    lanes.SetLane(7, CLaneInfo(9));
    EXPECT_EQ(lanes.GetLane(7).GetLaneData(), 0u);
    EXPECT_EQ(lanes.GetLanePtr(7), nullptr);
    ASSERT_NE(lanes.GetLanePtr(0), nullptr);
    EXPECT_EQ(lanes.GetLanePtr(0)->GetLaneData(), 1u);
}
}  // namespace
