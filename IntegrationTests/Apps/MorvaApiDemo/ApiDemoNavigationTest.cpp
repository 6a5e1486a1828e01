// The interface demo's navigation step as its users run it, on the Monaco an earlier run of the demo installed:
// the host's Monaco drive replayed through a simulated source at its pace, against the host's navigate command on
// the same drive, on the virtual clock: the route's length, each maneuver the host's directions named, in their order,
// only warnings the host heard, and the arrival.

#include "Apps/MorvaApiDemo/ApiDemoRun.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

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

    AppsTest::LeaveInTheDemosFolder(monaco);
    const AppsTest::HostRun demo = AppsTest::RunDemo({"navigate", data.Path("drive.nmea")});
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
    const std::vector<std::string> said = AppsTest::LinesAfter(demo.output, "navigation: ");
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "arrived") << demo.output;
    EXPECT_EQ(said.back(), "stopped");
    AppsTest::ExpectNoErrorLine(demo);
}

TEST(ApiDemoNavigationTest, WithoutADriveTheStepSaysWhy)
{
    const AppsTest::HostRun demo = AppsTest::RunDemo({"navigate", "/nonexistent/drive.nmea"});
    ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
    EXPECT_EQ(WEXITSTATUS(demo.status), 1) << demo.output;
    EXPECT_NE(demo.output.find("MorvaApiDemo: navigation: no drive to replay at /nonexistent/drive.nmea"),
              std::string::npos)
        << demo.output;
}
}  // namespace
