// The interface demo's map step as its users run it, on the Monaco an earlier run of the demo installed in its
// writable folder: the public map view's first complete frame of a route computed by the public route manager and a
// pin marker, put on the view through its map model, against its expected picture and against the host's map command
// with the camera the demo printed and the same route and marker, through the same renderer path; the Objective-C
// flavour's, through MVMapView with its map objects and its gesture recognizers, against the C++ flavour's lines and
// picture, a pan moving the centre by its points' metres, a pinch keeping the place under the fingers, a tap finding
// the pin.

#include "Apps/MorvaApiDemo/ApiDemoRun.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace
{

TEST(ApiDemoMapTest, TheDemosFrameIsTheHostsMap)
{
    MorvaTest::TempFolder data;
    const std::filesystem::path monaco = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(monaco.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    application.Leave(monaco);
    const AppsTest::HostRun demo = application.Run({"map", data.Path("demo.png")});
    ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
    ASSERT_EQ(WEXITSTATUS(demo.status), 0) << demo.output;
    for (const char* line : {"map: route: 1170 m, 116 s\n", "map: shown: the route and a pin on Boulevard Albert 1er\n",
                             "map: wrote demo.png, 1024x768\n"})
        EXPECT_NE(demo.output.find(line), std::string::npos) << line << demo.output;
    std::smatch camera;
    ASSERT_TRUE(
        std::regex_search(demo.output, camera, std::regex(R"(map: camera at ([0-9.]+), ([0-9.]+), zoom ([0-9.]+)\n)")))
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

// The bundle comes with no country's map: without an install, or after a run on another map (Liechtenstein's, as
// scripts/api-demo.sh leaves the folder), the step fails in either flavour, saying which map it lacks and what
// installs it (it failed with "error 9" of the route manager), and writes nothing.
TEST(ApiDemoMapTest, WithoutItsInstalledMapTheStepSaysWhichAndWhatInstallsIt)
{
    std::filesystem::path liechtenstein;
    for (const auto& folder : std::filesystem::directory_iterator(MorvaTest::ExtractMapsFolder("liechtenstein")))
        if (folder.path().filename().string().starts_with("lie."))
            liechtenstein = folder.path();
    ASSERT_FALSE(liechtenstein.empty()) << "no Liechtenstein map in " << MorvaTest::ExtractMapsFolder("liechtenstein");
    const struct
    {
        std::filesystem::path left;
        const char* loaded;
    } cases[] = {{{}, "the world overview"}, {liechtenstein, "the world overview, li"}};
    MorvaTest::TempFolder data;
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.loaded);
        application.Leave(c.left);
        for (const std::filesystem::path& program : {application.Program(), application.ObjCProgram()})
        {
            SCOPED_TRACE(program.filename().string());
            const AppsTest::HostRun demo = AppsTest::DemoApplication::Run(program, {"map", data.Path("demo.png")});
            ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
            EXPECT_EQ(WEXITSTATUS(demo.status), 1) << demo.output;
            EXPECT_NE(demo.output.find("MorvaApiDemo: map: the map of Monaco (mco) is not installed (offline maps: " +
                                       std::string(c.loaded) +
                                       "): the demo's whole run on it installs it, as scripts/api-demo.sh BUILD_DIR "
                                       "monaco runs it"),
                      std::string::npos)
                << demo.output;
            EXPECT_FALSE(data.Exists("demo.png"));
        }
    }
}

// The step's lines of a run's output, in order.
std::string MapLines(const std::string& output)
{
    std::istringstream lines(output);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("map: ", 0) == 0)
            kept += line + "\n";
    return kept;
}

// Both flavours print the same lines and draw the same picture (the view is opaque: what it shows is the frame's
// colours, so the C++ flavour's picture is compared without its alpha); the fingers do what they should.
TEST(ApiDemoMapTest, TheObjectiveCFlavourDrawsAndMovesAsTheCppOne)
{
    MorvaTest::TempFolder data;
    const std::filesystem::path monaco = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(monaco.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    application.Leave(monaco);
    const AppsTest::HostRun cpp = application.Run({"map", data.Path("cpp.png")});
    ASSERT_TRUE(WIFEXITED(cpp.status)) << cpp.output;
    ASSERT_EQ(WEXITSTATUS(cpp.status), 0) << cpp.output;
    const AppsTest::HostRun objc =
        AppsTest::DemoApplication::Run(application.ObjCProgram(), {"map", data.Path("objc.png")});
    ASSERT_TRUE(WIFEXITED(objc.status)) << objc.output;
    ASSERT_EQ(WEXITSTATUS(objc.status), 0) << objc.output;
    std::string lines = MapLines(cpp.output);
    EXPECT_EQ(lines, std::regex_replace(MapLines(objc.output), std::regex("objc\\.png"), "cpp.png"));

    MorvaTest::CPicture cppPicture;
    MorvaTest::CPicture objcPicture;
    ASSERT_TRUE(MorvaTest::ReadPng(data.Path("cpp.png"), cppPicture));
    ASSERT_TRUE(MorvaTest::ReadPng(data.Path("objc.png"), objcPicture));
    for (size_t alpha = 3; alpha < cppPicture.m_vecPixels.size(); alpha += 4)
        cppPicture.m_vecPixels[alpha] = 255;
    MorvaTest::CPicture diff;
    const MorvaTest::TPixelMatch match =
        MorvaTest::PixelMatch(objcPicture, cppPicture, MorvaTest::kRenderThreshold, &diff);
    EXPECT_LE(match.nDiffering, static_cast<int>(1024 * 768 * MorvaTest::kRenderAllowedShare));

    // "pan by 100, -150 points: the centre moved 234 m, 180.3 points of 1.29 m; ..."
    std::smatch pan;
    ASSERT_TRUE(std::regex_search(lines, pan,
                                  std::regex(R"(pan by 100, -150 points: the centre moved ([0-9]+) m, )"
                                             R"(([0-9.]+) points of ([0-9.]+) m)")))
        << lines;
    const double metresPerPoint = std::stod(pan[3].str());
    EXPECT_NEAR(std::stod(pan[1].str()), std::stod(pan[2].str()) * metresPerPoint, metresPerPoint + 0.5);
    std::smatch pinch;
    ASSERT_TRUE(std::regex_search(lines, pinch,
                                  std::regex(R"(pinch x2 about 500, 450: zoom ([0-9.]+) to ([0-9.]+), )"
                                             R"(the place under the fingers ([0-9]+) px away)")))
        << lines;
    EXPECT_NEAR(std::stod(pinch[1].str()) + 1.0, std::stod(pinch[2].str()), 0.011);
    EXPECT_LE(std::stoi(pinch[3].str()), 1);
    EXPECT_TRUE(std::regex_search(lines, std::regex(R"(map: tap at [0-9]+, [0-9]+: the pin on Boulevard Albert 1er)")))
        << lines;
}
}  // namespace
