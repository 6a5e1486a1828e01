#include "Navigation/Source/Analyzers/CurrentStreet/CCurrentStreetAnalyzer.h"

#include <gtest/gtest.h>

#include <vector>

// Which side of the road is left: the course against the heading of the segment the vehicle was matched on.
namespace
{
using Library::LONGPOSITION;
using Navigation::CCurrentStreetAnalyzer;

//   a ---> b            a road east, then north
//          |
//          v c  (c north of b)
const std::vector<LONGPOSITION> kEastThenNorth{LONGPOSITION(742000, 4373000), LONGPOSITION(742100, 4373000),
                                               LONGPOSITION(742100, 4373100)};

TEST(TravelsBackwardTest, MoreThan135DegreesOffTheSegmentIsBackward)
{
    struct Case
    {
        int32_t snapIndex;
        float course;
        bool backward;
    };
    const Case cases[] = {
        {1, 90.0f, false},                                         // east along a -> b
        {1, 270.0f, true},                                         // 180 degrees off
        {1, 220.0f, false},                                        // 130 degrees off
        {2, 0.0f, false},                                          // north along b -> c
        {2, 135.0f, false},                                        // exactly 135 degrees off
        {2, 136.0f, true},  {2, 180.0f, true}, {0, 270.0f, true},  // index 0: the first segment
        {-3, 270.0f, true},                                        // below 0: the first segment too
        {3, 180.0f, true},                                         // at the point count: the last segment
        {9, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "index " << c.snapIndex << ", course " << c.course);
        EXPECT_EQ(CCurrentStreetAnalyzer::TravelsBackward(kEastThenNorth, c.snapIndex, Library::Heading(c.course)),
                  c.backward);
    }
}

TEST(TravelsBackwardTest, ACourseOf350AgainstASegmentOf10IsForward)
{
    // a segment heading about 10 degrees east of north
    const std::vector<LONGPOSITION> road{LONGPOSITION(742000, 4373000), LONGPOSITION(742024, 4373100)};
    EXPECT_FALSE(CCurrentStreetAnalyzer::TravelsBackward(road, 1, Library::Heading(350.0f)));
}

TEST(TravelsBackwardTest, AGeometryWithoutASegmentIsForward)
{
    EXPECT_FALSE(CCurrentStreetAnalyzer::TravelsBackward({}, 0, Library::Heading(180.0f)));
    EXPECT_FALSE(CCurrentStreetAnalyzer::TravelsBackward({LONGPOSITION(742000, 4373000)}, 1, Library::Heading(180.0f)));
}
}  // namespace
