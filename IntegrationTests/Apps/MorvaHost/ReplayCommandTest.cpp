// The host's drive and replay commands on a copy of the built Monaco, run as their users run them: a computed
// route driven by the simulated source into an NMEA log through the logger, and that log replayed through the
// position module along the same route, on the virtual clock (--virtual), which makes each run print the same.
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kFrom = "Boulevard Albert 1er";
const std::string kTo = "Avenue de la Costa";

struct PrintedFix
{
    double rawLat = 0.0, rawLon = 0.0;
    bool snapped = false;
    double snappedLat = 0.0, snappedLon = 0.0;
    std::string road;
    bool alongRoute = false;
    double metres = 0.0;
    bool onRoute = false;
};

std::vector<PrintedFix> FixesIn(const std::string& output)
{
    const char* const line = R"(\nfix [0-9]+ \( *[0-9]+%\): raw ([-0-9.]+), ([-0-9.]+)(, snapped ([-0-9.]+), )"
                             R"(([-0-9.]+) on ([^\n]*?)|, on no road), [0-9.]+ km/h(, course [0-9]+ deg)?)"
                             R"((, ([0-9]+) m along the route, (on|off) route)?(?=\n))";
    std::vector<PrintedFix> fixes;
    // A group that took no part is empty; those tested here are never empty when they do.
    for (const MorvaTest::MatchGroups& m : MorvaTest::MatchesIn(output, line))
    {
        PrintedFix fix;
        fix.rawLat = std::stod(m[1]);
        fix.rawLon = std::stod(m[2]);
        fix.snapped = !m[4].empty();
        if (fix.snapped)
        {
            fix.snappedLat = std::stod(m[4]);
            fix.snappedLon = std::stod(m[5]);
            fix.road = m[6];
        }
        fix.alongRoute = !m[8].empty();
        if (fix.alongRoute)
        {
            fix.metres = std::stod(m[9]);
            fix.onRoute = m[10] == "on";
        }
        fixes.push_back(fix);
    }
    return fixes;
}

std::vector<std::string> FieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line.substr(0, line.find('*')));
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    return fields;
}

// Fields joined into a sentence with its checksum.
std::string SentenceOf(const std::vector<std::string>& fields)
{
    std::string sentence;
    for (const std::string& field : fields)
        sentence += (sentence.empty() ? "" : ",") + field;
    sentence += "*";
    Position::NmeaSentences::AddNmeaChecksum(sentence);
    return sentence;
}

std::string Midway(const std::string& a, const std::string& b, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*.5f", width, (std::stod(a) + std::stod(b)) / 2.0);
    return text;
}

// The drive's log as a receiver of several satellite systems writes it: GN talkers, sentences without a time, then
// a first second without a fix and a line cut off after it, then a fix every half second (those between the
// drive's fixes lie midway, their GGA time written to one decimal). Counts the epochs with a position.
std::string ReceiverLog(const std::string& driveLog, size_t& positioned)
{
    std::vector<std::vector<std::string>> gga, rmc;
    std::stringstream lines(driveLog);
    for (std::string line; std::getline(lines, line);)
        (line.rfind("$GPGGA", 0) == 0 ? gga : rmc).push_back(FieldsOf(line));
    std::string log = SentenceOf({"$GNRMC", "", "V", "", "", "", "", "", "", "", "", "", "N"}) +
                      SentenceOf({"$GNGGA", "", "", "", "", "", "0", "00", "99.99", "", "", "", "", "", ""});
    positioned = 0;
    for (size_t i = 0; i < gga.size() && i < rmc.size(); ++i)
    {
        std::vector<std::string> fixData = gga[i], minimum = rmc[i];
        fixData[0] = "$GNGGA";
        minimum[0] = "$GNRMC";
        if (i == 0)
        {
            log += SentenceOf({"$GNRMC", minimum[1], "V", "", "", "", "", "", "", minimum[9], "", "", "N"});
            log += SentenceOf({"$GNGGA", fixData[1], "", "", "", "", "0", "00", "99.99", "", "", "", "", "", ""});
        }
        else
        {
            log += SentenceOf(fixData) + SentenceOf(minimum);
            ++positioned;
        }
        if (i == 0)
            log += "$GNRMC," + minimum[1] + ",A,4344.0\r\n";
        if (i + 1 < gga.size() && i + 1 < rmc.size())
        {
            const std::string half = minimum[1].substr(0, 6);
            fixData[1] = half + ".5";
            minimum[1] = half + ".50";
            fixData[2] = minimum[3] = Midway(gga[i][2], gga[i + 1][2], 10);
            fixData[4] = minimum[5] = Midway(gga[i][4], gga[i + 1][4], 11);
            log += SentenceOf(fixData) + SentenceOf(minimum);
            ++positioned;
        }
    }
    return log;
}

double MetresBetween(double lat1, double lon1, double lat2, double lon2)
{
    const double y = (lat2 - lat1) * 111195.0;
    const double x = (lon2 - lon1) * 111195.0 * std::cos(lat1 * M_PI / 180.0);
    return std::hypot(x, y);
}

TEST(ReplayCommandTest, AReplayedDriveIsSnappedToTheRoadsItCameFrom)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun drive = AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea", "--virtual"});
    ASSERT_TRUE(WIFEXITED(drive.status)) << drive.output;
    ASSERT_EQ(WEXITSTATUS(drive.status), 0) << drive.output;
    AppsTest::ExpectNoErrorLine(drive);
    EXPECT_NE(drive.output.find("\ndriving: 50%\n"), std::string::npos) << drive.output;
    EXPECT_NE(drive.output.find("\ndriving: 100%\n"), std::string::npos) << drive.output;
    std::ifstream trace(data.Path("drive.nmea"));
    std::string first;
    ASSERT_TRUE(std::getline(trace, first)) << drive.output;
    // Latitude ddmm.mmmmm, longitude dddmm.mmmmm, leading zeros and all: other NMEA readers need them.
    EXPECT_TRUE(MorvaTest::ContainsMatch(first, R"(^\$GPGGA,[0-9]{6}\.00,[0-9]{4}\.[0-9]{5},N,[0-9]{5}\.[0-9]{5},E,)"))
        << first;

    const std::vector<std::string> replayWords{"replay", "drive.nmea", "--route", kFrom, kTo, "--virtual"};
    const AppsTest::HostRun replay = AppsTest::RunHost(data, replayWords);
    ASSERT_TRUE(WIFEXITED(replay.status)) << replay.output;
    ASSERT_EQ(WEXITSTATUS(replay.status), 0) << replay.output;
    AppsTest::ExpectNoErrorLine(replay);
    // However busy the machine, the deadlines that the replay meets fall the same way: every run prints the same.
    for (int run = 2; run <= 10; ++run)
    {
        const AppsTest::HostRun again = AppsTest::RunHost(data, replayWords);
        ASSERT_EQ(AppsTest::WithoutMachineLines(again.output), AppsTest::WithoutMachineLines(replay.output))
            << "run " << run;
    }
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        replay.output,
        R"(\nreplayed: [0-9]+ fixes, [0-9]+ snapped to a road, 0 epochs without a position, 0 lines dropped\n)"))
        << replay.output;
    const std::vector<PrintedFix> fixes = FixesIn(replay.output);
    ASSERT_GE(fixes.size(), 10u) << replay.output;

    // The drive's fixes lie on the route's roads: the module puts nearly all of them back on a road right
    // under them, the first ones on the road the route starts on, and follows them forward along the route.
    size_t close = 0;
    double furthest = 0.0;
    const PrintedFix* firstSnapped = nullptr;
    for (const PrintedFix& fix : fixes)
    {
        ASSERT_TRUE(fix.alongRoute) << replay.output;
        if (!fix.snapped)
            continue;
        if (!firstSnapped)
            firstSnapped = &fix;
        if (MetresBetween(fix.rawLat, fix.rawLon, fix.snappedLat, fix.snappedLon) < 10.0)
            ++close;
        if (fix.onRoute)
        {
            EXPECT_GE(fix.metres, furthest - 1.0) << replay.output;
            furthest = std::max(furthest, fix.metres);
        }
    }
    EXPECT_GE(close * 10, fixes.size() * 8) << replay.output;
    ASSERT_NE(firstSnapped, nullptr) << replay.output;
    EXPECT_EQ(firstSnapped->road, kFrom) << replay.output;
    const std::vector<MorvaTest::MatchGroups> length =
        MorvaTest::MatchesIn(replay.output, R"(\nroute: ([0-9]+) m followed\n)");
    ASSERT_FALSE(length.empty()) << replay.output;
    EXPECT_GT(furthest, 0.8 * std::stod(length[0][1])) << replay.output;
    // The last fix is the route's end, on the route where it ends.
    EXPECT_TRUE(fixes.back().onRoute) << replay.output;
    EXPECT_NEAR(fixes.back().metres, std::stod(length[0][1]), 10.0) << replay.output;

    // The fixes of the receiver's log are replayed twice a second; the second without a fix is no fix (before the
    // first fix the module has no position to carry on in its place).
    std::ifstream driven(data.Path("drive.nmea"));
    size_t positioned = 0;
    std::ofstream(data.Path("receiver.nmea"))
        << ReceiverLog(std::string(std::istreambuf_iterator<char>(driven), {}), positioned);
    const AppsTest::HostRun receiver = AppsTest::RunHost(data, {"replay", "receiver.nmea", "--virtual"});
    ASSERT_TRUE(WIFEXITED(receiver.status)) << receiver.output;
    ASSERT_EQ(WEXITSTATUS(receiver.status), 0) << receiver.output;
    const std::vector<MorvaTest::MatchGroups> summary = MorvaTest::MatchesIn(
        receiver.output,
        R"(\nreplayed: ([0-9]+) fixes, [0-9]+ snapped to a road, 1 epochs without a position, 1 lines dropped\n)");
    ASSERT_EQ(summary.size(), 1u) << receiver.output;
    EXPECT_GE(std::stoul(summary[0][1]) * 10, positioned * 9) << receiver.output;
    const std::vector<PrintedFix> receivedFixes = FixesIn(receiver.output);
    EXPECT_GE(receivedFixes.size(), 10u) << receiver.output;
    for (const PrintedFix& fix : receivedFixes)
        EXPECT_LT(MetresBetween(fix.rawLat, fix.rawLon, fixes.front().rawLat, fixes.front().rawLon), 3000.0)
            << receiver.output;
}

// The drive goes at the speed of the route's roads, one fix a second; sped up four times it takes a quarter of the
// fixes to the same end.
TEST(ReplayCommandTest, TheDriveKeepsTheSpeedOfItsRoadsUnlessSpedUp)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    const struct
    {
        std::vector<std::string> words;
        std::string speed;
    } drives[] = {
        {{"drive", kFrom, kTo, "road.nmea", "--virtual"}, "at the speed of its roads"},
        {{"drive", kFrom, kTo, "fast.nmea", "--speedup", "4", "--virtual"}, "at 4 times the speed of its roads"},
    };
    std::vector<double> fixes;
    for (const auto& drive : drives)
    {
        SCOPED_TRACE(drive.speed);
        const AppsTest::HostRun run = AppsTest::RunHost(data, drive.words);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_TRUE(MorvaTest::ContainsMatch(run.output, "\nroute: [0-9]+ m driven " + drive.speed + "\n"))
            << run.output;
        const std::vector<MorvaTest::MatchGroups> trace =
            MorvaTest::MatchesIn(run.output, R"(\ntrace: [^\n]*, ([0-9]+) fixes\n)");
        ASSERT_EQ(trace.size(), 1u) << run.output;
        fixes.push_back(std::stod(trace[0][1]));
    }
    ASSERT_GT(fixes[1], 5.0);
    // Each drive's last second is cut short by the route's end.
    EXPECT_NEAR(fixes[0] / fixes[1], 4.0, 0.5) << fixes[0] << " and " << fixes[1] << " fixes";
}

TEST(ReplayCommandTest, RefusesLogsThatAreMissingOrHoldNoFix)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    std::ofstream(data.Path("noise.nmea")) << "no sentence\n$GPRMC,broken*00\n";
    AppsTest::ExpectRefusals(
        data, {
                  {{"replay", "missing.nmea"}, 1, "no NMEA log missing.nmea in the data or resources folder"},
                  {{"replay", "noise.nmea"}, 1, "noise.nmea holds no fix: 0 epochs tell no position and 2 lines"},
                  {{"drive", kFrom, kTo, "../outside.nmea"}, 1, "would lie outside the data folder"},
              });
}
// A file that may not grow beyond 1 KiB takes a few of the drive's fixes and then refuses the rest, as a full disk
// does (the signal such a write raises is ignored, as the host's parent left it).
// A receiver's log with a gap of 90 s, as a receiver that lost the sky writes it: three fixes a second apart on
// the Boulevard Albert 1er, none for 90 s, three more. The replay waits the gap out on the virtual clock, says so,
// and replays every fix.
TEST(ReplayCommandTest, AGapInTheLogOverAMinuteIsWaitedOut)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    std::string log;
    for (const int second : {0, 1, 2, 92, 93, 94})
    {
        char time[16];
        std::snprintf(time, sizeof time, "1200%02d.00", second % 60);
        std::string stamp = time;
        stamp[3] = static_cast<char>('0' + second / 60);
        log += SentenceOf({"$GPGGA", stamp, "4344.1820", "N", "00725.4540", "E", "1", "08", "1.0", "10.0", "M", "0.0",
                           "M", "", ""});
        log += SentenceOf({"$GPRMC", stamp, "A", "4344.1820", "N", "00725.4540", "E", "0.0", "0.0", "010524", "", "",
                           "A"});
    }
    std::ofstream(data.Path("gap.nmea")) << log;
    const AppsTest::HostRun replay = AppsTest::RunHost(data, {"replay", "gap.nmea", "--virtual"});
    ASSERT_TRUE(WIFEXITED(replay.status)) << replay.output;
    ASSERT_EQ(WEXITSTATUS(replay.status), 0) << replay.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(replay.output, R"(
replay: a gap in the log, the next fix in [0-9]+ s
)"))
        << replay.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(replay.output, R"(
replayed: 6 fixes, )")) << replay.output;
}

TEST(ReplayCommandTest, ADriveWhoseLogCannotBeWrittenFails)
{
    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty());
    // On the host's clock: sped up, so that the drive takes a quarter of the route's time.
    const AppsTest::HostRun drive =
        AppsTest::RunHost(data, {"drive", kFrom, kTo, "drive.nmea", "--speedup", "4"}, "trap '' XFSZ; ulimit -f 1; ");
    ASSERT_TRUE(WIFEXITED(drive.status)) << drive.output;
    EXPECT_EQ(WEXITSTATUS(drive.status), 1) << drive.output;
    EXPECT_TRUE(MorvaTest::ContainsMatch(
        drive.output,
        R"(\ndrive failed: [^\n]*the NMEA log [^\n]*drive\.nmea holds [0-9] of [0-9]+ fixes: a write to the log failed\n)"))
        << drive.output;
    EXPECT_EQ(drive.output.find("\ntrace: "), std::string::npos) << drive.output;
}
}  // namespace
