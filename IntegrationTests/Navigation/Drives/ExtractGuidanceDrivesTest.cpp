// Drives with the voice on, at road speed, on the maps the build makes from the andorra, krems and north-bayreuth
// extracts and on the "monaco-guidance" map, each against its golden log: what is said at roundabouts, at a left
// turn onto an expressway, in the lanes of a junction and at a motorway exit, and each the same every run, heard or
// not (NavigationTest::ExpectReplayIdentity). DriveGoldens checks every turn word, announcement and lane advice of
// these goldens against the extract itself.
#include "Navigation/Drives/ExtractGuidanceDrives.h"
#include "Navigation/Drives/DriveGolden.h"

#include "Support/Guidance/AnnouncementLeads.h"
#include "Support/Guidance/PictureGuidance.h"

#include <map>
#include <optional>

namespace ExtractGuidance
{
// Four roundabouts in a row through Escaldes-Engordany, each one manoeuvre with its exit, the one after it said in
// the same sentence when it is close (and not again as the roundabout is reached: too long then, it is said short):
//
//   start ==> (1) 2nd exit: Avinguda de Tarragona ==> (2) 1st exit: Avinguda de Tarragona
//         ==> (3) 1st exit ==> (4) 1st exit ==> bear left: Carrer Ciutat de Sabadell ==> the end
TEST_F(ExtractGuidanceDrives, AndorraRoundaboutsAreEachOneSentence)
{
    const Library::LONGPOSITION from = At(42.5030, 1.5170);
    const Library::LONGPOSITION to = At(42.5080, 1.5380);
    const std::string log = Drive("andorra", from, to);
    const std::vector<std::string> expected = {
        "Attention, after 200 metres at the roundabout take the second exit into Avinguda de Tarragona ",
        "Attention, at the roundabout take the second exit ",
        "Attention, after 600 metres at the roundabout take the first exit ",
        "Attention, after 300 metres at the roundabout take the first exit into Avinguda de Tarragona ",
        "Attention, at the roundabout take the first exit ",
        "Attention, after 300 metres at the roundabout take the first exit then at the roundabout take the first exit ",
        "Attention, now at the roundabout take the first exit ",
        "Attention, after 200 metres at the roundabout take the first exit then bear left ",
        "Attention, now at the roundabout take the first exit ",
        "Attention, after 200 metres bear left into Carrer Ciutat de Sabadell ",
        "Attention, bear left ",
        "Attention, after 100 metres you will arrive at your destination ",
        "Attention, your destination is on the right ",
    };
    EXPECT_EQ(Sentences(), expected) << log;
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "AndorraRoundabouts", {"instruction"}));
    ExpectReplayIdentityAlong(log, from, to);
}

// Two nodes of one crossing 2 m apart, the left turn through them, and a right turn 25 m on: one manoeuvre for the
// crossing, the right turn said with it, well ahead.
//
//   from the north ==> ++ (the crossing: two nodes, 2.2 m) ==> 25 m ==> right turn ==> east to the end
TEST_F(ExtractGuidanceDrives, AndorraATurnJustAfterACrossingIsSaidWithIt)
{
    const Library::LONGPOSITION from = At(42.5490, 1.5905);
    const Library::LONGPOSITION to = At(42.53389, 1.59321);
    const std::string log = Drive("andorra", from, to);
    const std::vector<std::string> said = Sentences();
    ASSERT_GE(said.size(), 3u) << log;
    EXPECT_EQ(said[1], "Attention, turn left after 400 metres then immediately turn right ");
    EXPECT_EQ(said[2], "Attention, turn left then immediately turn right ");
    const MorvaTest::AnnouncementLeads leads = MorvaTest::CheckAnnouncementLeads(log);
    EXPECT_TRUE(leads.violations.empty()) << testing::PrintToString(leads.violations);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "AndorraOneCrossing", {"instruction"}));
    ExpectReplayIdentityAlong(log, from, to);
}

// Up from the Rond-Point de la Madone to Boulevard Princesse Charlotte: two right turns 22 m apart, the second first
// said in the sentence of the first, at least 5 s ahead: short, as the voice is free for it only 83 m before them.
TEST_F(ExtractGuidanceDrives, MonacoTwoRightTurnsCloseTogetherAreSaidInTime)
{
    const Library::LONGPOSITION from = At(43.73213, 7.41430);
    const Library::LONGPOSITION to = At(43.73712, 7.42291);
    const std::string log = Drive("monaco", from, to);
    const MorvaTest::AnnouncementLeads leads = MorvaTest::CheckAnnouncementLeads(log);
    EXPECT_TRUE(leads.violations.empty()) << testing::PrintToString(leads.violations);
    EXPECT_NE(log.find("now turn right then immediately take the second right "), std::string::npos);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoCloseTurns", {"instruction"}));
    ExpectReplayIdentityAlong(log, from, to);
}

// East out of Krems, then left through the junction's connecting roads onto the Stockerauer Schnellstraße: the
// left turn is said as one, from the road before the connectors to the expressway after them.
//
//                       Stockerauer Schnellstraße (west) <== ... ==> the end, back in town
//                                   |  |
//   start ==> east 900 m ===========+==+====  (the connectors of the junction)
TEST_F(ExtractGuidanceDrives, KremsTheLeftTurnOntoTheExpresswayIsSaid)
{
    const Library::LONGPOSITION from = At(48.40683, 15.62689);
    const Library::LONGPOSITION to = At(48.40893, 15.60377);
    const std::string log = Drive("krems", from, to);
    const std::vector<std::string> said = Sentences();
    ASSERT_GE(said.size(), 3u) << log;
    EXPECT_EQ(std::vector<std::string>(said.begin(), said.begin() + 3),
              (std::vector<std::string>{"Attention, after 700 metres turn left ",
                                        "Attention, turn left after 300 metres into Stockerauer Schnellstraße ",
                                        "Attention, turn left "}))
        << log;
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "KremsExpressway", {"instruction"}));
    ExpectReplayIdentityAlong(log, from, to);
}

// Asked to repeat after the left turn into Bahnhofplatz, whose sentences said the destination as their "then", the
// voice says the destination again before the finish (it said nothing there).
TEST_F(ExtractGuidanceDrives, KremsARepeatAskedAfterTheLastTurnSaysTheDestination)
{
    constexpr int64_t kRepeatAt = 464500;  // ms: past the turn, 15 m from the end
    Start("krems");
    m_run->At(kRepeatAt, [this] { m_run->Engine().Navigation().ForceAudioInstruction(); });
    const std::string log = Along(*m_run, At(48.40683, 15.62689), At(48.40893, 15.60377));
    const std::vector<std::string> finish = NavigationTest::LinesOf(m_run->Log(), "finish");
    ASSERT_EQ(finish.size(), 1u) << log;
    std::vector<std::string> repeated;
    for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "instruction", "say=approaching"))
        if (NavigationTest::TimeOf(line) > kRepeatAt &&
            NavigationTest::TimeOf(line) < NavigationTest::TimeOf(finish[0]))
            repeated.push_back(line.substr(line.find("audio=")));
    EXPECT_EQ(repeated, std::vector<std::string>{"audio=\"Attention, you have arrived \""}) << log;
}

// South on the B 85 and left into Austraße, the way in tagged with its lanes:
//
//                 Austraße <--+  left|through;right: the left lane to take (of 2, none left of it)
//                             |
//   B 85 south  ==============+=====> on
//
// Every announcement of the turn speaks that lane, as the lanes picture shows it ("-*" from the rightmost), from
// the first at 1 km, when the car is still roads before the way in.
TEST_F(ExtractGuidanceDrives, NorthBayreuthTheLaneOfTheJunctionIsSpoken)
{
    const Library::LONGPOSITION from = At(49.99950, 11.49820);
    const Library::LONGPOSITION to = At(49.98530, 11.51350);
    const std::string log = Drive("north-bayreuth", from, to, {Kind::Lanes});
    const std::vector<std::string> turn = NavigationTest::LinesOf(m_run->Log(), "instruction", "say=");
    size_t announced = 0;
    for (const std::string& line : turn)
    {
        if (MorvaTest::LoggedKind(line) != "turn left" || line.find("say=start") != std::string::npos)
            continue;
        ++announced;
        EXPECT_EQ(MorvaTest::SpokenLanes(NavigationTest::FieldOf(line, "lanes").value_or(""), "left|through;right"),
                  "left:true through;right:false")
            << line;
    }
    EXPECT_EQ(announced, 3u) << log;
    const std::vector<std::string> said = Sentences();
    ASSERT_FALSE(said.empty()) << log;
    EXPECT_EQ(said.front(), "Attention, take the left lane then after 1 kilometre turn left ");
    EXPECT_NE(log.find("offset=7183]|-* "), std::string::npos) << "the lanes drawn on the way in";
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "NorthBayreuthLanes", {"lanes", "instruction"}));
    ExpectReplayIdentityAlong(log, from, to, {Kind::Lanes});
}

// West on the A 70 and off at exit 24, Kulmbach/Neudrossenfeld, whose ramp leaves at the junction node that names
// it:
//
//      the end: the ramp to the B 85, Kulmbach, Neudrossenfeld
//         \__________
//                    \ (on the right, north-west off the motorway)
//   A 70 west  <======(24)=================  start, 4.4 km east
//
// The exits list puts the exit where the route leaves the motorway, at every fix until the vehicle passes it, at the
// distance the signs and the instructions give, and the prepare names its number and where it leads.
TEST_F(ExtractGuidanceDrives, NorthBayreuthTheA70ExitIsWhereTheRampLeaves)
{
    const Library::LONGPOSITION from = At(50.03335, 11.55400);
    const Library::LONGPOSITION to = At(50.04005, 11.49292);
    const std::string log = Drive("north-bayreuth", from, to, {Kind::HighwayExit, Kind::NaviSign});
    const std::vector<std::string> junctions = NavigationTest::LinesOf(m_run->Log(), "junction", "R1 000");
    ASSERT_EQ(junctions.size(), 1u) << log;
    ASSERT_EQ(MorvaTest::LoggedKind(junctions[0]), "bear right, exit") << junctions[0];
    const double diverge = std::stod(*NavigationTest::FieldOf(junctions[0], "along"));
    // The distance after the last "@" of a line.
    const auto at = [](const std::string& line) { return std::stod(line.substr(line.rfind('@') + 1)); };
    double along = 0.0;
    size_t fix = 0;
    // The distance of the exits listed after each fix (by its number), for the signs and the instruction of it.
    std::map<size_t, double> exits;
    size_t listed = 0;
    for (const std::string& line : m_run->Log().Lines())
    {
        SCOPED_TRACE(line);
        if (line.find(" fix ") != std::string::npos && NavigationTest::FieldOf(line, "along"))
        {
            along = std::stod(*NavigationTest::FieldOf(line, "along"));
            ++fix;
        }
        if (line.find(" exits ") != std::string::npos)
        {
            if (along >= diverge)
            {
                EXPECT_NE(line.find("exits count=0"), std::string::npos) << "passed";
                continue;
            }
            ++listed;
            ASSERT_NE(line.find("exits count=1 \"24\" \"Kulmbach/Neudrossenfeld\"@"), std::string::npos);
            exits[fix] = at(line);
            EXPECT_NEAR(exits[fix], diverge - along, 1.0);
        }
    }
    // The signs of the exit and the instruction of its junction say the same distance as the exits of that fix.
    size_t agreed = 0;
    fix = 0;
    for (const std::string& line : m_run->Log().Lines())
    {
        SCOPED_TRACE(line);
        fix += line.find(" fix ") != std::string::npos && NavigationTest::FieldOf(line, "along");
        const bool sign = line.find(" signs count=1 [exitnumber=\"24\"") != std::string::npos;
        const bool instruction = line.find(" instruction say=") != std::string::npos &&
                                 MorvaTest::LoggedKind(line) == "bear right, exit" &&
                                 line.find(" say=start ") == std::string::npos;
        const auto exit = exits.find(fix);
        if (exit != exits.end() && (sign || instruction))
        {
            ++agreed;
            EXPECT_NEAR(sign ? at(line) : std::stod(*NavigationTest::FieldOf(line, "in")), exit->second, 0.5);
        }
    }
    EXPECT_GT(listed, 140u) << "at every fix before the diverge";
    EXPECT_GT(agreed, 100u) << "signs and instructions beside the exits, within the signs' 3 km";
    const std::vector<std::string> said = Sentences();
    ASSERT_FALSE(said.empty()) << log;
    EXPECT_EQ(said.front(),
              "Attention, after 2 kilometres take the exit on the right number 24 towards Kulmbach/Neudrossenfeld ");
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "NorthBayreuthA70Exit24", {"exits", "signs", "instruction"}));
    ExpectReplayIdentityAlong(log, from, to, {Kind::HighwayExit, Kind::NaviSign});
}

// Down exit 56 of the A8 on the "monaco-guidance" map, the way in with three lanes:
//
//   A8 east  ==== through|through|slight_right ====> on
//                                         \___ exit 56, Monaco: the right lane to take (of 3, 2 left of it)
TEST_F(ExtractGuidanceDrives, MonacoGuidanceTheLanesOfExit56AreSpoken)
{
    const Library::LONGPOSITION from(734906, 4374413);
    const Library::LONGPOSITION to(737709, 4374569);
    const std::string log = Drive("monaco-guidance", from, to, {Kind::Lanes, Kind::NaviSign});
    const std::vector<std::string> said = Sentences();
    ASSERT_FALSE(said.empty()) << log;
    EXPECT_EQ(said.front(),
              "Attention, take the right lane then after 1 kilometre take the exit on the right number 56 towards "
              "Monaco ");
    size_t spoken = 0;
    for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "instruction", "say="))
    {
        if (const std::optional<std::string> lanes = NavigationTest::FieldOf(line, "lanes"))
        {
            ++spoken;
            EXPECT_EQ(MorvaTest::SpokenLanes(*lanes, "through|through|slight_right"),
                      "through:false through:false slight_right:true")
                << line;
        }
    }
    EXPECT_GT(spoken, 0u) << log;
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoGuidanceLanes56", {"lanes", "signs", "instruction"}));
    ExpectReplayIdentityAlong(log, from, to, {Kind::Lanes, Kind::NaviSign});
}
}  // namespace ExtractGuidance
