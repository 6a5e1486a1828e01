#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/DriveGolden.h"
#include "Navigation/Drives/ReplayIdentity.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Audio/Source/Audio/SoundManager/CSoundManager.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Support/Audio/SoundTools.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Engine/RoutePoints.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmRoadWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Drives over the built Monaco with the warnings of the road ahead, held to what the extract itself says of the roads
// driven (libosmium, GeographicLib).
namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using MorvaTest::Warnings::OsmRoadWarnings;

// Westward along the Moyenne Corniche: 70 km/h, a stretch without a limit, 70, 50, 70, from the red-light camera near
// its start. The 70 km/h camera at its west end watches the traffic that comes from beyond the extract's edge, north
// west of it, so a drive that ends there is not warned of it.
const Library::LONGPOSITION kRouteDeLaMoyenneCorniche(739748, 4372599);
const Library::LONGPOSITION kMoyenneCornicheWest(734930, 4372650);
// Chemin des Pins, across its two level crossings; Avenue Paul Doumer, past its two cameras of opposite directions.
const Library::LONGPOSITION kCheminDesPinsWest(735634, 4372226);
const Library::LONGPOSITION kCheminDesPinsEast(735804, 4372227);
const Library::LONGPOSITION kPaulDoumerWest(746817, 4375807);
const Library::LONGPOSITION kPaulDoumerEast(747433, 4375724);

const OsmRoadWarnings& Osm()
{
    static const OsmRoadWarnings osm(MorvaTest::OsmExtractPath());
    return osm;
}

// The number of the field "name=" of a log line; none without the field.
std::optional<double> Field(const std::string& line, const std::string& name)
{
    const std::optional<std::string> text = NavigationTest::FieldOf(line, name);
    if (!text)
        return std::nullopt;
    return std::strtod(text->c_str(), nullptr);
}

// One published limit, where the vehicle was on the route when it was looked up.
struct Published
{
    std::string line;
    double along = 0.0;  // route metres of the fix before it
    int limit = 0;       // km/h
    std::optional<int> next;
    double in = 0.0;
};

std::vector<Published> PublishedLimits(const DriveReplay::CDriveLog& log)
{
    std::vector<Published> published;
    double along = 0.0;
    for (const std::string& line : log.Lines())
    {
        if (line.find(" fix ") != std::string::npos && Field(line, "along"))
            along = *Field(line, "along");
        if (line.find(" speedlimit ") == std::string::npos)
            continue;
        Published limit{line, along, static_cast<int>(std::lround(*Field(line, "limit"))), std::nullopt, 0.0};
        if (const std::optional<double> next = Field(line, "next"))
        {
            limit.next = static_cast<int>(std::lround(*next));
            limit.in = *Field(line, "in");
        }
        published.push_back(limit);
    }
    return published;
}

// The extract's limit within metres of a place along the path, as every stretch there has it; none where they differ
// or a way is not known.
std::optional<int> LimitNear(const std::vector<OsmRoadWarnings::LimitStretch>& stretches, double along, double metres)
{
    std::optional<int> found;
    for (const OsmRoadWarnings::LimitStretch& stretch : stretches)
    {
        if (stretch.to < along - metres || stretch.from > along + metres)
            continue;
        if (!stretch.kmh || (found && *found != *stretch.kmh))
            return std::nullopt;
        found = *stretch.kmh;
    }
    return found;
}

// Each object of a kind ("camera", "railway") the extract has on the path is reported, in the order passed, its first
// report at its place along the route within the segment it lies on; each is warned of once; no other is reported.
void ExpectTheObjectsOfTheExtract(const DriveReplay::CDriveLog& log, const Routing::IRoute& route,
                                  const std::string& kind)
{
    const std::vector<Library::LONGPOSITION> points = MorvaTest::RoutePoints(route);
    const std::vector<OsmRoadWarnings::Passed> expected =
        kind == "camera" ? Osm().CamerasAlong(points) : Osm().CrossingsAlong(points);
    const double total = [&]
    {
        double metres = 0.0;
        for (const double segment : OsmRoadWarnings::SegmentMetres(points))
            metres += segment;
        return metres;
    }();
    const double scale = total / route.Length();
    struct Reported
    {
        std::string at;
        double along = 0.0;
        size_t warnings = 0;
    };
    std::vector<Reported> reported;
    double along = 0.0;
    for (const std::string& line : log.Lines())
    {
        if (line.find(" fix ") != std::string::npos && Field(line, "along"))
            along = *Field(line, "along");
        const bool reports =
            line.find(" " + kind + " at=") != std::string::npos || line.find(" " + kind + " id=") != std::string::npos;
        const bool warning = line.find(" warning " + kind + " ") != std::string::npos;
        if (!reports && !warning)
            continue;
        const std::string at = NavigationTest::FieldOf(line, "at").value();
        auto known = std::find_if(reported.begin(), reported.end(), [&](const Reported& r) { return r.at == at; });
        if (known == reported.end())
            known = reported.insert(reported.end(), {at, (along + *Field(line, "in")) * scale, 0});
        known->warnings += warning ? 1 : 0;
    }
    ASSERT_EQ(reported.size(), expected.size()) << log.Text();
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(reported[i].at);
        EXPECT_EQ(reported[i].at, DriveReplay::CDriveLog::Degrees(expected[i].position));
        EXPECT_NEAR(reported[i].along, expected[i].along, expected[i].segment);
        EXPECT_EQ(reported[i].warnings, 1u);
    }
}

// What the navigation module publishes for a route's cameras.
struct CamerasOnRoute : sigslot::has_slots<sigslot::multi_threaded_local>
{
    explicit CamerasOnRoute(Navigation::INavigationSignals& navigation)
    {
        navigation.m_camerasOnRoute.connect(this, &CamerasOnRoute::Found);
    }
    void Found(const std::vector<Navigation::CRadarInfo>& list, const std::shared_ptr<Routing::IRoute> found)
    {
        route = found;
        cameras = list;
    }

    std::shared_ptr<Routing::IRoute> route;
    std::vector<Navigation::CRadarInfo> cameras;
};

using MonacoWarningsTest = NavigationTest::MonacoDrives;

// A drive with the warnings from a to b at a share of the roads' speeds, then from b to a, each checked when it ended.
template <class Check>
void DriveEachWay(Library::LONGPOSITION a, Library::LONGPOSITION b, double speedFactor, Check check)
{
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)})
    {
        SCOPED_TRACE(from == a ? "there" : "back");
        CDriveRun::Options options;
        options.warnings = true;
        CDriveRun run(options);
        const auto route = run.ComputeRoute({from, to});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        run.Navigate(route);
        CRouteDriver driver({{route, std::nullopt}}, speedFactor);
        run.Drive(driver);
        check(run, route);
    }
}

// Across Chemin des Pins over its two tracks, each way: both level crossings, in the order driven. They lie 6 m apart
// and only the nearest crossing ahead is reported, so the vehicle drives slowly enough (a quarter of the road's speed)
// for a run to see the second once it passed the first.
TEST_F(MonacoWarningsTest, AcrossCheminDesPinsBothLevelCrossingsAreWarnedOf)
{
    DriveEachWay(kCheminDesPinsWest, kCheminDesPinsEast, 0.25,
                 [](CDriveRun& run, const std::shared_ptr<Routing::IRoute>& route)
                 {
                     ASSERT_EQ(NavigationTest::LinesOf(run.Log(), "warning", "railway").size(), 2u) << run.Log().Text();
                     ExpectTheObjectsOfTheExtract(run.Log(), *route, "railway");
                 });
}

// With the warning sounds the host ships (res/sound, made by the build) and no voice, each crossing's warning plays
// "whale.ogg": the audio module's output gets the whole sound, as long as the reference decoder finds it, and no error
// names a sound file.
TEST_F(MonacoWarningsTest, AcrossCheminDesPinsTheRailwaySoundOfTheHostIsPlayed)
{
    const std::filesystem::path sounds = MorvaTest::HostResources() / "res" / "sound";
    const std::filesystem::path installed = m_roots.Writable("res/sound");
    std::filesystem::create_directories(installed.parent_path());
    std::filesystem::copy(sounds, installed);
    const MorvaTest::Audio::ReferenceDecode whale = MorvaTest::Audio::VorbisFileDecode((sounds / "whale.ogg").string());
    ASSERT_EQ(whale.failure, "");
    ASSERT_GT(whale.rate, 0);
    const int64_t milliseconds = int64_t(whale.samples.size()) / whale.channels * 1000 / whale.rate;
    EXPECT_GT(milliseconds, 500);

    CLogCapture log;
    CDriveRun::Options options;
    options.warnings = true;
    options.audio = true;
    CDriveRun run(options);
    const auto route = run.ComputeRoute({kCheminDesPinsWest, kCheminDesPinsEast});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, 0.25);
    run.Drive(driver);
    const std::vector<std::string> warnings = NavigationTest::LinesOf(run.Log(), "warning", "railway");
    ASSERT_EQ(warnings.size(), 2u) << run.Log().Text();
    for (const std::string& warning : warnings)
        EXPECT_NE(warning.find(" audio=\"res/sound/whale.ogg\""), std::string::npos) << warning;
    // Heard whole, to the end of the output's period it ends in.
    const std::vector<std::string> played = NavigationTest::LinesOf(run.Log(), "audio", "end #");
    ASSERT_EQ(played.size(), warnings.size()) << run.Log().Text();
    for (const std::string& sound : played)
    {
        const int64_t heard = std::stoll(sound.substr(sound.find(" ms=") + 4));
        EXPECT_GE(heard, milliseconds) << sound;
        EXPECT_LT(heard, milliseconds + Audio::CSoundManager::kPeriodMs) << sound;
    }
    for (const std::string& line : log.Lines())
        EXPECT_FALSE(line.starts_with("E ") && line.find(".ogg") != std::string::npos) << line;
}

// Asked again while a crossing is ahead, the analyzer publishes it again without another warning; switched off, it
// leaves no crossing published.
TEST_F(MonacoWarningsTest, TheLastCrossingIsPublishedAgainWithoutAWarningAndClearedWhenSwitchedOff)
{
    using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;
    CDriveRun::Options options;
    options.warnings = true;
    CDriveRun run(options);
    const auto route = run.ComputeRoute({kCheminDesPinsWest, kCheminDesPinsEast});
    ASSERT_NE(route, nullptr) << run.Log().Text();
    run.Navigate(route);
    Navigation::CSDKNavigation& navigation = run.Engine().Navigation();
    run.At(1600, [&] { navigation.NotifyWithLastValue(Kind::Railway); });
    run.At(2700, [&] { navigation.RemoveWarnAnalyzer(Kind::Railway); });
    CRouteDriver driver({{route, 3.0}}, 0.25);
    run.Drive(driver);
    const std::vector<std::string> lines = NavigationTest::LinesOf(run.Log(), "railway");
    // Nothing more once it is off.
    ASSERT_EQ(lines.size(), 4u) << run.Log().Text();
    const auto fields = [](const std::string& line) { return line.substr(line.find(' ')); };
    EXPECT_EQ(NavigationTest::TimeOf(lines[0]), 1320);
    EXPECT_EQ(NavigationTest::TimeOf(lines[1]), 1600);
    EXPECT_EQ(fields(lines[1]), fields(lines[0]));
    EXPECT_EQ(NavigationTest::TimeOf(lines[2]), 2320);
    EXPECT_EQ(NavigationTest::TimeOf(lines[3]), 2700);
    EXPECT_EQ(fields(lines[3]), " railway none");
    EXPECT_EQ(NavigationTest::LinesOf(run.Log(), "warning", "railway").size(), 1u);
}

// Along Avenue Paul Doumer each way (west to east, then back): the camera that watches the direction driven, not the
// one beside it that watches the other; and the same one among the cameras of the whole route, asked for at once.
TEST_F(MonacoWarningsTest, OnAvenuePaulDoumerTheCameraOfTheDirectionDrivenIsWarnedOf)
{
    DriveEachWay(kPaulDoumerWest, kPaulDoumerEast, 1.0,
                 [](CDriveRun& run, const std::shared_ptr<Routing::IRoute>& route)
                 {
                     ASSERT_EQ(NavigationTest::LinesOf(run.Log(), "warning", "camera").size(), 1u) << run.Log().Text();
                     ExpectTheObjectsOfTheExtract(run.Log(), *route, "camera");
                     ExpectTheObjectsOfTheExtract(run.Log(), *route, "railway");

                     CamerasOnRoute found(run.Engine().Navigation());
                     DriveReplay::DriveEngine::OnEngine([&] { run.Engine().Navigation().GetCamerasOnRoute(route); });
                     ASSERT_TRUE(run.WaitForIdle());
                     ASSERT_EQ(found.route, route);
                     const std::vector<OsmRoadWarnings::Passed> expected =
                         Osm().CamerasAlong(MorvaTest::RoutePoints(*route));
                     ASSERT_EQ(found.cameras.size(), expected.size());
                     for (size_t i = 0; i < expected.size(); ++i)
                     {
                         EXPECT_EQ(found.cameras[i].m_position, expected[i].position);
                         EXPECT_NEAR(found.cameras[i].m_distance, expected[i].along, expected[i].segment);
                     }
                 });
}

// Every published limit is the limit of the extract's way under the vehicle; every stretch of one limit longer than
// a few fixes is published, in the order driven; a change ahead is announced with the limit of the way where it begins
// and its distance, once it lies well inside the look-ahead. The vehicle drives 1.6 times the roads' speeds, and each
// time it starts speeding the warning is spoken once.
// West along the Moyenne Corniche at 1.6 times the roads' speeds, the warnings of the road ahead heard.
CDriveRun::Options CornicheOptions()
{
    CDriveRun::Options options;
    options.warnings = true;
    options.audio = true;
    options.voice = MorvaTest::Audio::kRecordedVoice;
    return options;
}

std::string DriveTheCorniche(CDriveRun& run, std::shared_ptr<Routing::IRoute>& route)
{
    route = run.ComputeRoute({kRouteDeLaMoyenneCorniche, kMoyenneCornicheWest});
    EXPECT_NE(route, nullptr) << run.Log().Text();
    if (!route)
        return run.Log().Text();
    run.Navigate(route);
    CRouteDriver driver({{route, std::nullopt}}, 1.6);
    return run.Drive(driver);
}

TEST_F(MonacoWarningsTest, TheLimitsAlongTheMoyenneCornicheAreThoseOfItsWays)
{
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
    CDriveRun run(CornicheOptions());
    std::shared_ptr<Routing::IRoute> route;
    const std::string log = DriveTheCorniche(run, route);
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(NavigationTest::MatchesDriveGolden(log, "MonacoMoyenneCorniche", {"speedlimit", "camera", "warning"}));
    ExpectTheObjectsOfTheExtract(run.Log(), *route, "camera");

    // Each warning is of a record published at its moment that is over the limit by more than 10 km/h, the first of
    // its episode.
    const std::vector<std::string> warnings = NavigationTest::LinesOf(run.Log(), "warning", "speeding");
    ASSERT_GE(warnings.size(), 2u);
    for (const std::string& warning : warnings)
    {
        SCOPED_TRACE(warning);
        EXPECT_GT(*Field(warning, "speed"), *Field(warning, "limit") + 10.0);
        EXPECT_NE(warning.find(" audio=\""), std::string::npos);
    }

    const std::vector<Library::LONGPOSITION> points = MorvaTest::RoutePoints(*route);
    const std::vector<OsmRoadWarnings::LimitStretch> stretches = Osm().LimitsAlong(points);
    ASSERT_FALSE(stretches.empty());
    // Route metres to geodesic metres of the points.
    const double scale = stretches.back().to / route->Length();
    const std::vector<Published> published = PublishedLimits(run.Log());
    ASSERT_GT(published.size(), 10u);

    // A lookup sees the road of its fix, which may lie one segment on from the stretch under the vehicle.
    constexpr double kSlackMetres = 12.0;
    for (const Published& limit : published)
    {
        SCOPED_TRACE(limit.line);
        const double along = limit.along * scale;
        if (const std::optional<int> expected = LimitNear(stretches, along, kSlackMetres))
        {
            EXPECT_EQ(limit.limit, *expected);
        }
        if (limit.next)
        {
            const std::optional<int> there = LimitNear(stretches, along + limit.in * scale + 1.0, 1.0);
            ASSERT_TRUE(there);
            EXPECT_EQ(*limit.next, *there);
            EXPECT_NE(LimitNear(stretches, along + limit.in * scale - 1.0, 1.0), there);
            EXPECT_LT(limit.in, 1000.0);
        }
    }

    // The stretches of a limit known, in order, each published while the vehicle is on it when it is long enough.
    constexpr double kLongStretch = 80.0;
    size_t next = 0;
    for (const OsmRoadWarnings::LimitStretch& stretch : stretches)
    {
        if (!stretch.kmh || stretch.to - stretch.from < kLongStretch)
            continue;
        SCOPED_TRACE(testing::Message() << "stretch " << stretch.from << "-" << stretch.to << " m: " << *stretch.kmh);
        while (next < published.size() && published[next].along * scale < stretch.from + kSlackMetres)
            ++next;
        ASSERT_LT(next, published.size());
        EXPECT_EQ(published[next].limit, *stretch.kmh) << published[next].line;
        // Announced before it begins, once within 150 m (inside the look-ahead in and out of built-up areas).
        bool announced = false;
        for (const Published& limit : published)
        {
            const double ahead = stretch.from - limit.along * scale;
            if (ahead > 20.0 && ahead < 150.0 && limit.next == *stretch.kmh)
                announced = true;
        }
        if (stretch.from > 150.0)
        {
            EXPECT_TRUE(announced);
        }
    }
}
// The drive of the golden the same every run (NavigationTest::ExpectReplayIdentity).
TEST_F(MonacoWarningsTest, TheMoyenneCornicheDriveIsTheSameEveryRun)
{
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
    const auto drive = [](CDriveRun& run)
    {
        std::shared_ptr<Routing::IRoute> route;
        return DriveTheCorniche(run, route);
    };
    std::string log;
    {
        CDriveRun run(CornicheOptions());
        log = drive(run);
    }
    NavigationTest::ExpectReplayIdentity(log, CornicheOptions(), m_roots.Writable("res/voices"), drive);
}
}  // namespace
