// Signposts ahead on drives through the whole engine, on the virtual clock, down two exits of the A8: on the built
// Monaco the exit's number and name from its junction node, on the "monaco-guidance" map its destinations too, with
// the route number of exit 58 in the shield the shipped rules give it; and that map's two town junctions, up Avenue
// Princesse Alice and along Avenue Princesse Grace to Rond-Point du Portier.
//
//   A8 west ===(signs)===> 56 ===> 57                 A8 south ===(signs)===> 58 ===> Monaco
//                           \___ A 500 ramp ==> end                            \___ ramp ==> end
#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/ReplayIdentity.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Environment/BuildPaths.h"

#include "MapWriter/Folder/MapFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

struct Exit
{
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;  // on the slip roads beyond the exit, where another joins them
};
const Exit kExit56{{734906, 4374413}, {737709, 4374569}};
const Exit kExit58{{744933, 4376979}, {744511, 4375970}};
const Exit kPrincesseAlice{{742595, 4373895}, {742559, 4374045}};  // up the avenue, on towards Larvotto
const Exit kPortier{{743398, 4374727}, {742996, 4374196}};         // Avenue Princesse Grace, towards Port Hercule

const CDriveRun::Options kSigns{.analyzers = {Kind::NaviSign}};

std::string DriveDown(CDriveRun& run, const Exit& exit)
{
    const auto route = run.ComputeRoute({exit.from, exit.to});
    if (!route)
        return run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}});
    return run.Drive(driver);
}

// The distinct lists published, the distances left out: distances move every second.
std::vector<std::string> ListsOf(const DriveReplay::CDriveLog& log)
{
    std::vector<std::string> lists;
    for (std::string line : NavigationTest::LinesOf(log, "signs"))
    {
        line = line.substr(line.find("signs ") + 6);
        for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + 1))
            line.erase(at + 1, line.find(' ', at) - at - 1);
        if (lists.empty() || lists.back() != line)
            lists.push_back(line);
    }
    return lists;
}

using SignpostDrives = NavigationTest::MonacoDrives;

TEST_F(SignpostDrives, DownExit56ItsNumberAndNameAreListedUntilItIsTaken)
{
    const auto drive = [](CDriveRun& run)
    {
        NavigationTest::RepublishThenRemove(run, Kind::NaviSign, {40500, 80500});
        return DriveDown(run, kExit56);
    };
    std::string log;
    {
        CDriveRun run(kSigns);
        log = drive(run);
        EXPECT_EQ(ListsOf(run.Log()),
                  (std::vector<std::string>{R"(count=1 [exitnumber="56" / exitname="Monaco" /]@ p=98)", "count=0"}))
            << log;
    }
    NavigationTest::ExpectRepublishedThenCleared(log, "signs", "count=0", {40500, 80500});
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoExit56Signs", {"signs"}));
    NavigationTest::ExpectReplayIdentity(log, kSigns, m_roots.Writable("res/voices"), drive);
}

// A---->----B--[to Menton]>--C--[to Nice]>--D      300 m each at 60 km/h, one way east; at B a sign towards Menton
//                                                (BC), at C one towards Nice (CD) whose line the map gives as of no
//                                                known type
//
// From A the list holds Menton's sign (the one at C only raises what it repeats). Once past B the walk meets the
// bad sign first: its runs fail, and the last good list stays, as no later run of the route succeeds (the walk from
// C on reads the bad sign of CD too).
using SignpostPictureDrives = MorvaTest::FileLayerFixture;

TEST_F(SignpostPictureDrives, ABadSignAheadKeepsTheLastGoodList)
{
    const MorvaTest::BuiltMaps::MapPicture picture{
        .picture = "A--------->--------------------B--[to Menton]>----------------C--[to Nice]>------------------D",
        .speedCategories = {{"AB", 4}, {"BC", 4}, {"CD", 4}}};
    const auto junction = [&](char letter)
    {
        const MapBuilder::GeoPoint point =
            MorvaTest::BuiltMaps::JunctionPosition(MorvaTest::BuiltMaps::ReadPicture(picture), letter);
        return Library::LONGPOSITION(point.x, point.y);
    };
    // The lists of a drive from A to D, each with when it came.
    const auto drive = [&](bool bad)
    {
        MorvaTest::BuiltMaps::SignpostChanges changes;
        if (bad)
            changes["CD"] = [](MapBuilder::Signpost& sign) { sign.lines[0].type = MapBuilder::ESignLine(9); };
        std::filesystem::remove_all(m_roots.Writable("maps"));
        MapWriter::WriteMapFolder(
            m_roots.Writable("maps"),
            MorvaTest::BuiltMaps::BuildPictureMap(picture, "deu", MapBuilder::EFileBlocks::Brotli, {}, changes)
                .build.folder);
        CDriveRun run({.analyzers = {Kind::NaviSign}});
        const std::string log = DriveDown(run, {junction('A'), junction('D')});
        std::vector<std::pair<int64_t, std::string>> lists;
        const std::vector<std::string> distinct = ListsOf(run.Log());
        for (const std::string& line : NavigationTest::LinesOf(run.Log(), "signs"))
        {
            if (lists.size() < distinct.size() && line.find(distinct[lists.size()].substr(0, 20)) != std::string::npos)
                lists.emplace_back(NavigationTest::TimeOf(line), distinct[lists.size()]);
        }
        EXPECT_EQ(lists.size(), distinct.size()) << log;
        return lists;
    };
    const auto sound = drive(false);
    ASSERT_EQ(sound.size(), 3u);
    EXPECT_EQ(sound[0].second, R"(count=1 [place="Menton" /]@ p=94)");
    EXPECT_EQ(sound[1].second, R"(count=1 [place="Nice" /]@ p=96)") << "past B";
    EXPECT_EQ(sound[2].second, "count=0") << "past C";
    EXPECT_EQ(drive(true), decltype(sound){sound[0]}) << "the last good list kept";
}

// Junctions one way east, the columns between each and the next.
std::string OneWayEast(const std::string& letters, const std::vector<size_t>& columns)
{
    std::string picture(1, letters[0]);
    for (size_t i = 0; i < columns.size(); ++i)
        picture += std::string(columns[i] - 2, '-') + ">" + letters[i + 1];
    return picture;
}

// How far ahead the walk looks, one way east at 60 km/h, 100 m a column, the vehicle from A: each case's sign is
// first listed once the road carrying it begins within the case's limit of the vehicle, told by the distance of
// the first list that shows it (to the junction at the end of the road it is listed from). A fix every second
// moves the vehicle about 17 m, so the limit is reached within the last 60 m.
//
//   nothing paired:  A ---- 4000 m ---- B -300- C -300- D             BC's sign, towards CD, from 3000 m
//   paired at once:  A -1000- B ---- 2700 m ---- C -300- D -300- E    AB's sign; CD's, repeating it, from 3500 m
//   class changed:   A -500- B -500- C -300- D -300- E                 B to E secondary: CD's sign 500 m past B
//                    A -500- B -300- C -300- D -300- E                 the same 300 m past B
TEST_F(SignpostPictureDrives, TheWalkEndsAtItsDistanceLimits)
{
    const auto secondaryFromB = [](const std::vector<size_t>& columns)
    {
        return MorvaTest::BuiltMaps::MapPicture{.picture = OneWayEast("ABCDE", columns),
                                                .classes = {{"AB", 4}, {"BC", 2}, {"CD", 2}, {"DE", 2}},
                                                .destinations = {{"DE", {.places = {"Nice"}}}}};
    };
    const struct
    {
        const char* name;
        MorvaTest::BuiltMaps::MapPicture picture;
        std::string listed;    // a text of the first list that shows the sign
        double firstDistance;  // the distance in that list when the limit is exact
    } cases[] = {
        // BC begins 4000 m from A, so its sign is first seen 3000 m before B: 3300 m before C.
        {"NothingPairedWithin3000m",
         {.picture = OneWayEast("ABCD", {40, 3, 3}), .destinations = {{"CD", {.places = {"Nice"}}}}},
         R"(place="Nice")",
         3300},
        // AB's sign towards Menton is paired at once; CD, 3700 m from A, repeats it: the boost comes when CD begins
        // 3500 m ahead, 800 m before B, where AB's sign is listed.
        {"PairedWalksOnTo3500m",
         {.picture = OneWayEast("ABCDE", {10, 27, 3, 3}),
          .destinations = {{"BC", {.places = {"Menton"}}}, {"DE", {.places = {"Menton"}}}}},
         "p=194",
         800},
        // The road class changes at B, 500 m from A; CD begins 1000 m from A, 500 m past the change: its sign is
        // listed only once the vehicle is past B, 800 m before D.
        {"ClassChangedWithin400m", secondaryFromB({5, 5, 3, 3}), R"(place="Nice")", 800},
        // The same with CD beginning 300 m past the change: listed from A, 1100 m before D.
        {"ClassChangedOnlyJustBefore", secondaryFromB({5, 3, 3, 3}), R"(place="Nice")", 1100},
    };
    for (auto c : cases)
    {
        SCOPED_TRACE(c.name);
        c.picture.metresPerColumn = 100;
        const MorvaTest::BuiltMaps::Drawing drawing = MorvaTest::BuiltMaps::ReadPicture(c.picture);
        for (const MorvaTest::BuiltMaps::DrawnRoad& road : drawing.roads)
            c.picture.speedCategories[std::string{road.from, road.to}] = 4;
        std::filesystem::remove_all(m_roots.Writable("maps"));
        MapWriter::WriteMapFolder(
            m_roots.Writable("maps"),
            MorvaTest::BuiltMaps::BuildPictureMap(c.picture, "deu", MapBuilder::EFileBlocks::Brotli).build.folder);
        const auto at = [&](char letter)
        {
            const MapBuilder::GeoPoint point = MorvaTest::BuiltMaps::JunctionPosition(drawing, letter);
            return Library::LONGPOSITION(point.x, point.y);
        };
        CDriveRun run({.analyzers = {Kind::NaviSign}});
        const std::string log = DriveDown(run, {at('A'), at(drawing.junctions.back().letter)});
        const std::vector<std::string> lines = NavigationTest::LinesOf(run.Log(), "signs");
        const auto first =
            std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(c.listed) != std::string::npos; });
        ASSERT_NE(first, lines.end()) << log;
        const double distance = std::stod(first->substr(first->find('@') + 1));
        EXPECT_LE(distance, c.firstDistance + 1) << *first;
        EXPECT_GT(distance, c.firstDistance - 60) << *first;
    }
}

using GuidanceSignpostDrives = NavigationTest::MonacoGuidanceSignDrives;

TEST_F(GuidanceSignpostDrives, AtThePatchedJunctionsTheirDestinationsAreListedWithTheirShields)
{
    const struct
    {
        const char* name;
        Exit exit;
        std::vector<std::string> lists;
    } cases[] = {
        {"56",
         kExit56,
         {R"(count=1 [exitnumber="56" / exitname="Monaco" / place="Monaco" / place="Beausoleil" / )"
          R"(pictogram="city_centre"#3 /]@ p=98)",
          "count=0"}},
        {"58",
         kExit58,
         {R"(count=1 [exitnumber="58" / exitname="Monaco" / route="D 6007"(6 "D 6007" 1) / place="Monaco" / )"
          R"(place="Menton" /]@ p=98 colours=ff000000/ffffffff/ff000000)",
          "count=0"}},
        {"PrincesseAlice", kPrincesseAlice, {R"(count=1 [place="Monte-Carlo" / place="Larvotto" /]@ p=92)", "count=0"}},
        {"Portier", kPortier, {R"(count=1 [place="Port Hercule" / place="Fontvieille" /]@ p=89)", "count=0"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto drive = [&c](CDriveRun& run) { return DriveDown(run, c.exit); };
        std::string log;
        {
            CDriveRun run(kSigns);
            log = drive(run);
            EXPECT_EQ(ListsOf(run.Log()), c.lists) << log;
        }
        EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, std::string("MonacoGuidanceSigns") + c.name, {"signs"}));
        NavigationTest::ExpectReplayIdentity(log, kSigns, m_roots.Writable("res/voices"), drive);
    }
}
}  // namespace
