// The host's lane-assist command: its words, and along the A8 past exit 56 on the "monaco-guidance" map the drive
// navigated on the virtual clock with each picture of the lane-assist view written as a PNG, named in the events with
// the lanes it highlights, which are the lanes of the lanes result it was made from.
#include "Apps/MorvaHost/HostRun.h"

#include "MorvaHost/NavigateArguments.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Pictures/Picture.h"
#include "Support/Pictures/PixelMatch.h"

#include "DriveReplay/DriveRecorder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
TEST(LaneAssistArgumentsTest, ReadsTheLogTheEndsTheFolderAndTheGenerator)
{
    struct Case
    {
        std::vector<std::string> words;
        bool old;
        size_t used;
        std::string error;
    };
    const Case cases[] = {
        {{"d.nmea", "A", "B", "out"}, false, 4, ""},
        {{"d.nmea", "A", "B", "out", "res", "data"}, false, 4, ""},
        {{"d.nmea", "A", "B", "out", "--generator", "old"}, true, 6, ""},
        {{"d.nmea", "A", "B", "out", "--generator", "simple", "res"}, false, 6, ""},
        {{"d.nmea", "A", "B", "out", "--generator", "new"}, false, 4, "--generator takes old or simple"},
        {{"d.nmea", "A", "B", "out", "--generator"}, false, 4, "--generator takes old or simple"},
        {{"d.nmea", "A", "B"}, false, 0, "lane-assist needs the NMEA log to drive, its two ends and the folder"},
        {{"d.nmea", "", "B", "out"}, false, 0, "lane-assist needs the NMEA log to drive, its two ends and the folder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const MorvaHost::NavigateWords read = MorvaHost::ReadLaneAssistWords(c.words);
        EXPECT_EQ(read.used, c.used);
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << read.error;
        if (!c.error.empty())
            continue;
        EXPECT_EQ(read.arguments.trace, "d.nmea");
        EXPECT_EQ(read.arguments.from, "A");
        EXPECT_EQ(read.arguments.to, "B");
        EXPECT_EQ(read.arguments.laneAssistFolder, "out");
        EXPECT_EQ(read.arguments.oldLaneAssistGenerator, c.old);
        EXPECT_TRUE(read.arguments.virtualClock);
        EXPECT_EQ(read.arguments.analyzers, std::vector<Navigation::ISDKNavigation::ENaviAnalyzer>{
                                                Navigation::ISDKNavigation::ENaviAnalyzer::Lanes});
    }
}

// The value of a field ("file=...") of an event line.
std::string Field(const std::string& line, const std::string& name)
{
    const size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return "";
    const size_t start = at + name.size() + 2;
    return line.substr(start, line.find(' ', start) - start);
}

// The highlighted lanes of a lanes line's fields, as the lane-assist line names them: per road the numbers of the
// '*' lanes, 1 the first (the rightmost), "-" for none.
std::string HighlightedOf(const std::string& fields)
{
    std::string text;
    for (size_t bar = fields.find("]|"); bar != std::string::npos; bar = fields.find("]|", bar + 2))
    {
        const size_t start = bar + 2;
        const std::string pattern = fields.substr(start, fields.find(' ', start) - start);
        std::string numbers;
        for (size_t lane = 0; lane < pattern.size(); ++lane)
        {
            if (pattern[lane] == '*')
                numbers += (numbers.empty() ? "" : ",") + std::to_string(lane + 1);
        }
        text += (text.empty() ? "" : "|") + (numbers.empty() ? std::string("-") : numbers);
    }
    return text;
}

// The skin's highlight blue, as the lane texture holds it.
constexpr uint32_t kHighlight = 0x2A5CAA;

class LaneAssistCommandTest : public testing::TestWithParam<std::string>
{
};

TEST_P(LaneAssistCommandTest, EachPictureIsWrittenWithTheLanesOfItsResultHighlighted)
{
    const MorvaTest::TempFolder data;
    const AppsTest::GuidanceA8Drive a8 = AppsTest::DriveTheGuidanceA8(data, "a8.nmea");
    ASSERT_EQ(WEXITSTATUS(a8.drive.status), 0) << a8.drive.output;
    const std::filesystem::path pictures = std::filesystem::path(data.Path()) / "lane-assist";
    const AppsTest::HostRun run = AppsTest::RunHost(
        data, {"lane-assist", "a8.nmea", a8.from, a8.to, pictures.string(), "--generator", GetParam()});
    ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);

    // Each lanes result by the hash the picture lines name it with.
    std::map<std::string, std::string> results;
    std::vector<std::string> shown;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t kind = line.find(' ');
        if (line.starts_with("t=") && line.compare(kind, 7, " lanes ") == 0)
            results[DriveReplay::TextHash(line.substr(kind + 7))] = line.substr(kind + 7);
        if (line.starts_with("t=") && line.compare(kind, 12, " laneassist ") == 0)
            shown.push_back(line);
    }
    ASSERT_FALSE(shown.empty()) << run.output;
    for (const std::string& line : shown)
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Field(line, "generator"), GetParam());
        ASSERT_EQ(results.count(Field(line, "result")), 1u) << "the lanes line it was made from";
        EXPECT_EQ(Field(line, "highlighted"), HighlightedOf(results[Field(line, "result")]));
        MorvaTest::CPicture picture;
        ASSERT_TRUE(MorvaTest::ReadPng(pictures / Field(line, "file"), picture));
        EXPECT_EQ(picture.m_nWidth, 480);
        EXPECT_EQ(picture.m_nHeight, 320);
        EXPECT_GT(MorvaTest::PixelsNear(picture, kHighlight), picture.m_vecPixels.size() / 400)
            << "the lanes to take in blue";
    }
    // Before exit 56 the middle of the A8's three lanes, then the lane the route keeps on the next roads.
    EXPECT_EQ(Field(shown.front(), "highlighted"), "2|1|1");
    MorvaTest::CPicture first;
    ASSERT_TRUE(MorvaTest::ReadPng(pictures / Field(shown.front(), "file"), first));
    EXPECT_TRUE(MorvaTest::MatchesRender(
        first, MorvaTest::SourceFolder() / ("Tests/Apps/MorvaHost/Pictures/lane-assist-a8-" + GetParam() + ".png"),
        "LaneAssistCommandTest." + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Generators, LaneAssistCommandTest, testing::Values("old", "simple"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(LaneAssistCommandRefusal, AFolderThatCannotBeMadeIsRefused)
{
    const MorvaTest::TempFolder data;
    const AppsTest::GuidanceA8Drive a8 = AppsTest::DriveTheGuidanceA8(data, "a8.nmea");
    ASSERT_EQ(WEXITSTATUS(a8.drive.status), 0) << a8.drive.output;
    std::ofstream(data.Path("file")) << "x";
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"lane-assist", "a8.nmea", a8.from, a8.to, data.Path("file/out")});
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_NE(run.output.find("lane-assist failed: cannot write " + data.Path("file/out")), std::string::npos)
        << run.output;
}
// The A8 drive's first six sentences written as start.nmea, their latitudes moved from 43 degrees to `latitude`:
// the lane-assist run of them to the folder "pictures".
AppsTest::HostRun RunTheA8sStart(const MorvaTest::TempFolder& data, const std::string& latitude,
                                 const std::string& picture = "")
{
    const AppsTest::GuidanceA8Drive a8 = AppsTest::DriveTheGuidanceA8(data, "a8.nmea");
    EXPECT_EQ(WEXITSTATUS(a8.drive.status), 0) << a8.drive.output;
    std::ifstream whole(data.Path("a8.nmea"));
    std::ofstream start(data.Path("start.nmea"));
    std::string line;
    for (int kept = 0; kept < 6 && std::getline(whole, line); ++kept)
    {
        const size_t at = line.find(",43");
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos && latitude != "43")
            line = AppsTest::WithChecksum(line.replace(at + 1, 2, latitude));
        start << line << "\n";
    }
    start.close();
    if (!picture.empty())
        std::filesystem::create_directories(data.Path("pictures/" + picture));
    return AppsTest::RunHost(data, {"lane-assist", "start.nmea", a8.from, a8.to, data.Path("pictures")});
}

// A picture that cannot be written (a folder holds its name) leaves the drive without its pictures: the command fails
// and names the file, rather than end as if it had written them. The A8's first fixes show one lanes result.
TEST(LaneAssistCommandRefusal, APictureThatCannotBeWrittenFails)
{
    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run = RunTheA8sStart(data, "43", "lane-assist-1000.png");
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_NE(run.output.find("laneassist file=lane-assist-1000.png unwritten"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("lane-assist failed: cannot write " + data.Path("pictures/lane-assist-1000.png")),
              std::string::npos)
        << run.output;
}

// A drive that meets no junction whose lanes the view shows leaves the folder empty: the command says so and fails,
// rather than end as if the pictures were there. The A8's first fixes 1,000 km further north (the latitude 9 degrees
// more) are such a drive: the car is off its route from the first.
TEST(LaneAssistCommandRefusal, ADriveWithoutAPictureFails)
{
    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run = RunTheA8sStart(data, "52");
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_NE(run.output.find("lane-assist failed: no lane-assist picture: the drive met no junction"),
              std::string::npos)
        << run.output;
}
}  // namespace
