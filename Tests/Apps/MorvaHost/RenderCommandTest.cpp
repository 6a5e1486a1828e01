// The host's render command on a copy of the built Monaco, run as its users run it: one frame of the roads around
// the map's centre, at both OpenGL ES levels and multisampled, compared with its expected picture.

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
}

TEST(RenderCommandTest, WordsItCannotReadAreRefused)
{
    MorvaTest::TempFolder data;
    for (const char* size : {"256", "0x10", "256x192x1", "wide"})
    {
        const AppsTest::HostRun run = AppsTest::RunHost(data, {"render", data.Path("frame.png"), "--size", size});
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
        EXPECT_NE(run.output.find(std::string("cannot read --size ") + size), std::string::npos) << run.output;
    }
}
}  // namespace
