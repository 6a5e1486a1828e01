// The host's render and labels commands on a copy of the built Monaco, run as their users run them: one frame of the
// roads around the map's centre, at both OpenGL ES levels and multisampled, and the same frame with the street names
// as labels, each compared with its expected picture.

#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

namespace
{
TEST(RenderCommandTest, AFrameOfTheRoadsAroundTheCentre)
{
    const struct
    {
        const char* expected;
        const char* shellFirst;
        const char* samples;
        const char* printed;
    } cases[] = {
        {"render", "", "0", "frame: 256x192, 0 samples, "},
        {"render", "MESA_GLES_VERSION_OVERRIDE=2.0 ", "0", "frame: 256x192, 0 samples, "},
        {"render-multisampled", "", "4", "frame: 256x192, 4 samples, "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.shellFirst) + c.samples);
        MorvaTest::TempFolder data;
        ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
        const std::string picture = data.Path("frame.png");
        const AppsTest::HostRun run =
            AppsTest::RunHost(data, {"render", picture, "--size", "256x192", "--samples", c.samples}, c.shellFirst);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_NE(run.output.find(c.printed), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(" 5 objects drawn"), std::string::npos) << run.output;
        MorvaTest::CPicture drawn;
        ASSERT_TRUE(MorvaTest::ReadPng(picture, drawn));
        EXPECT_TRUE(MorvaTest::MatchesRender(
            drawn, MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures" / (std::string(c.expected) + ".png"),
            std::string("RenderCommandTest.") + c.expected));
    }
}

// The developer panels lie over the frame: their figures change from run to run, so the picture is only seen to
// differ from the frame without them over a large share of its pixels.
TEST(RenderCommandTest, TheDeveloperPanelsLieOverTheFrame)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const std::string picture = data.Path("frame.png");
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"render", picture, "--gui", "--size", "256x192"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    MorvaTest::CPicture drawn;
    MorvaTest::CPicture bare;
    ASSERT_TRUE(MorvaTest::ReadPng(picture, drawn));
    ASSERT_TRUE(MorvaTest::ReadPng(MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/render.png", bare));
    const MorvaTest::TPixelMatch match = MorvaTest::PixelMatch(drawn, bare, MorvaTest::kRenderThreshold, nullptr);
    EXPECT_GT(match.nDiffering, 256 * 192 / 10);
    // Each panel a map window with a developer GUI registers was drawn, the skin editor's too: the GUI keeps the
    // places of the windows it drew.
    const std::string places = data.ReadFile("imgui.ini");
    for (const char* window : {"Dialogs", "Basic Renderer Stats", "Threading", "Renderer resources", "Resource manager",
                               "File operations", "Log", "Skin Editor"})
        EXPECT_NE(places.find(std::string("[Window][") + window + "]"), std::string::npos) << window << "\n" << places;
}

// The street names turned along their roads, none over another, their pictures in one atlas.
TEST(RenderCommandTest, StreetNamesAsLabels)
{
    for (const char* shellFirst : {"", "MESA_GLES_VERSION_OVERRIDE=2.0 "})
    {
        SCOPED_TRACE(shellFirst);
        MorvaTest::TempFolder data;
        ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
        const std::string picture = data.Path("labels.png");
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"labels", picture, "--size", "512x384"}, shellFirst);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_NE(run.output.find("frame: 512x384, 0 samples, "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(" street names drawn\natlas 0: 2048x1024, "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("atlas 1:"), std::string::npos) << run.output;
        MorvaTest::CPicture drawn;
        ASSERT_TRUE(MorvaTest::ReadPng(picture, drawn));
        EXPECT_TRUE(MorvaTest::MatchesRender(
            drawn, MorvaTest::SourceFolder() / "Tests/Apps/MorvaHost/Pictures/labels.png", "RenderCommandTest.labels"));
    }
}

TEST(RenderCommandTest, WordsItCannotReadAreRefused)
{
    MorvaTest::TempFolder data;
    for (const char* command : {"render", "labels"})
    {
        for (const char* size : {"256", "0x10", "256x192x1", "wide"})
        {
            const AppsTest::HostRun run = AppsTest::RunHost(data, {command, data.Path("frame.png"), "--size", size});
            ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
            EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
            EXPECT_NE(run.output.find(std::string("cannot read --size ") + size + ": " + command), std::string::npos)
                << run.output;
        }
    }
}
}  // namespace
