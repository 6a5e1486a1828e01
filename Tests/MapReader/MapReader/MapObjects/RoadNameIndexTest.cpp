/*
 * Checks that road name offsets are gathered into one sorted list without duplicates, with a
 * position for each road in the order it was added. Roads are added first, TakeNoName then tells
 * whether a -1 was among them, and the getters are read after it.
 */
#include "MapReader/Source/MapReader/MapObjects/RoadNameIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::CRoadNameIndex;

TEST(RoadNameIndexTest, RoadsPointAtTheirOffsetWhileTheDistinctOffsetsGrowAndNoNameComesFirst)
{
    const struct
    {
        std::vector<int32_t> added;
        std::vector<int32_t> offsets;  // after TakeNoName
        // With a -1 present, 0 is the empty text and the others shift up by one: {50, -1, 20} puts
        // 20 at 1 and 50 at 2, hence {2, 0, 1}.
        std::vector<int32_t> positions;
        bool noName;
    } cases[] = {
        {{30, 10, 30, 20}, {10, 20, 30}, {2, 0, 2, 1}, false},
        {{50, -1, 20}, {20, 50}, {2, 0, 1}, true},
        {{-1, -1}, {}, {0, 0}, true},
        // Offsets with bit 31 set sort before -1; the roads without a name still take the empty text at 0.
        {{40, static_cast<int32_t>(0x80000010), -1}, {static_cast<int32_t>(0x80000010), 40}, {2, 1, 0}, true},
        {{}, {}, {}, false},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(expected.added));
        CRoadNameIndex index;
        for (const int32_t offset : expected.added)
            index.Add(offset);
        EXPECT_EQ(index.TakeNoName(), expected.noName);
        EXPECT_EQ(index.GetOffsets(), expected.offsets);
        EXPECT_EQ(index.GetPositions(), expected.positions);
    }
}
}  // namespace
