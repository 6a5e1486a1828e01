// The host as a new user meets it: a usage text for words it does not take, and a normal run of each command on the
// built Monaco that logs no error line.
#include "Apps/MorvaHost/HostRun.h"
#include "Apps/MorvaHost/HostRefusals.h"

#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

namespace
{
TEST(HostRunTest, WordsItDoesNotTakeGetTheUsageTextAndExit2)
{
    const MorvaTest::TempFolder data;
    const AppsTest::HostRun help = AppsTest::RunHost(data, {"--help"});
    ASSERT_TRUE(WIFEXITED(help.status)) << help.output;
    EXPECT_EQ(WEXITSTATUS(help.status), 0) << help.output;
    EXPECT_EQ(help.output.rfind("usage: MorvaHost [COMMAND] [RESOURCES-FOLDER [DATA-FOLDER]]\n", 0), 0u) << help.output;
    AppsTest::ExpectRefusals(data, {
                                       {{"foo"}, 2, "\"foo\" is no command and no folder\n\nusage: MorvaHost"},
                                       {{"route", "A", "B", "bicycle"}, 2, "\"bicycle\" is no word route takes"},
                                       {{"replay", "--route"}, 2, "the replay needs its NMEA log"},
                                   });
}

// Each command once logged error lines about resources no folder held ("res/routing/CountriesInfo.xml", the
// routing settings), and the speed-camera database no map folder has; the text command, on the machine's own fonts,
// ended in a leak report of fontconfig's. The drive and the replay are run by ReplayCommandTest.
TEST(HostRunTest, ANormalRunOfEachCommandLogsNoErrorLine)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(data.Path("res/voices")), "");
    const std::vector<std::vector<std::string>> commands = {
        {},
        {"search", "Avenue de la Costa"},
        {"reverse", "43.73114", "7.41976"},
        {"route", "Boulevard Albert 1er", "Avenue de la Costa"},
        {"skins"},
        {"text", "Boulevard Albert 1er", data.Path("street.png")},
        {"texture", data.Path("street.png"), data.Path("drawn.png")},
        {"voices"},
        {"say", "Turn left"},
        {"phrases", "Boulevard Albert 1er", "Avenue de la Costa", "--voice", MorvaTest::Audio::kSpeechVoice,
         "--virtual"},
        {"gl-info"},
    };
    for (const std::vector<std::string>& words : commands)
    {
        SCOPED_TRACE(testing::PrintToString(words));
        const AppsTest::HostRun run = AppsTest::RunHost(data, words);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        AppsTest::ExpectNoErrorLine(run);
        EXPECT_NE(run.output.find("\nsystem: linux, "), std::string::npos) << run.output;
    }
    // The tour is of the country map, not of the world map of its borders beside it.
    EXPECT_NE(AppsTest::RunHost(data, {}).output.find("touring around Monaco"), std::string::npos);
}
}  // namespace
