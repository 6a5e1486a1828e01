/*
 * Runs the host's text and skins commands and judges them from outside, by exit status, printed
 * output and the picture file written. Each test gets its own fixture, so its data folder and
 * environment are in place before the host starts and are not shared with another test. The
 * accepted commands must exit with 0, while the refused ones are checked as a table of words,
 * number and message.
 */
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/ScopedEnvironment.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace
{
// A data folder whose resources are those the build put beside the host (its skins and fonts); fontconfig reads
// the tests' own configuration, which knows the DejaVu fonts alone.
class SkinsAndTextCommandTest : public testing::Test
{
protected:
    SkinsAndTextCommandTest()
    {
        // Without the recursive option only the files directly in the folder would be copied, not
        // its subfolders.
        std::filesystem::copy(MorvaTest::HostResources(), m_data.Path("resources"),
                              std::filesystem::copy_options::recursive);
    }

    MorvaTest::TempFolder m_data;
    MorvaTest::ScopedEnvironment m_fonts{{{"FONTCONFIG_FILE", MorvaTest::FontsConfigFile().string()},
                                          {"GDK_SCALE", ""},
                                          {"QT_SCALE_FACTOR", ""}}};
};

TEST_F(SkinsAndTextCommandTest, TheTextCommandWritesThePicture)
{
    const std::string picture = m_data.Path("street.png");
    const AppsTest::HostRun run = AppsTest::RunHost(
        m_data, {"text", "Boulevard Albert 1er", picture, "--font", "bold", "--size", "16", "--outline", "1.5"});
    // The status is a raw wait status: WEXITSTATUS means something only after a normal exit, so a
    // host killed by a signal stops the test here.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    // The exact size depends on the font found, the size and the outline together, so a change in
    // any of them can show here.
    EXPECT_NE(run.output.find("text: \"Boulevard Albert 1er\" in bold 16, outline 1.5: 195x25 pixels"),
              std::string::npos)
        << run.output;
    std::ifstream file(picture, std::ios::binary);
    // A PNG file starts with a non-text byte, then "PNG", hence the offset of 1 below. The zeros
    // make a missing or empty file fail the comparison.
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(SkinsAndTextCommandTest, TheSkinsCommandListsWhatTheSetsResolve)
{
    const AppsTest::HostRun run = AppsTest::RunHost(m_data, {"skins", "--set", "night"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    // The count is exact, so a skin change that adds or removes objects must update it.
    for (const char* line : {"skins: res/skin/skin_config.xml, sets day, default, night", "  night: night, default",
                             "active: night, default", "objects: 485 resolved, 0 failed", "map/colors/colors.area",
                             "map/cityBuildings/colors.city2d"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    // The leading newline ties the level letter to the start of a line.
    EXPECT_EQ(run.output.find("\nW "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\nE "), std::string::npos) << run.output;
}

// The host's folders follow the command's words: only refusals that no folder can complete are tried here.
TEST_F(SkinsAndTextCommandTest, BadWordsAreRefused)
{
    // 2 goes with an option value that cannot be read, 1 with a readable command that fails.
    AppsTest::ExpectRefusals(m_data, {
                                         {{"text", "Rue", "x.png", "--size", "0"}, 2, "cannot read --size 0"},
                                         {{"text", "Rue", "x.png", "--outline", "thick"}, 2,
                                          "cannot read --outline thick"},
                                         {{"skins", "--set", "nowhere"}, 1, "skins failed: no set \"nowhere\""},
                                     });
}
}  // namespace
