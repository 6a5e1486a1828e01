// Drives through the public navigation manager against the host's navigate command: the host drives a route into an
// NMEA log and navigates it with every analyzer on; the same drive, replayed here on the engine's clock, reaches the
// application as the manager's signals, one for each line of the host's event log of their kinds, in its order; and
// its delegate is asked about each instruction the host announced, the one replayed on the way again.
#include "Interface/Core/Navigation/NavigationRecorder.h"

#include "Core/Navigation/NavigationManagerImpl.h"
#include "Core/Routing/Manager/EngineRoutes.h"

#include "Apps/MorvaHost/HostRun.h"
#include "MorvaHost/NavigateArguments.h"
#include "MorvaHost/TraceFixes.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Guidance/DriveGoldenMaps.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Roots/FileLayerFixture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/DriveRun.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Morva::Navigation::NavigationManagerImpl;
using Morva::Router::EWaypointStatus;

// Every analyzer the manager switches on, so that the host runs the same ones at the same moments.
const char* const kEveryAnalyzer = "warnings,pois,nearby,exits,signs,directions,lanes,dangerous-turns";
// The kinds of the host's log that a public signal reports.
const std::set<std::string> kPublicKinds = {"route",  "waypoint",   "finish", "vehicle", "onroute",
                                            "directions", "signs", "exits",  "street",  "speedlimit",
                                            "camera", "railway",   "turn",   "scout",   "lanes",
                                            "poionroute", "pois"};

struct Drive
{
    const char* name;
    const char* extract;
    const char* from;
    const char* to;
    bool viaHalfway;  // a via point at the trace's middle fix
    std::vector<std::string> kinds;  // that the drive must report
};

const Drive kDrives[] = {
    {"MonacoWithAViaPoint", "monaco", "Boulevard Albert 1er", "Avenue de la Costa", true,
     {"route", "waypoint", "finish", "vehicle", "onroute", "directions", "street", "speedlimit", "pois"}},
    {"NorthBayreuthA70Exit24", "north-bayreuth", "50.03335, 11.55400", "50.04005, 11.49292", false,
     {"route", "exits", "signs", "directions", "onroute", "street", "speedlimit", "lanes"}},
    // Along the CG-2 up to Soldeu, past a "bp" and an "Esso" station.
    {"AndorraPlacesAlongTheRoad", "andorra", "42.57818, 1.63307", "42.58317, 1.66292", false,
     {"route", "finish", "directions", "poionroute"}},
};

struct HostLine
{
    int64_t at = 0;  // ms of the drive
    std::string kind;
    std::string text;  // kind and fields
};

std::vector<HostLine> PublicLinesOf(const std::string& events)
{
    std::vector<HostLine> lines;
    std::istringstream text(events);
    for (std::string line; std::getline(text, line);)
    {
        long long at = 0;
        char kind[32] = {};
        if (std::sscanf(line.c_str(), "t=%lld %31s", &at, kind) != 2 || !kPublicKinds.contains(kind))
            continue;
        lines.push_back({at, kind, line.substr(line.find(' ') + 1)});
    }
    return lines;
}

// The sound flag of each instruction the host announced ("t=6490 instruction say=prepare ..."), with its time.
std::vector<std::pair<int64_t, uint8_t>> AnnouncedInstructions(const std::string& events)
{
    static const std::map<std::string, uint8_t> kFlags = {{"prepare", 1}, {"approaching", 2}, {"early", 4},
                                                          {"follow", 5},  {"frontier", 6},    {"start", 0}};
    std::vector<std::pair<int64_t, uint8_t>> announced;
    std::istringstream text(events);
    for (std::string line; std::getline(text, line);)
    {
        long long at = 0;
        char say[32] = {};
        if (std::sscanf(line.c_str(), "t=%lld instruction say=%31s", &at, say) == 2)
            announced.emplace_back(at, kFlags.at(say));
    }
    return announced;
}

// The instructions it is asked about, on the main thread, none of them to be played.
struct Silent : Morva::Navigation::NavigationManagerDelegate
{
    bool ShouldPlayAudioWarning(Morva::Navigation::WarningInfo*) override { return false; }
    bool ShouldPlayAudioInstruction(const Morva::Navigation::VoiceInstruction& instruction) override
    {
        asked.push_back(instruction.soundFlag);
        onMain = onMain && Dispatch::IsMainThread();
        return false;
    }

    std::vector<uint8_t> asked;
    bool onMain = true;
};

const HostLine& FirstOf(const std::vector<HostLine>& lines, const std::string& kind)
{
    return *std::find_if(lines.begin(), lines.end(), [&](const HostLine& line) { return line.kind == kind; });
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// "LAT, LON" of the host's "from: NAME at LAT, LON" line of the end.
Library::LONGPOSITION HostEnd(const std::string& output, const std::string& which)
{
    const size_t line = output.find("\n" + which + ": ");
    const size_t at = output.find(" at ", line);
    double latitude = 0, longitude = 0;
    if (line == std::string::npos || std::sscanf(output.c_str() + at, " at %lf, %lf", &latitude, &longitude) != 2)
        return Library::LONGPOSITION::Invalid;
    return Library::LONGPOSITION(static_cast<int32_t>(std::lround(longitude * 1e5)),
                                 static_cast<int32_t>(std::lround(latitude * 1e5)));
}

std::vector<EWaypointStatus> Statuses(const std::vector<std::shared_ptr<Morva::Router::Waypoint>>& waypoints)
{
    std::vector<EWaypointStatus> statuses;
    for (const std::shared_ptr<Morva::Router::Waypoint>& waypoint : waypoints)
        statuses.push_back(waypoint->status);
    return statuses;
}

class NavigationDrivesTest : public MorvaTest::FileLayerFixture, public testing::WithParamInterface<Drive>
{
protected:
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
};

TEST_P(NavigationDrivesTest, ThePublicSignalsAreTheHostsEvents)
{
    const Drive& drive = GetParam();
    const MorvaTest::TempFolder data;
    std::filesystem::copy(MorvaTest::ExtractMaps(drive.extract), std::filesystem::path(data.Path()) / "maps",
                          std::filesystem::copy_options::recursive);
    const AppsTest::HostRun driven =
        AppsTest::RunHost(data, {"drive", drive.from, drive.to, "drive.nmea", "--virtual"});
    ASSERT_TRUE(WIFEXITED(driven.status) && WEXITSTATUS(driven.status) == 0) << driven.output;
    // The host's resources (its sign shields, its countries' rules), log and maps here too, where the file layer
    // reads.
    std::filesystem::copy(MorvaTest::HostResources(), m_roots.Bundle(), std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(data.Path("drive.nmea"), m_roots.Writable("drive.nmea"));
    std::filesystem::copy(MorvaTest::ExtractMaps(drive.extract), m_roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    const MorvaHost::TraceFixes trace = MorvaHost::ReadTraceFixes("drive.nmea");
    std::vector<std::string> words = {drive.from, drive.to, "drive.nmea", "--virtual", "--events",
                                      data.Path("events.log"), "--analyzers", kEveryAnalyzer};
    if (drive.viaHalfway)
    {
        const Library::LONGPOSITION halfway = trace.fixes[trace.fixes.size() / 2].location.m_position.l();
        char via[64];
        std::snprintf(via, sizeof via, "%.5f, %.5f", halfway.lY / 1e5, halfway.lX / 1e5);
        words.insert(words.begin() + 3, {"--via", via});
    }
    std::vector<std::string> command = {"navigate"};
    command.insert(command.end(), words.begin(), words.end());
    const AppsTest::HostRun host = AppsTest::RunHost(data, command);
    ASSERT_TRUE(WIFEXITED(host.status) && WEXITSTATUS(host.status) == 0) << host.output;
    const std::string events = FileText(data.Path("events.log"));
    const std::vector<HostLine> expected = PublicLinesOf(events);
    for (const std::string& kind : drive.kinds)
        ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const HostLine& l) { return l.kind == kind; }))
            << "the host's drive has no " << kind << " line:\n" << events;

    // The same drive here: the host's options, the host's ends, the route started through the manager.
    const MorvaHost::NavigateArguments arguments = MorvaHost::ReadNavigateWords(words).arguments;
    DriveReplay::CDriveRun::Options options;
    options.virtualClock = arguments.virtualClock;
    options.warnings = arguments.warnings;
    options.analyzers = arguments.analyzers;
    options.analyzers.push_back(Navigation::ISDKNavigation::ENaviAnalyzer::Instructions);
    options.playWarnings = false;
    DriveReplay::CDriveRun run(options);
    DriveReplay::DriveEngine& engine = run.Engine();
    const auto manager = std::make_shared<NavigationManagerImpl>(Morva::Navigation::NavigationManagerServices{
        engine.Navigation(), engine.Position(),
        Root::CSingleton<Navigation::CWarningSettings>::ref(), engine.Context().Dispatcher()});
    const InterfaceTest::NavigationRecorder recorder(*manager);
    Silent delegate;
    manager->m_delegate = &delegate;
    ASSERT_TRUE(run.WaitForIdle());
    std::vector<Library::LONGPOSITION> stops = {HostEnd(host.output, "from")};
    if (drive.viaHalfway)
        stops.push_back(HostEnd(host.output, "via"));
    stops.push_back(HostEnd(host.output, "to"));
    const std::shared_ptr<Routing::IRoute> route = run.ComputeRoute(stops);
    ASSERT_TRUE(route) << run.Log().Text();
    std::shared_ptr<Morva::Router::Route> publicRoute;
    DriveReplay::DriveEngine::OnEngine([&] { publicRoute = Morva::Router::PublicRoute(route); });
    ASSERT_TRUE(manager->StartNavigationWithRoute(publicRoute));
    ASSERT_TRUE(run.WaitForIdle());

    // Before the via point was passed and on the way from it to the end, as the host saw them.
    std::vector<EWaypointStatus> before, after;
    if (drive.viaHalfway)
    {
        const int64_t passed = FirstOf(expected, "waypoint").at;
        run.At(passed - 1000, [&] { before = Statuses(manager->GetCurrentRouteWaypoints()); });
        run.At((passed + FirstOf(expected, "finish").at) / 2,
               [&] { after = Statuses(manager->GetCurrentRouteWaypoints()); });
    }
    // The instruction of the moment (the manoeuvre the second announcement was of) said again before the third.
    const std::vector<std::pair<int64_t, uint8_t>> instructions = AnnouncedInstructions(events);
    ASSERT_GE(instructions.size(), 3u) << events;
    const size_t quiet = 1;
    run.At((instructions[quiet].first + instructions[quiet + 1].first) / 2,
           [&] { manager->ReplayLastAudioInstruction(); });
    run.Replay(trace.fixes);
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    ASSERT_EQ(delegate.asked.size(), instructions.size() + 1);
    std::vector<uint8_t> asked = delegate.asked;
    asked.erase(asked.begin() + static_cast<std::ptrdiff_t>(quiet) + 1);
    for (size_t i = 0; i < instructions.size(); ++i)
        EXPECT_EQ(asked[i], instructions[i].second) << "the instruction at t=" << instructions[i].first;
    EXPECT_TRUE(delegate.onMain);

    // Analyzers that tick at one instant publish in the order their work ends: each kind's lines in order, those of
    // one instant (which the host's log sorts) in any order.
    for (const std::string& kind : kPublicKinds)
    {
        SCOPED_TRACE(kind);
        std::vector<HostLine> host;
        std::copy_if(expected.begin(), expected.end(), std::back_inserter(host),
                     [&](const HostLine& line) { return line.kind == kind; });
        std::vector<std::string> heard;
        std::copy_if(recorder.lines.begin(), recorder.lines.end(), std::back_inserter(heard),
                     [&](const std::string& line) { return line.rfind(kind + " ", 0) == 0 || line == kind; });
        ASSERT_EQ(heard.size(), host.size());
        for (size_t first = 0, end = 0; first < host.size(); first = end)
        {
            while (end < host.size() && host[end].at == host[first].at)
                ++end;
            std::vector<std::string> instant(heard.begin() + first, heard.begin() + end);
            for (size_t i = first; i < end; ++i)
            {
                const auto same = std::find_if(instant.begin(), instant.end(), [&](const std::string& line)
                                               { return InterfaceTest::SameResult(host[i].text, line); });
                EXPECT_NE(same, instant.end()) << "t=" << host[i].at << "\n  host:   " << host[i].text
                                               << "\n  public: " << heard[i];
                if (same != instant.end())
                    instant.erase(same);
            }
        }
    }
    // A place keeps its identifier from one list to the next while only places before it were passed.
    size_t kept = 0;
    const auto sameName = [](const InterfaceTest::NamedPlace& a, const InterfaceTest::NamedPlace& b)
    { return !a.name.empty() && a.name == b.name; };
    for (size_t i = 1; i < recorder.placesOnRoute.size(); ++i)
    {
        const std::vector<InterfaceTest::NamedPlace>& before = recorder.placesOnRoute[i - 1];
        const std::vector<InterfaceTest::NamedPlace>& now = recorder.placesOnRoute[i];
        const size_t passed = before.size() - std::min(before.size(), now.size());
        if (now.empty() || now.size() > before.size() ||
            !std::equal(now.begin(), now.end(), before.begin() + passed, sameName))
            continue;
        for (size_t k = 0; k < now.size(); ++k, ++kept)
            EXPECT_EQ(now[k].uuid, before[passed + k].uuid) << now[k].name << " in list " << i;
    }
    if (std::find(drive.kinds.begin(), drive.kinds.end(), "poionroute") != drive.kinds.end())
    {
        EXPECT_GT(kept, 0u);
    }
    ASSERT_FALSE(recorder.routes.empty());
    EXPECT_EQ(recorder.routes.front()->routeId, publicRoute->routeId);
    if (drive.viaHalfway)
    {
        using Status = EWaypointStatus;
        EXPECT_EQ(before, (std::vector<Status>{Status::Reached, Status::Ahead, Status::Ahead}));
        EXPECT_EQ(after, (std::vector<Status>{Status::Reached, Status::Reached, Status::Ahead}));
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, NavigationDrivesTest, testing::ValuesIn(kDrives),
                         [](const testing::TestParamInfo<Drive>& info) { return info.param.name; });
}  // namespace
