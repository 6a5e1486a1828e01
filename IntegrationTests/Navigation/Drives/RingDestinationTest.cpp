// A route that ends on the ring of a roundabout leaves it by no exit. North-west through Krems, the route's end lies
// on the ring of the roundabout of Wiener Straße, past its first exit (Hohensteinstraße):
//
//                   .-- the end, on the ring
//                  (    )
//   Wiener Straße ==>  '--+-- Hohensteinstraße, the first exit
//
// The roundabout is said with the arrival, as its own sentence and as the one that follows the turn before it, and
// no sentence sends the driver out at an exit: "take the first exit" left the ring at Hohensteinstraße, before the
// end.
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ExtractGuidance
{
TEST_F(ExtractGuidanceDrives, ARouteThatEndsOnTheRingOfARoundaboutIsToldItArrivesThere)
{
    const std::string log = Drive("krems", At(48.393540, 15.626850), At(48.412910, 15.605680));
    const std::vector<std::string> ends = NavigationTest::LinesOf(m_run->Log(), "junction", "R1 ");
    ASSERT_GE(ends.size(), 2u) << log;
    ASSERT_NE(ends[ends.size() - 2].find(" type=11/5 "), std::string::npos) << "the ring entered last\n" << log;
    ASSERT_NE(ends.back().find(" type=2/0 "), std::string::npos) << "the end right after it\n" << log;
    const std::string ring = *NavigationTest::FieldOf(ends[ends.size() - 2], "at");
    size_t arrivals = 0;
    for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "instruction", "say="))
    {
        const std::string sentence = line.substr(line.find(" audio=\"") + 8);
        if (sentence.find("at the roundabout") == std::string::npos)
            continue;
        EXPECT_EQ(sentence.find(" exit"), std::string::npos) << line;
        EXPECT_NE(sentence.find("at the roundabout you will arrive at your destination \""), std::string::npos) << line;
        arrivals += NavigationTest::FieldOf(line, "at") == ring ? 1 : 0;
    }
    EXPECT_EQ(arrivals, 1u) << "said by itself before it is reached, the name of no road after it\n" << log;
}
}  // namespace ExtractGuidance
