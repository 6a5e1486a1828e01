#pragma once

#include "Navigation/Drives/DriveFixtures.h"
#include "Navigation/Drives/ReplayIdentity.h"

#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Guidance/DriveGoldenMaps.h"

#include "Library/Source/App/CSettings.h"
#include "Navigation/Source/Interface/ISDKNavigation.h"
#include "Root/Source/Base/CSingleton.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Drives with the voice on, at road speed, on the maps the build makes from the extracts.
namespace ExtractGuidance
{
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

// The log without the lengths of the sounds played: espeak-ng renders a text some samples longer or shorter after
// what it rendered before in the process, so that they depend on the tests run before.
inline std::string WithoutSoundLengths(const std::string& log)
{
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" audio sound ms=") == std::string::npos)
            kept += line + "\n";
    }
    return kept;
}

// A position from degrees of latitude and longitude.
inline Library::LONGPOSITION At(double latitude, double longitude)
{
    return Library::LONGPOSITION(int32_t(std::lround(longitude * 1e5)), int32_t(std::lround(latitude * 1e5)));
}

class ExtractGuidanceDrives : public MorvaTest::FileLayerFixture
{
protected:
    // A run on the map of the extract ("monaco-guidance" for that map), heard by the speech voice (unless the sound
    // is off), with the
    // analyzers given besides the instructions (and the warnings of the road ahead, when asked), in place of the run
    // before.
    void Start(const std::string& extract, std::vector<Kind> analyzers = {}, bool warnings = false)
    {
        // A run before this one leaves its maps, and none of what it learnt of the bends it drove: the friction the
        // dangerous turns are warned by is the engine's first.
        m_run.reset();
        Root::CSingleton<Library::CSettings>::ref()[Library::NavigationDangerTurnFriction] = Root::CString();
        std::filesystem::remove_all(m_roots.Writable("maps"));
        std::filesystem::copy(MorvaTest::ExtractMaps(extract), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        EXPECT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
        m_run = std::make_unique<DriveReplay::CDriveRun>(RunOptions(std::move(analyzers), warnings));
    }

    DriveReplay::CDriveRun::Options RunOptions(std::vector<Kind> analyzers, bool warnings = false) const
    {
        DriveReplay::CDriveRun::Options options;
        options.audio = m_bSound;
        options.voice = MorvaTest::Audio::kSpeechVoice;
        options.analyzers = std::move(analyzers);
        options.analyzers.push_back(Kind::Instructions);
        options.warnings = warnings;
        return options;
    }

    // The drive from one place to another on the map of the extract, along the route at the speed of its roads
    // times the factor; the log's text.
    std::string Drive(const std::string& extract, Library::LONGPOSITION from, Library::LONGPOSITION to,
                      std::vector<Kind> analyzers = {}, double speedFactor = 1.0)
    {
        Start(extract, std::move(analyzers));
        return Along(*m_run, from, to, speedFactor);
    }

    static std::string Along(DriveReplay::CDriveRun& run, Library::LONGPOSITION from, Library::LONGPOSITION to,
                             double speedFactor = 1.0)
    {
        return WithoutSoundLengths(NavigationTest::DriveThrough(run, {from, to}, Routing::CarBasic, speedFactor));
    }

    // The golden drive of Drive (log its first run's) the same every run (NavigationTest::ExpectReplayIdentity), on
    // the maps of the extract last started.
    void ExpectReplayIdentityAlong(const std::string& log, Library::LONGPOSITION from, Library::LONGPOSITION to,
                                   std::vector<Kind> analyzers = {})
    {
        m_run.reset();
        NavigationTest::ExpectReplayIdentity(log, RunOptions(std::move(analyzers)), m_roots.Writable("res/voices"),
                                             [&](DriveReplay::CDriveRun& run) { return Along(run, from, to); });
    }

    // The route's drive with a detour, at the speed of its roads times the factor: 35 s along it, 25 s towards the
    // place 405 units (about 450 m) north of where the route is at 350 m (or less, when navigation follows a new
    // route: the vehicle takes it, unless it misses it), then along the route navigated; the log's text. A route too
    // short to leave is driven whole.
    //
    //                    detour end (450 m north)
    //                      ^
    //                      |  25 s on the detour
    //   start ==> 35 s ==> + - - - - - - - - - - - - ->  the route's end
    std::string DriveWithADetour(const std::shared_ptr<Routing::IRoute>& route, bool missesTheNewRoute = false,
                                 double speedFactor = 1.0)
    {
        auto turn = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
        turn->MoveByDist(350.0, false);
        const Library::LONGPOSITION leave = turn->GetPosition(false).l();
        const auto away = m_run->ComputeRoute({leave, Library::LONGPOSITION(leave.lX, leave.lY + 405)});
        m_run->Navigate(route);
        std::vector<DriveReplay::DriveLeg> legs = {{route, 35.0}, {nullptr, std::nullopt}};
        if (away)
            legs.insert(legs.begin() + 1, DriveReplay::DriveLeg{away, 25.0, !missesTheNewRoute});
        DriveReplay::CRouteDriver driver(std::move(legs), speedFactor);
        return m_run->Drive(driver);
    }

    // The sentences spoken, in order, the start's left out.
    std::vector<std::string> Sentences() const
    {
        std::vector<std::string> said;
        for (const std::string& line : NavigationTest::LinesOf(m_run->Log(), "instruction", "say="))
        {
            const size_t audio = line.find(" audio=\"");
            if (line.find("say=start") == std::string::npos && audio != std::string::npos)
                said.push_back(line.substr(audio + 8, line.size() - audio - 9));
        }
        return said;
    }

    std::unique_ptr<DriveReplay::CDriveRun> m_run;
    // Off: the run has no audio module, and so hears nothing.
    bool m_bSound = true;
};

}  // namespace ExtractGuidance
