#include "PAL/Filesystem/WholeFileWrite.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
using PAL::Filesystem::CWholeFileWriter;
using PAL::Filesystem::WriteWholeFile;

// The names in the folder, sorted.
std::string Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    std::string listing;
    for (const std::string& name : names)
        listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

TEST(WholeFileWriteTest, ANewFileOrOneReplacedHoldsEveryByteAndNoTemporaryIsLeft)
{
    const MorvaTest::TempFolder folder;
    const std::string file = folder.Path("out.svg");
    EXPECT_EQ(WriteWholeFile(file, "first, the longer text"), "");
    EXPECT_EQ(WriteWholeFile(file, "second"), "");
    EXPECT_EQ(folder.ReadFile("out.svg"), "second");
    EXPECT_EQ(Listing(folder.Path()), "out.svg");
    // Made as a plain create makes a file, with the process's mask.
    struct stat made = {};
    ASSERT_EQ(stat(file.c_str(), &made), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);
}

// A file written in parts keeps its old bytes under its name until it is finished; one never finished leaves only
// the old file.
TEST(WholeFileWriteTest, AFileWrittenInPartsTakesItsNameWhenFinished)
{
    const MorvaTest::TempFolder folder;
    const std::string file = folder.Path("events.log");
    ASSERT_EQ(WriteWholeFile(file, "old"), "");
    {
        CWholeFileWriter abandoned(file);
        abandoned.Append("never finished");
    }
    EXPECT_EQ(folder.ReadFile("events.log"), "old");
    CWholeFileWriter events(file);
    events.Append("t=0 fix\n");
    events.Append("t=1000 fix\n");
    EXPECT_EQ(folder.ReadFile("events.log"), "old");
    EXPECT_EQ(events.Finish(), "");
    EXPECT_EQ(folder.ReadFile("events.log"), "t=0 fix\nt=1000 fix\n");
    EXPECT_EQ(Listing(folder.Path()), "events.log");
    CWholeFileWriter full("/dev/full");
    full.Append("t=0 fix\n");
    full.Append("t=1000 fix\n");
    EXPECT_EQ(full.Finish(), "No space left on device");
}

TEST(WholeFileWriteTest, AWriteThatFailsSaysWhyAndLeavesNothing)
{
    const MorvaTest::TempFolder folder;
    std::filesystem::create_directory(folder.Path("folder"));
    EXPECT_EQ(WriteWholeFile(folder.Path("no/such/out.svg"), "<svg/>"), "No such file or directory");
    EXPECT_EQ(WriteWholeFile(folder.Path("folder"), "<svg/>"), "Is a directory");
    EXPECT_EQ(Listing(folder.Path()), "folder");
    EXPECT_EQ(Listing(folder.Path("folder")), "");
    // A device is written in place: a file renamed over it would replace the device.
    EXPECT_EQ(WriteWholeFile("/dev/full", "<svg/>"), "No space left on device");
    struct stat device = {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}
}  // namespace
