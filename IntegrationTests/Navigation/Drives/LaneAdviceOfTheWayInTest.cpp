// Lane advice is spoken from the arrows of the road into the junction. In Singapore, Bayfront Avenue has three
// through lanes tagged up to 12 m before the turn into Bayfront Link; its last stretch has no lanes of its own, and
// no lane is said to lead right.
//
//   start ==> Bayfront Avenue "through|through|through" ==> 12 m, no lanes ==+==> Bayfront Avenue
//                                                                            |
//                                                                            v  Bayfront Link, the end
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include <gtest/gtest.h>

#include <string>

namespace ExtractGuidance
{
TEST_F(ExtractGuidanceDrives, NoLaneAdviceWhereTheRoadIntoTheJunctionHasNoArrows)
{
    const std::string log = Drive("singapore-bayfront", At(1.2816916, 103.8589715), At(1.2812205, 103.8580150),
                                  {Kind::Lanes});
    const std::vector<std::string> turns =
        NavigationTest::LinesOf(m_run->Log(), "instruction", "say=approaching vehicle=1 junction=11/");
    ASSERT_FALSE(turns.empty()) << "the right turn into Bayfront Link is announced\n" << log;
    for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "instruction"))
        EXPECT_EQ(line.find(" lanes="), std::string::npos) << line;
    EXPECT_NE(log.find(" lanes active="), std::string::npos) << "the lanes analyzer ran";
}
}  // namespace ExtractGuidance
