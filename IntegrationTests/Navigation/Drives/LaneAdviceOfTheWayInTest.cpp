// Lane advice is spoken from the arrows of the road into the junction. In Singapore, Bayfront Avenue has three
// through lanes tagged up to 12 m before the turn into Bayfront Link; its last stretch has no lanes of its own, and
// no lane is said to lead right.
//
//   start ==> Bayfront Avenue "through|through|through" ==> 12 m, no lanes ==+==> Bayfront Avenue
//                                                                            |
//                                                                            v  Bayfront Link, the end
//
// On Raffles Avenue the lanes of a bear left are shown past it, over roads without lanes and a junction without
// lanes, up to a way in of 12.5 m whose arrows are those of the right turn after it; the turn is announced with
// them, as the extract's turn:lanes give them.
//
//   ==> bear left ==+==> no lanes ==+ (no lanes) ==> "through|through|through|through;right", 12.5 m ==+==> ahead
//                                                                                                     |
//                                                                                                     v  the end
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Support/Guidance/OsmTurnLanes.h"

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

TEST_F(ExtractGuidanceDrives, TheArrowsOfAShortWayInAreSpokenWithTheTurnAfterALaneHold)
{
    const std::string log = Drive("singapore-bayfront", At(1.28880, 103.86089), At(1.29002, 103.85964),
                                  {Kind::Lanes});
    const std::vector<std::string> turns = NavigationTest::LinesOf(
        m_run->Log(), "instruction", "say=approaching vehicle=1 junction=11/0 at=1.289630,103.859630 ");
    ASSERT_FALSE(turns.empty()) << "the right turn off Raffles Avenue is announced\n" << log;
    const MorvaTest::OsmTurnLanes extract(NavigationTest::ExtractFile("singapore-bayfront").string());
    const MorvaTest::LaneAgreement agreement = MorvaTest::CheckLanesAgainstTheExtract(log, extract);
    EXPECT_GE(agreement.junctions, 2u) << "the bear left and the right turn have turn:lanes on the way in";
    for (const std::string& violation : agreement.violations)
        ADD_FAILURE() << violation;
    for (const std::string& turn : turns)
        EXPECT_NE(turn.find(" lanes=4/1/3 "), std::string::npos) << turn;
}
}  // namespace ExtractGuidance
