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

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
        // A frame that takes long on this machine is no warning.
        EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, R"((^|\n)[WE] [0-9]{2}/[0-9]{2}/[0-9]{2} )")) << run.output;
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

// The most frequent colour of the picture: its background.
uint32_t BackgroundOf(const MorvaTest::CPicture& picture)
{
    std::map<uint32_t, int> counts;
    for (size_t pixel = 0; pixel < picture.m_vecPixels.size(); pixel += 4)
        ++counts[uint32_t(picture.m_vecPixels[pixel]) << 16 | uint32_t(picture.m_vecPixels[pixel + 1]) << 8 |
                 picture.m_vecPixels[pixel + 2]];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The frame's colours are the skin's (a skin of the data folder stands before the resources' one): the shipped
// background, another skin's, and for an empty skin file no picture and the reason.
TEST(RenderCommandTest, TheFramesColoursComeFromTheSkin)
{
    MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    std::ifstream shippedFile(MorvaTest::HostResources() / "res/skin/default.xml");
    const std::string shipped((std::istreambuf_iterator<char>(shippedFile)), std::istreambuf_iterator<char>());
    const std::string background = R"(name="background" type="Library::CColor"><color value="0xf2efe9ff"/>)";
    ASSERT_NE(shipped.find(background), std::string::npos);
    std::string dark = shipped;
    dark.replace(dark.find(background), background.size(),
                 R"(name="background" type="Library::CColor"><color value="0x102030ff"/>)");
    const struct
    {
        const char* skin;
        std::string file;
        uint32_t background;  // red, green, blue
    } cases[] = {{"shipped", "", 0xF2EFE9u}, {"dark", dark, 0x102030u}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.skin);
        if (!c.file.empty())
            data.WriteFile("res/skin/default.xml", c.file);
        const std::string picture = data.Path(std::string(c.skin) + ".png");
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"render", picture, "--size", "128x96"});
        ASSERT_EQ(run.status, 0) << run.output;
        MorvaTest::CPicture drawn;
        ASSERT_TRUE(MorvaTest::ReadPng(picture, drawn));
        EXPECT_EQ(BackgroundOf(drawn), c.background);
    }
    data.WriteFile("res/skin/default.xml", "");
    const AppsTest::HostRun empty = AppsTest::RunHost(data, {"render", data.Path("empty.png"), "--size", "128x96"});
    ASSERT_TRUE(WIFEXITED(empty.status)) << empty.output;
    EXPECT_EQ(WEXITSTATUS(empty.status), 1) << empty.output;
    EXPECT_NE(empty.output.find("render failed: the skin set \"default\" cannot be read"), std::string::npos)
        << empty.output;
    EXPECT_FALSE(std::filesystem::exists(data.Path("empty.png")));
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
