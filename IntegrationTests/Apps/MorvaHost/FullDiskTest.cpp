// The host's files on a full disk: each command that writes a file the user names, run in a mount namespace of its
// own whose output folder is a small file system filled up before the host starts. The write fails with the
// system's reason, the command exits 1 saying which file, and nothing is left in the folder: no empty file and no
// temporary one.
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
const std::string kFrom = "Boulevard Albert 1er";
const std::string kTo = "Avenue de la Costa";
constexpr const char* kLeft = "left in the full folder:";

// Runs what follows in a user and mount namespace of its own (no need to be root) where folder is a 64 kB file
// system filled by one file, then lists what the folder holds beside that file.
std::string InAFullFolder(const std::string& folder)
{
    return "unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs \"$0\" || exit 97; cat /dev/zero >\"$0/filler\" "
           "2>/dev/null; \"$@\"; status=$?; echo " +
           std::string(kLeft) + " $(ls -A \"$0\" | grep -vx filler); exit $status' '" + folder + "' ";
}

TEST(FullDiskTest, AFileThatCannotBeWrittenWholeIsNotLeftAndTheCommandSaysWhy)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(data.Path("res/voices")), "");
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea", "--virtual"});
    ASSERT_EQ(drive.status, 0) << drive.output;
    const std::string full = data.Path("full");
    std::filesystem::create_directories(full);

    const struct
    {
        std::vector<std::string> words;
        std::string said;
    } cases[] = {
        {{"route", kFrom, kTo, "--svg", full + "/route.svg"},
         "the picture could not be written to " + full + "/route.svg: No space left on device"},
        {{"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--events", full + "/events.log"},
         "cannot write " + full + "/events.log: No space left on device"},
        {{"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--svg", full + "/drive.svg"},
         "cannot write " + full + "/drive.svg: No space left on device"},
        {{"say", "Turn left", "--voice", "en-tts", "--wav", full + "/say.wav", "--virtual"},
         "cannot write " + full + "/say.wav: No space left on device"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.words.front());
        const AppsTest::HostRun run = AppsTest::RunHost(data, c.words, InAFullFolder(full));
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        ASSERT_NE(WEXITSTATUS(run.status), 97) << "no file system could be mounted: " << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.said << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string(kLeft) + "\n"), std::string::npos) << run.output;
    }
}
}  // namespace
