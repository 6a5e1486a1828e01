#include "Navigation/Drives/DriveFixtures.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Drives along a motorway and an expressway of the built extracts with fixes 110-150 m apart: a receiver at 1 Hz in
// a car four or five times as fast as the road, and a log at 0.25 or 0.2 Hz at the road's speed. Every fix after the
// first is matched to the road it lies on.
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;

struct MotorwayDrive
{
    const char* name;
    const char* extract;
    Library::LONGPOSITION from;
    Library::LONGPOSITION to;
    std::chrono::milliseconds fixPeriod;
    double speedFactor;
};

// Eastwards on the A70's southern carriageway north of Bayreuth, and on the S5's eastern carriageway south of Krems.
constexpr Library::LONGPOSITION kA70West(1147809, 5003568);
constexpr Library::LONGPOSITION kA70East(1159629, 5002639);
constexpr Library::LONGPOSITION kS5West(1563938, 4840376);
constexpr Library::LONGPOSITION kS5East(1566939, 4840750);

const MotorwayDrive kDrives[] = {
    {"A70FourTimesFastAt1Hz", "north-bayreuth", kA70West, kA70East, std::chrono::milliseconds(1000), 4.0},
    {"A70At025Hz", "north-bayreuth", kA70West, kA70East, std::chrono::milliseconds(4000), 1.0},
    // The S5 is slower: five times its speed, and a fix every five seconds.
    {"S5FiveTimesFastAt1Hz", "krems", kS5West, kS5East, std::chrono::milliseconds(1000), 5.0},
    {"S5At02Hz", "krems", kS5West, kS5East, std::chrono::milliseconds(5000), 1.0},
};

// The first fix is allowed no road: the matcher needs a step of the trace.
constexpr size_t kFirstFixes = 1;
// The driver puts its fixes on the route's geometry: a fix snapped onto the route's road stays where it is.
constexpr double kOnItsRoad = 2.0;  // metres

class MotorwayDrives : public MorvaTest::FileLayerFixture, public ::testing::WithParamInterface<MotorwayDrive>
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        std::filesystem::copy(MorvaTest::ExtractMapsFolder(GetParam().extract), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
    }
};

// Degrees "lat,lon" of the log; none for "-".
struct Degrees
{
    double lat = 0.0;
    double lon = 0.0;
};

std::optional<Degrees> ParseDegrees(const std::string& text)
{
    Degrees degrees;
    if (std::sscanf(text.c_str(), "%lf,%lf", &degrees.lat, &degrees.lon) != 2)
        return std::nullopt;
    return degrees;
}

double Metres(const Degrees& a, const Degrees& b)
{
    const double north = 6371008.8 * std::numbers::pi / 180.0;
    const double east = north * std::cos(a.lat * std::numbers::pi / 180.0);
    return std::hypot((b.lat - a.lat) * north, (b.lon - a.lon) * east);
}

void PrintTo(const MotorwayDrive& drive, std::ostream* out)
{
    *out << drive.name;
}

TEST_P(MotorwayDrives, EveryFixIsMatchedToItsRoad)
{
    const MotorwayDrive& drive = GetParam();
    CDriveRun run({.fixPeriod = drive.fixPeriod});
    const auto route = run.ComputeRoute({drive.from, drive.to});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, drive.speedFactor);
    const std::string log = run.Drive(driver);

    const std::vector<std::string> fixes = NavigationTest::LinesOf(run.Log(), "fix");
    ASSERT_GT(fixes.size(), 12u) << log;
    std::vector<std::string> unmatched;
    Degrees last;
    double longestStep = 0.0;
    for (size_t i = 0; i < fixes.size(); ++i)
    {
        const std::string& fix = fixes[i];
        const std::optional<Degrees> raw = ParseDegrees(NavigationTest::FieldOf(fix, "raw").value_or(""));
        ASSERT_TRUE(raw) << fix;
        const std::optional<Degrees> snapped = ParseDegrees(NavigationTest::FieldOf(fix, "snapped").value_or(""));
        if (i > 0)
            longestStep = std::max(longestStep, Metres(last, *raw));
        last = *raw;
        const bool onItsRoad =
            snapped && NavigationTest::FieldOf(fix, "road") != "-" && Metres(*raw, *snapped) < kOnItsRoad;
        if (i >= kFirstFixes && !onItsRoad)
            unmatched.push_back(fix);
    }
    EXPECT_GT(longestStep, 100.0) << "fixes as far apart as the drive is fast";
    EXPECT_TRUE(unmatched.empty()) << unmatched.size() << " of " << fixes.size() << " fixes, the first "
                                   << unmatched.front() << "\n"
                                   << log;
    EXPECT_EQ(NavigationTest::LinesOf(run.Log(), "finish").size(), 1u) << log;
    EXPECT_TRUE(NavigationTest::LinesOf(run.Log(), "recompute").empty()) << log;
}

INSTANTIATE_TEST_SUITE_P(Extracts, MotorwayDrives, ::testing::ValuesIn(kDrives),
                         [](const ::testing::TestParamInfo<MotorwayDrive>& info) { return info.param.name; });
}  // namespace
