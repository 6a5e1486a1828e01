// Manoeuvres close to each other, to the start of a drive or to the vehicle when its route begins, heard as a driver
// hears them: each said once a phase, the one that follows closely in the same sentence from the first, an approach
// when it is that close, and each first heard at least 5 s before the vehicle reaches it.
#include "Navigation/Drives/ExtractGuidanceDrives.h"

#include "Support/Guidance/AnnouncementLeads.h"
#include "Support/Guidance/HeardSentences.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ExtractGuidance
{
namespace
{
// The announcements of the log, each with how often its junction was announced so.
std::map<std::pair<std::string, std::string>, int> Phases(const DriveReplay::CDriveLog& log)
{
    std::map<std::pair<std::string, std::string>, int> phases;
    for (const std::string& line : NavigationTest::LinesOf(log, "instruction", "say="))
        ++phases[{NavigationTest::FieldOf(line, "at").value_or(""), NavigationTest::FieldOf(line, "say").value_or("")}];
    return phases;
}

void ExpectEveryManoeuvreHeardInTime(const std::string& log)
{
    const MorvaTest::AnnouncementLeads leads =
        MorvaTest::CheckAnnouncementLeads(log, 5.0, MorvaTest::EAnnounced::Heard);
    EXPECT_GT(leads.checked, 0u) << log;
    EXPECT_TRUE(leads.violations.empty()) << testing::PrintToString(leads.violations) << "\n" << log;
}
}  // namespace

// North-east out of Monaco, two left turns 10 m apart 104 m from the start: the first sentence says both, short (no
// distance, no road's name) to be heard whole in time, and none is said again in the same phase. (The first was said alone, and a
// second later again with the second.)
//
//   start ==> 104 m ==+ turn left
//                     + 10 m, turn left ==> Chemin de la Crémaillère ==> ... the end, 4.3 km
TEST_F(ExtractGuidanceDrives, TwoTurnsCloseTogetherAreSaidTogetherFromTheFirstWord)
{
    const std::string log = Drive("monaco", At(43.743070, 7.417760), At(43.759870, 7.450350));
    const std::vector<std::string> said = Sentences();
    ASSERT_FALSE(said.empty()) << log;
    EXPECT_EQ(said.front(), "Attention, turn left then immediately turn left ")
        << said.front();
    for (const auto& [phase, count] : Phases(m_run->Log()))
        EXPECT_EQ(count, 1) << phase.first << " " << phase.second << "\n" << log;
    ExpectEveryManoeuvreHeardInTime(log);
}

// A route that starts 5 m before its right turn: the first words are the approach of the turn and the one after it,
// not a prepare "after 5 metres" (which a voice says without a distance).
TEST_F(ExtractGuidanceDrives, AManoeuvreUnderASecondAheadIsSaidAsAnApproach)
{
    const std::string log = Drive("monaco", At(43.748140, 7.401390), At(43.756490, 7.385760));
    const std::vector<std::string> lines = NavigationTest::LinesOf(m_run->Log(), "instruction", "say=");
    ASSERT_FALSE(lines.empty()) << log;
    EXPECT_EQ(NavigationTest::FieldOf(lines.front(), "say"), "approaching") << lines.front();
    EXPECT_LT(std::stod(NavigationTest::FieldOf(lines.front(), "in").value_or("-1")), 10.0) << lines.front();
    for (const std::string& line : lines)
    {
        const std::string phase = NavigationTest::FieldOf(line, "say").value_or("");
        if (phase == "prepare" || phase == "early")
            EXPECT_GE(std::stod(NavigationTest::FieldOf(line, "in").value_or("-1")), 20.0) << line;
    }
    const std::vector<std::string> said = Sentences();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front().find("Attention,  "), std::string::npos) << "no distance left out: " << said.front();
}

// Out of Krems on a road whose right turn comes 82 m after the start: "continue along the road" first would hold the
// turn's sentence back to 4.9 s before it. The start gives way, and the turn is said at once.
TEST_F(ExtractGuidanceDrives, TheStartGivesWayToAManoeuvreItWouldHoldBelowTheFloor)
{
    const std::string log = Drive("krems", At(48.408710, 15.664160), At(48.405720, 15.652480));
    EXPECT_TRUE(NavigationTest::LinesOf(m_run->Log(), "instruction", "say=start").empty()) << log;
    ExpectEveryManoeuvreHeardInTime(log);
}

// North through Moscow at 1.2 times the roads' speeds, two manoeuvres in 54 m at the end: a U-turn across the
// median (a left and a left 36 m on, back along the road) and a right 18 m after. Every sentence is heard whole,
// each naming the next manoeuvre first: the U-turn is said with the right turn after it; the right turn's own
// reminder, due 20 m before it as the vehicle leaves the U-turn, is dropped as stale, not cut in.
TEST_F(ExtractGuidanceDrives, AUTurnAndATurnIn54MetresAreEachSaidWholeNextFirst)
{
    const std::string log =
        Drive("moscow", At(55.805060, 37.589110), At(55.818890, 37.590570), {}, /*speedFactor=*/1.2);
    EXPECT_EQ(MorvaTest::CutInstructions(log), std::vector<std::string>{}) << log;
    EXPECT_EQ(MorvaTest::ManoeuvresNamedOutOfOrder(log), std::vector<std::string>{}) << log;
    EXPECT_EQ(MorvaTest::RepeatedAnnouncements(log), std::vector<std::string>{}) << log;
    EXPECT_NE(log.find("say=approaching vehicle=1 junction=9/0 at=55.819250,37.592320 in=62.2 then=11"),
              std::string::npos)
        << log;
}
}  // namespace ExtractGuidance
