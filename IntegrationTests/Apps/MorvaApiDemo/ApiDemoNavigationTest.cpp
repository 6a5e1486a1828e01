// The interface demo's navigation step as its users run it, on the Monaco an earlier run of the demo installed:
// the host's Monaco drive replayed through a simulated source at its pace, against the host's navigate command on
// the same drive, on the virtual clock: the route's length, each maneuver the host's directions named, in their order,
// only warnings the host heard, the arrival, and the WAV file of what it said: speech, holding each instruction the
// host's navigate --sound said, as long.

#include "Apps/MorvaApiDemo/ApiDemoRun.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const kFrom = "Boulevard Albert 1er";
const char* const kTo = "Avenue de la Costa";

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The host's event log as the demo says it: the route's length, the distance from the start of each junction the
// directions named as the next one, in order, each once, and each warning heard in the demo's words.
struct HostDrive
{
    int64_t length = -1;
    std::vector<int64_t> maneuvers;
    std::set<std::string> warnings;
    bool arrived = false;
};

std::string Place(double latitude, double longitude)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.5f, %.5f", latitude, longitude);
    return text;
}

// The seconds of each instruction the host's navigate --sound heard to its end, in its output.
std::vector<double> HostInstructions(const std::string& output)
{
    static const std::regex kQueued(R"(^t=[0-9]+ audio queued #([0-9]+) instruction )");
    static const std::regex kEnded(R"(^t=[0-9]+ audio end #([0-9]+) ms=([0-9]+))");
    std::set<std::string> instructions;
    std::vector<double> heard;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        std::smatch match;
        if (std::regex_search(line, match, kQueued))
            instructions.insert(match[1]);
        else if (std::regex_search(line, match, kEnded) && instructions.contains(match[1]))
            heard.push_back(std::stod(match[2]) / 1000);
    }
    return heard;
}

// The root mean square of the samples in dB of full scale.
double RmsDb(const std::vector<int16_t>& samples)
{
    double squares = 0;
    for (const int16_t sample : samples)
        squares += (sample / 32768.0) * (sample / 32768.0);
    return samples.empty() ? -INFINITY : 10 * std::log10(squares / static_cast<double>(samples.size()));
}

HostDrive ReadHostDrive(const std::string& events)
{
    static const std::regex kRoute(R"(^t=[0-9]+ route R1 parts=[0-9]+ length=([0-9.]+) )");
    static const std::regex kJunction(R"(^t=[0-9]+ junction R1 ([0-9]+) .* along=([0-9.]+) )");
    static const std::regex kNext(R"(^t=[0-9]+ directions primary=#([0-9]+)/)");
    static const std::regex kPlaced(R"(^t=[0-9]+ warning (turn|camera|railway) at=([-0-9.]+),([-0-9.]+) )");
    static const std::regex kSpeeding(R"(^t=[0-9]+ warning speeding limit=([0-9.]+) )");
    static const std::map<std::string, std::string> kKinds = {
        {"turn", "a dangerous curve"}, {"camera", "a speed camera"}, {"railway", "a level crossing"}};
    HostDrive drive;
    std::map<int, int64_t> along;
    int last = -1;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);)
    {
        std::smatch match;
        if (std::regex_search(line, match, kRoute))
            drive.length = static_cast<int64_t>(std::stod(match[1]));
        else if (std::regex_search(line, match, kJunction))
            along[std::stoi(match[1])] = static_cast<int64_t>(std::stod(match[2]));
        else if (std::regex_search(line, match, kNext) && std::stoi(match[1]) != last)
        {
            last = std::stoi(match[1]);
            drive.maneuvers.push_back(along.at(last));
        }
        else if (std::regex_search(line, match, kPlaced))
            drive.warnings.insert(kKinds.at(match[1]) + " at " + Place(std::stod(match[2]), std::stod(match[3])));
        else if (std::regex_search(line, match, kSpeeding))
            drive.warnings.insert("speeding over " + std::to_string(std::lround(std::stod(match[1]))) + " km/h");
        else if (std::regex_search(line, std::regex(R"(^t=[0-9]+ finish$)")))
            drive.arrived = true;
    }
    return drive;
}

TEST(ApiDemoNavigationTest, TheDemosDriveIsTheHostsNavigation)
{
    MorvaTest::TempFolder data;
    const std::filesystem::path monaco = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(monaco.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    // Twice the roads' speeds: half the drive's time, the same for both.
    const AppsTest::HostRun driven =
        AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea", "--speedup", "2", "--virtual"});
    ASSERT_TRUE(WIFEXITED(driven.status) && WEXITSTATUS(driven.status) == 0) << driven.output;
    const AppsTest::HostRun host =
        AppsTest::RunHost(data, {"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--events", data.Path("events.log"),
                                 "--analyzers", "warnings,directions,dangerous-turns"});
    ASSERT_TRUE(WIFEXITED(host.status) && WEXITSTATUS(host.status) == 0) << host.output;
    const HostDrive expected = ReadHostDrive(FileText(data.Path("events.log")));
    ASSERT_GT(expected.length, 0);
    ASSERT_FALSE(expected.maneuvers.empty());
    ASSERT_TRUE(expected.arrived);

    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(data.Path("res/voices")), "");
    const AppsTest::HostRun spoken =
        AppsTest::RunHost(data, {"navigate", kFrom, kTo, "drive.nmea", "--virtual", "--sound", "--wav",
                                 data.Path("host.wav"), "--voice", MorvaTest::Audio::kSpeechVoice});
    ASSERT_TRUE(WIFEXITED(spoken.status) && WEXITSTATUS(spoken.status) == 0) << spoken.output;
    const std::vector<double> instructions = HostInstructions(spoken.output);
    ASSERT_FALSE(instructions.empty()) << spoken.output;

    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    application.Leave(monaco);
    const std::string wav = data.Path("navigation.wav");
    const AppsTest::HostRun demo = application.Run({"navigate", data.Path("drive.nmea"), wav});
    ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
    ASSERT_EQ(WEXITSTATUS(demo.status), 0) << demo.output;
    EXPECT_NE(demo.output.find("navigation: route of " + std::to_string(expected.length) + " m computed offline"),
              std::string::npos)
        << demo.output;
    std::vector<int64_t> maneuvers;
    for (const std::string& maneuver : AppsTest::LinesAfter(demo.output, "navigation: maneuver: "))
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(maneuver, match, std::regex(R"(, ([0-9]+) m from the start$)"))) << maneuver;
        maneuvers.push_back(std::stoll(match[1]));
    }
    EXPECT_EQ(maneuvers, expected.maneuvers) << demo.output;
    // Each place warned of at the moments the replay's pace gave: no warning the host did not give.
    const std::vector<std::string> warnings = AppsTest::LinesAfter(demo.output, "navigation: warning: ");
    EXPECT_EQ(warnings.empty(), expected.warnings.empty()) << demo.output;
    for (const std::string& warning : warnings)
        EXPECT_TRUE(expected.warnings.contains(warning)) << warning;
    // The file is what the line says, speech of a plausible length, and each of the host's instructions is one of its
    // sentences (the host's queue has no time for some warnings that the redirect takes at once).
    const std::vector<std::string> described = AppsTest::LinesAfter(demo.output, "navigation: said ");
    ASSERT_EQ(described.size(), 1u) << demo.output;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        described[0], match, std::regex(R"(^([0-9]+) sentences into navigation\.wav: ([0-9.]+) s at 22050 Hz, 1 )")))
        << described[0];
    const int sentences = std::stoi(match[1]);
    const std::vector<int16_t> samples = MorvaTest::Audio::WavSamples(FileText(wav));
    const double seconds = static_cast<double>(samples.size()) / 22050;
    EXPECT_NEAR(seconds, std::stod(match[2]), 0.01);
    EXPECT_GE(sentences, static_cast<int>(instructions.size()));
    EXPECT_GE(seconds, 0.5 * sentences);
    EXPECT_LE(seconds, 10.0 * sentences);
    EXPECT_GT(RmsDb(samples), -40.0);
    const std::vector<std::string> lengths =
        AppsTest::LinesAfter(demo.output, "navigation: sentences, shortest first: ");
    ASSERT_EQ(lengths.size(), 1u) << demo.output;
    std::vector<double> heard;
    std::istringstream listed(lengths[0]);
    for (std::string length; std::getline(listed, length, ',');)
        heard.push_back(std::stod(length));
    EXPECT_EQ(heard.size(), static_cast<size_t>(sentences)) << lengths[0];
    for (const double instruction : instructions)
    {
        const auto found =
            std::find_if(heard.begin(), heard.end(),
                         [instruction](double length) { return std::fabs(length - instruction) <= 0.05; });
        EXPECT_NE(found, heard.end()) << "the host's instruction of " << instruction << " s in " << lengths[0];
        if (found != heard.end())
            heard.erase(found);
    }

    const std::vector<std::string> said = AppsTest::LinesAfter(demo.output, "navigation: ");
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "arrived") << demo.output;
    EXPECT_EQ(said.back(), "stopped");
    AppsTest::ExpectNoErrorLine(demo);
}

TEST(ApiDemoNavigationTest, WithoutADriveTheStepSaysWhy)
{
    const MorvaTest::TempFolder out;
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    const AppsTest::HostRun demo = application.Run({"navigate", "/nonexistent/drive.nmea", out.Path("navigation.wav")});
    ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
    EXPECT_EQ(WEXITSTATUS(demo.status), 1) << demo.output;
    EXPECT_NE(demo.output.find("MorvaApiDemo: navigation: no drive to replay at /nonexistent/drive.nmea"),
              std::string::npos)
        << demo.output;
}

// Words that make no run, in each flavour: the usage text, or the names of the maps for one of none, exit 2.
TEST(ApiDemoNavigationTest, WordsOfNoRunAreRefusedWithTheReason)
{
    const struct
    {
        std::vector<std::string> words;
        std::string said;
    } kCases[] = {
        {{"navigate", "drive.nmea"}, "[--map NAME] map OUT.png | navigate DRIVE.nmea OUT.wav | trips DRIVE.nmea"},
        {{"--map", "atlantis", "navigate", "drive.nmea", "out.wav"},
         "MorvaApiDemo: --map names one of the maps monaco (the default), liechtenstein, not \"atlantis\""},
        {{"--map"}, "--map names one of the maps monaco (the default), liechtenstein, not \"\""},
    };
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    for (const auto& refused : kCases)
    {
        for (const std::filesystem::path& program : {application.Program(), application.ObjCProgram()})
        {
            const AppsTest::HostRun demo = AppsTest::DemoApplication::Run(program, refused.words);
            ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
            EXPECT_EQ(WEXITSTATUS(demo.status), 2) << program << " " << refused.words.front() << ": " << demo.output;
            EXPECT_NE(demo.output.find(refused.said), std::string::npos) << program << ": " << demo.output;
        }
    }
}
}  // namespace
