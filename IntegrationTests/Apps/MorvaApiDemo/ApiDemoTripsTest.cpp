// The interface demo's trips step as its users run it, on the Monaco an earlier run of the demo installed: the host's
// Monaco drive recorded as a trip through the demo's positioning, eight times faster than recorded, against the host's
// trips record and trips list of the same drive: the same totals, group, trip, times, distance, moving time,
// vehicles, countries and both ends with their addresses, in the demo's words.

#include "Apps/MorvaApiDemo/ApiDemoRun.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The host's measures in the demo's words: "1142 m, 51 s moving, car, mco" as "1142 m, 51 s moving, by car, through
// mco", "1 min 5 s" as "65 s".
std::string DemoMeasures(const std::string& host)
{
    static const std::regex kMeasures(R"(^([0-9]+) m, (?:([0-9]+) min )?([0-9]+) s moving((?:, [a-z]+)*)$)");
    std::smatch match;
    if (!std::regex_match(host, match, kMeasures))
        return "measures the test does not read: " + host;
    const long seconds = (match[2].matched ? std::stol(match[2]) * 60 : 0) + std::stol(match[3]);
    std::string modes;
    std::string countries;
    std::istringstream items(match[4].str());
    // ", car, mco": an empty item before the first comma, each item after its comma and a space.
    for (std::string item; std::getline(items, item, ',');)
    {
        if (item.empty())
            continue;
        item = item.substr(1);
        if (item == "car" || item == "pedestrian" || item == "other")
            modes += (modes.empty() ? ", by " : " and ") + (item == "other" ? std::string("another vehicle") : item);
        else
            countries += (countries.empty() ? ", through " : " and ") + item;
    }
    return match[1].str() + " m, " + std::to_string(seconds) + " s moving" + modes + countries;
}

// The listing of "MorvaHost trips list" as the demo's step prints it: the totals, each group without its folder,
// each trip with its day and times but not its file, its ends as they are.
std::vector<std::string> DemoListing(const std::string& host)
{
    static const std::regex kTotals(R"(^trips: ([0-9]+ groups?, [0-9]+ trips?), (.*)$)");
    static const std::regex kGroup(R"(^group [^:]+: ([0-9]+ trips?)(?:, (.*))?$)");
    static const std::regex kTrip(R"(^trip [^:]+: ([-0-9]+) ([:0-9]+) to ([:0-9]+) UTC, (.*)$)");
    std::vector<std::string> lines;
    std::istringstream stream(host);
    for (std::string line; std::getline(stream, line);)
    {
        std::smatch match;
        if (std::regex_match(line, match, kTotals))
            lines.push_back("stored: " + match[1].str() + ", " + DemoMeasures(match[2]));
        else if (std::regex_match(line, match, kGroup))
            lines.push_back("group: " + match[1].str() + (match[2].matched ? ", " + DemoMeasures(match[2]) : ""));
        else if (std::regex_match(line, match, kTrip))
            lines.push_back("trip on " + match[1].str() + " from " + match[2].str() + " to " + match[3].str() +
                            " UTC, " + DemoMeasures(match[4]));
        else if (line.rfind("  from ", 0) == 0 || line.rfind("  to ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

bool Ran(const AppsTest::HostRun& run)
{
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
}

TEST(ApiDemoTripsTest, TheDemosTripIsTheHostsTrip)
{
    MorvaTest::TempFolder data;
    const std::filesystem::path monaco = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(monaco.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    // Twice the roads' speeds: a drive of half a minute, long enough to be kept as a trip.
    const AppsTest::HostRun driven = AppsTest::RunHost(
        data, {"drive", "Boulevard Albert 1er", "Avenue de la Costa", "drive.nmea", "--speedup", "2", "--virtual"});
    ASSERT_TRUE(Ran(driven)) << driven.output;

    // Both on the virtual clock, the host's recording and the demo's.
    const AppsTest::HostRun recorded = AppsTest::RunHost(data, {"trips", "record", "drive.nmea", "--virtual"});
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    application.Leave(monaco);
    const AppsTest::HostRun demo = application.Run({"trips", data.Path("drive.nmea")});
    ASSERT_TRUE(Ran(recorded)) << recorded.output;
    ASSERT_NE(recorded.output.find("\nrecorded: "), std::string::npos) << recorded.output;
    const AppsTest::HostRun listed = AppsTest::RunHost(data, {"trips", "list"});
    ASSERT_TRUE(Ran(listed)) << listed.output;
    const std::vector<std::string> expected = DemoListing(listed.output);
    ASSERT_EQ(expected.size(), 5u) << listed.output;

    ASSERT_TRUE(Ran(demo)) << demo.output;
    const std::vector<std::string> said = AppsTest::LinesAfter(demo.output, "trips: ");
    ASSERT_EQ(said.size(), 4u + expected.size()) << demo.output;
    EXPECT_EQ(said[0], "recording drive.nmea at 8 times its pace");
    EXPECT_EQ(said[1], "trip started at " + expected[3].substr(std::string("  from ").size()));
    EXPECT_EQ(said[2], "trip saved");
    EXPECT_EQ(std::vector<std::string>(said.begin() + 3, said.end() - 1), expected) << listed.output;
    EXPECT_EQ(said.back(), "stopped");
    AppsTest::ExpectNoErrorLine(demo);
}

// An empty drive, with the map installed, is refused at once in each flavour, with its reason; the C++ one's replay
// waited for its end for good.
TEST(ApiDemoTripsTest, AnEmptyDriveIsRefusedWithItsReason)
{
    MorvaTest::TempFolder data;
    const std::filesystem::path monaco = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(monaco.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    std::ofstream(data.Path("empty.nmea")).close();
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    application.Leave(monaco);
    for (const std::filesystem::path& program : {application.Program(), application.ObjCProgram()})
        for (const std::vector<std::string>& words :
             {std::vector<std::string>{"trips", data.Path("empty.nmea")},
              std::vector<std::string>{"navigate", data.Path("empty.nmea"), data.Path("navigation.wav")}})
        {
            SCOPED_TRACE(program.filename().string() + " " + words[0]);
            const AppsTest::HostRun demo = AppsTest::DemoApplication::Run(program, words);
            ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
            EXPECT_EQ(WEXITSTATUS(demo.status), 1) << demo.output;
            EXPECT_NE(demo.output.find(": the drive at " + data.Path("empty.nmea") +
                                       " is empty: it has no position to replay"),
                      std::string::npos)
                << demo.output;
        }
}

// A step that cannot record says why, and fails the run.
TEST(ApiDemoTripsTest, WithoutADriveOrAMapTheStepSaysWhy)
{
    MorvaTest::TempFolder data;
    std::ofstream(data.Path("drive.nmea")) << "$GPRMC,120000.00,A,4343.98202,N,00725.32199,E,0.0,0.0,010527,,*00\n";
    const struct
    {
        std::string drive;
        std::string reason;
    } kCases[] = {
        {"/nonexistent/drive.nmea", "MorvaApiDemo: trips: no drive to replay at /nonexistent/drive.nmea"},
        {data.Path("drive.nmea"), "MorvaApiDemo: trips: the map of Monaco (mco) is not installed (offline maps: the world overview)"},
    };
    const AppsTest::DemoApplication application;
    ASSERT_TRUE(application.LaidOut());
    application.Leave({});
    for (const auto& failing : kCases)
    {
        SCOPED_TRACE(failing.drive);
        const AppsTest::HostRun demo = application.Run({"trips", failing.drive});
        ASSERT_TRUE(WIFEXITED(demo.status)) << demo.output;
        EXPECT_EQ(WEXITSTATUS(demo.status), 1) << demo.output;
        EXPECT_NE(demo.output.find(failing.reason), std::string::npos) << demo.output;
    }
}
}  // namespace
