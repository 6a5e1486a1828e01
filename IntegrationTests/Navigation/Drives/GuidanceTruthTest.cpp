// The guidance truth over every drive golden, and the checker's own cases on short logs in the recorder's form.
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/RouteDriver.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Guidance/GuidanceTruth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
// A file that can't be opened gives an empty string here, not an error, so the checker would then
// be handed a log without lines.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Every golden a drive test compares its log with: zero violations; the differences are printed.
TEST(GuidanceTruth, EveryDriveGoldenSpeaksWhatItPublished)
{
    // Only the folder of this path is used, so no golden named "x" has to exist.
    const std::filesystem::path folder = NavigationTest::Golden("x").parent_path();
    size_t goldens = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() != ".log")
            continue;
        ++goldens;
        const MorvaTest::GuidanceTruth truth = MorvaTest::CheckGuidanceTruth(Read(entry.path()));
        std::cout << entry.path().filename().string() << ": " << MorvaTest::Describe(truth);
        EXPECT_TRUE(truth.violations.empty()) << entry.path() << "\n" << MorvaTest::Describe(truth);
    }
    // With no log in the folder the loop would check nothing and the test would pass, so at least
    // one must have been read.
    EXPECT_GT(goldens, 0u);
}

// Ties the lines of a case together: Fix puts the vehicle on this road by default, and the lanes
// line below lists lanes under the same text. A case that gives Fix another road breaks the tie,
// and lanes spoken there are a violation.
const char* const kRoad = "[RoadId: [iso=mco][lod=0],offset=165398]";

// The route leaves at 901 m.
const std::string kExit57 = "t=450 junction R1 000 part=0 type=10/10 exit=0 at=43.743660,7.375840 along=901.0 bend=5 "
                            "from=43.743668,7.375779 road=" +
                            std::string(kRoad) + "\n";

// The vehicle is 1 m along the route in every fix made here, which sets where a listed exit lies.
// Exit 57 at 900 m is at 901 m along, the junction of kExit57, so its missing sign is a violation;
// exit 55 at 500 m is at 501 m, where the route has no junction, and passes.
std::string Fix(int t, const std::string& road = kRoad)
{
    return "t=" + std::to_string(t) + " fix raw=43.7,7.4 snapped=43.7,7.4 road=" + road + " route=R1 on along=1.0\n";
}

TEST(GuidanceTruth, CasesOfTheChecker)
{
    // Two roads are listed so that the fix has to choose. On kRoad "-**-" is four lanes, two to
    // take and one beside them, spoken as lanes=4/2/1; the "**" of the other road must not be
    // used.
    const std::string lanes =
        std::string("t=1000 lanes active=1 at=200.0 [RoadId: [iso=mco][lod=0],offset=9]|** ") + kRoad + "|-**-\n";
    // Both signs stand at 210 m, 5 m from the prepare at 205 m, so all their texts are due in it.
    // An approaching at 40 m is too far from them, and speaking them there is a difference.
    // Doubled quotes are quotes inside a text.
    const std::string signs = "t=1000 signs count=2 [exitnumber=\"56\" / exitname=\"Monaco\" / route=\"A8\"(1 \"A8\" "
                              "3)]@210.0 p=98 [place=\"Nice \"\"Est\"\"\" /]@210.0 p=40\n";
    // Has no line end, so that a case can append the spoken fields and close the line itself.
    const std::string say = "t=1000 instruction say=prepare vehicle=1 junction=5/0 at=43.7,7.4 in=205.0";
    struct Case
    {
        const char* name;
        std::string log;
        // Violations fail the golden and drive tests; differences are only reported there, but
        // both counts are pinned here.
        size_t violations;
        size_t differences;
    };
    // The order of the pieces matters: an instruction is held to what was published before it, so
    // "lanes none" between the lanes and the instruction turns a correct advice into a violation.
    const Case cases[] = {
        {"lanes and signs spoken as published",
         Fix(1000) + lanes + signs + say + " lanes=4/2/1 number=\"A8\" sign=\"Monaco\" sign=\"Nice \"\"Est\"\"\"\n", 0,
         0},
        {"one lane too few to take", Fix(1000) + lanes + say + " lanes=4/1/1\n", 1, 0},
        {"lanes of another road", Fix(1000, "-") + lanes + say + " lanes=4/2/1\n", 1, 0},
        {"lanes after the result was cleared", Fix(1000) + lanes + "t=1000 lanes none\n" + say + " lanes=4/2/1\n", 1,
         0},
        {"a sign text left out", Fix(1000) + signs + say + " number=\"A8\" sign=\"Monaco\"\n", 1, 0},
        {"signs spoken with no list", Fix(1000) + say + " sign=\"Monaco\"\n", 1, 0},
        {"a later junction's sign",
         Fix(1000) + signs +
             "t=1000 instruction say=approaching vehicle=1 junction=5/0 at=43.7,7.4 in=40.0 number=\"A8\" "
             "sign=\"Monaco\" sign=\"Nice \"\"Est\"\"\"\n",
         0, 1},
        {"the start says no signs", Fix(1000) + signs + "t=1000 instruction say=start vehicle=1 junction=7/0 in=0.0\n",
         0, 0},
        {"an exit on its sign", "t=1000 exits count=1 \"56\" \"Monaco\"@210.5\n" + signs, 0, 0},
        {"an exit at another distance than its sign", "t=1000 exits count=1 \"56\" \"Monaco\"@260.0\n" + signs, 0, 1},
        {"an exit the route leaves by on no sign",
         kExit57 + Fix(1000) + signs + "t=2000 exits count=1 \"57\" \"Roquebrune-Cap Martin\"@900.0\n", 1, 0},
        {"an exit the route passes on no sign",
         kExit57 + Fix(1000) + signs + "t=2000 exits count=1 \"55\" \"La Turbie\"@500.0\n", 0, 0},
        {"the sentence heard after the signs",
         Fix(1000) + signs + say +
             " number=\"A8\" sign=\"Monaco\" sign=\"Nice \"\"Est\"\"\" audio=\"Attention, take the exit\"\n",
         0, 0},
        {"exits with no signposts published", "t=2000 exits count=1 \"57\" \"Roquebrune-Cap Martin\"@900.0\n", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MorvaTest::GuidanceTruth truth = MorvaTest::CheckGuidanceTruth(c.log);
        // Exact counts catch a checker that has grown too strict as well as one that misses
        // something.
        EXPECT_EQ(truth.violations.size(), c.violations) << MorvaTest::Describe(truth);
        EXPECT_EQ(truth.differences.size(), c.differences) << MorvaTest::Describe(truth);
    }
}
}  // namespace

namespace
{
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

using GuidanceTruthDrives = NavigationTest::MonacoGuidanceSignDrives;

// Drives through the map's arrowed and signed junctions with every guidance analyzer on at once: the instructions
// speak the lanes and signs published before them, and each exit listed stands on a sign.
TEST_F(GuidanceTruthDrives, EveryGuidanceAnalyzerOnAtOnceSpeaksWhatWasPublished)
{
    const struct
    {
        const char* name;
        Library::LONGPOSITION from;
        Library::LONGPOSITION to;
    } drives[] = {
        {"A8 east, off at exit 57", {734906, 4374413}, {738446, 4374715}},
        {"down exit 56", {734906, 4374413}, {737709, 4374569}},
        {"down exit 58", {744933, 4376979}, {744511, 4375970}},
        {"up Avenue Princesse Alice", {742595, 4373895}, {742559, 4374045}},
        {"to Rond-Point du Portier", {743398, 4374727}, {742996, 4374196}},
    };
    for (const auto& drive : drives)
    {
        SCOPED_TRACE(drive.name);
        // A new run for each drive, so that nothing published on one drive can vouch for what is
        // spoken on the next.
        DriveReplay::CDriveRun run({.analyzers = {Kind::Lanes, Kind::NaviSign, Kind::HighwayExit, Kind::Instructions}});
        const auto route = run.ComputeRoute({drive.from, drive.to});
        // A failed assertion leaves the whole test, so the drives after this one are not driven.
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        // The driver follows the same route that navigation was just given, so the vehicle keeps
        // to the guided way.
        DriveReplay::CRouteDriver driver({{route, std::nullopt}});
        const std::string log = run.Drive(driver);
        const MorvaTest::GuidanceTruth truth = MorvaTest::CheckGuidanceTruth(log);
        std::cout << drive.name << ": " << MorvaTest::Describe(truth);
        // A log with nothing to compare would also have no violations, so each drive must yield at
        // least one check.
        EXPECT_GT(truth.checked, 0u) << log;
        EXPECT_TRUE(truth.violations.empty()) << MorvaTest::Describe(truth) << log;
    }
}
}  // namespace
