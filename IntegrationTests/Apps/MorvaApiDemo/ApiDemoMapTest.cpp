// The interface demo's map step as its users run it, on the Monaco an earlier run of the demo installed in its
// writable folder: the public map view's first complete frame of a route computed by the public route manager and a
// pin marker, put on the view through its map model, against its expected picture and against the host's map command
// with the camera the demo printed and the same route and marker, through the same renderer path.

#include "Apps/MorvaApiDemo/ApiDemoRun.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace
{
using AppsTest::LeaveInTheDemosFolder;

// The map step's words.
AppsTest::HostRun RunDemo(const std::string& picture)
{
    return AppsTest::RunDemo({"map", picture});
}

TEST(ApiDemoMapTest, TheDemosFrameIsTheHostsMap)
{
    MorvaTest::TempFolder data;
    const std::filesystem::path monaco = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(monaco.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    LeaveInTheDemosFolder(monaco);
    const AppsTest::HostRun demo = RunDemo(data.Path("demo.png"));
    ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
    ASSERT_EQ(WEXITSTATUS(demo.status), 0) << demo.output;
    for (const char* line : {"map: route: 1170 m, 116 s\n", "map: shown: the route and a pin on Boulevard Albert 1er\n",
                             "map: wrote demo.png, 1024x768\n"})
        EXPECT_NE(demo.output.find(line), std::string::npos) << line << demo.output;
    std::smatch camera;
    ASSERT_TRUE(std::regex_search(demo.output, camera,
                                  std::regex(R"(map: camera at ([0-9.]+), ([0-9.]+), zoom ([0-9.]+)\n)")))
        << demo.output;
    MorvaTest::CPicture drawn;
    ASSERT_TRUE(MorvaTest::ReadPng(data.Path("demo.png"), drawn));
    EXPECT_TRUE(MorvaTest::MatchesRender(
        drawn, MorvaTest::SourceFolder() / "Tests/Apps/MorvaApiDemo/Pictures/route-box.png", "api-demo-map"));

    // The demo's ends and pin (its MapCases.h).
    const AppsTest::HostRun host = AppsTest::RunHost(
        data, {"map", data.Path("host.png"), "--size", "1024x768", "--layers", "Area,Roads,Route,MapObjects",
               "--center", camera[1].str() + ", " + camera[2].str(), "--zoom", camera[3].str(), "--route",
               "43.73286, 7.42217", "43.73972, 7.42515", "--marker", "43.73286, 7.42217, Boulevard Albert 1er"});
    ASSERT_TRUE(WIFEXITED(host.status)) << host.output;
    ASSERT_EQ(WEXITSTATUS(host.status), 0) << host.output;
    MorvaTest::CPicture hosts;
    ASSERT_TRUE(MorvaTest::ReadPng(data.Path("host.png"), hosts));
    MorvaTest::CPicture diff;
    const MorvaTest::TPixelMatch match = MorvaTest::PixelMatch(drawn, hosts, MorvaTest::kRenderThreshold, &diff);
    EXPECT_NE(host.output.find("route shown: 1170 m\n"), std::string::npos) << host.output;
    EXPECT_LE(match.nDiffering, static_cast<int>(1024 * 768 * MorvaTest::kRenderAllowedShare)) << host.output;
}

// The bundle comes with no country's map: without an install the step fails, saying why, and writes nothing.
TEST(ApiDemoMapTest, WithoutAnInstalledMapTheStepSaysWhy)
{
    MorvaTest::TempFolder data;
    LeaveInTheDemosFolder({});
    const AppsTest::HostRun demo = RunDemo(data.Path("demo.png"));
    ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
    EXPECT_EQ(WEXITSTATUS(demo.status), 1) << demo.output;
    EXPECT_NE(demo.output.find("MorvaApiDemo: map: no map is installed in "), std::string::npos) << demo.output;
    EXPECT_FALSE(data.Exists("demo.png"));
}
}  // namespace
