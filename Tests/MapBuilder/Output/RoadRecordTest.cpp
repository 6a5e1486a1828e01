/*
 * Checks two steps on the way from a road to its record: the code chosen for a speed limit, and
 * the points and offsets that Level0RecordOf puts into a level-0 record.
 */
#include "MapBuilder/Output/RoadRecord.h"

#include "MapWriter/Roads/RoadAttributes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapBuilder::GeoPoint;

TEST(RoadRecordTest, SpeedLimitsTakeTheNearestCodeTheReaderDecodes)
{
    // The reader decodes code c as 5 c up to 26 (130 km/h), as 10 c - 130 from 27 on.
    const struct
    {
        uint16_t kmh;
        // 7 km/h is nearer to 5 than to 10 and takes code 1, while 8 takes code 2. Code 31 stands
        // for 10 * 31 - 130 = 180 and is the highest expected, so 250 takes it too.
        uint32_t code;
    } cases[] = {{5, 1}, {7, 1}, {8, 2}, {50, 10}, {130, 26}, {140, 27}, {180, 31}, {250, 31}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kmh);
        EXPECT_EQ(MapBuilder::SpeedLimitCode(c.kmh), c.code);
    }
}

TEST(RoadRecordTest, TheRecordHoldsThePointsBetweenItsJunctionsWithPointsInBetweenWhereAStepIsTooLong)
{
    MapBuilder::Road road;
    road.points = {{0, 0}, {100, -100}, {70100, -100}, {70200, 0}};
    const MapWriter::Level0Road record = MapBuilder::Level0RecordOf(road, 7, 40, 80);

    EXPECT_EQ(record.complexOffset, 7u);
    EXPECT_EQ(record.fromPointOffset, 40u);
    EXPECT_EQ(record.toPointOffset, 80u);
    // The road's first point is kept apart from the list, which starts at the second.
    EXPECT_EQ(record.first.x, 0);
    // 70000 units east: three steps of 16 bits; the last point is the to-junction's node.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {100, -100}, {23433, -100}, {46766, -100}, {70100, -100}};
    // Two steps would be 35000 units each, over the 32767 of a signed 16-bit delta; three are
    // about 23333, which gives x = 23433 and 46766.
    ASSERT_EQ(record.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(record.points[i].x, expected[i].first);
        EXPECT_EQ(record.points[i].y, expected[i].second);
    }
    EXPECT_EQ(record.attributes.at(MapWriter::kWideDeltasAttribute), 1u);
    EXPECT_FALSE(record.attributes.contains(MapWriter::kWidePointCountAttribute));

    // A road of two points has nothing between its junctions, so the list is empty.
    road.points = {{0, 0}, {3, 4}};
    EXPECT_TRUE(MapBuilder::Level0RecordOf(road, 7, 40, 80).points.empty());
}
}  // namespace
