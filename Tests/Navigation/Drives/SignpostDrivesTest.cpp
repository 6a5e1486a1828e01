// Signposts ahead on drives through the whole engine, on the virtual clock, down two exits of the A8: on the built
// Monaco the exit's number and name from its junction node, on the "monaco-guidance" map its destinations too, with
// the route number of exit 58 in the shield the shipped rules give it; and that map's two town junctions, up Avenue
// Princesse Alice and along Avenue Princesse Grace to Rond-Point du Portier.
//
//   A8 west ===(signs)===> 56 ===> 57                 A8 south ===(signs)===> 58 ===> Monaco
//                           \___ A 500 ramp ==> end                            \___ ramp ==> end
#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Environment/BuildPaths.h"

#include "MapWriter/Folder/MapFolder.h"

#include <gtest/gtest.h>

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
    Library::LONGPOSITION to;  // the end of the exit's ramp
};
const Exit kExit56{{734906, 4374413}, {736945, 4374425}};
const Exit kExit58{{744933, 4376979}, {744532, 4376042}};
const Exit kPrincesseAlice{{742595, 4373895}, {742559, 4374045}};  // up the avenue, on towards Larvotto
const Exit kPortier{{743398, 4374727}, {742996, 4374196}};         // Avenue Princesse Grace, towards Port Hercule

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
    CDriveRun run({.analyzers = {Kind::NaviSign}});
    NavigationTest::RepublishThenRemove(run, Kind::NaviSign, {40500, 80500});
    const std::string log = DriveDown(run, kExit56);
    EXPECT_EQ(ListsOf(run.Log()),
              (std::vector<std::string>{R"(count=1 [exitnumber="56" / exitname="Monaco" /]@ p=98)", "count=0"}))
        << log;
    NavigationTest::ExpectRepublishedThenCleared(log, "signs", "count=0", {40500, 80500});
    EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden("MonacoExit56Signs")));
}

// A---->----B---->----C---->----D      300 m each at 60 km/h, one way east; at B a sign towards Menton (BC), at C one
//                                      towards Nice (CD) whose line the map gives as of no known type
//
// From A the list holds Menton's sign (the one at C only raises what it repeats). Once past B the walk meets the
// bad sign first: the run fails, and the list is cleared rather than left showing the sign passed at B.
using SignpostPictureDrives = MorvaTest::FileLayerFixture;

TEST_F(SignpostPictureDrives, ABadSignAheadClearsTheListRatherThanLeaveOnePassed)
{
    const MorvaTest::BuiltMaps::MapPicture picture{
        .picture = "A--------->--------------------B--------->--------------------C--------->--------------------D",
        .speedCategories = {{"AB", 4}, {"BC", 4}, {"CD", 4}},
        .destinations = {{"BC", {.places = {"Menton"}}}, {"CD", {.places = {"Nice"}}}}};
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
    const auto bad = drive(true);
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[0], sound[0]);
    EXPECT_EQ(bad[1].second, "count=0");
    EXPECT_EQ(bad[1].first, sound[1].first) << "cleared once B is passed, not kept until C";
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
        CDriveRun run({.analyzers = {Kind::NaviSign}});
        const std::string log = DriveDown(run, c.exit);
        EXPECT_EQ(ListsOf(run.Log()), c.lists) << log;
        EXPECT_TRUE(MorvaTest::MatchesGolden(log, NavigationTest::Golden(std::string("MonacoGuidanceSigns") + c.name)));
    }
}
}  // namespace
