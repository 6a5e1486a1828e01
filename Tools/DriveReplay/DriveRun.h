#pragma once

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveLog.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/LongPosition.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Library
{
class CIdleBarrier;
}  // namespace Library

namespace PAL
{
class CInstalledClock;
class CVirtualClock;
}  // namespace PAL

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Routing
{
class CRoutingSettings;
class IRoute;
}  // namespace Routing

namespace DriveReplay
{
class CDriveGlue;
class CDriveRecorder;
class CRouteDriver;

// A fix of a recorded trace and when it came, in milliseconds from the trace's first.
struct TimedFix
{
    int64_t at = 0;
    Position::CLocation location;
};

// One drive of the engine from start to end: the engine made on a virtual clock (or the host's, paced in real
// time), every event recorded, and the clock moved from one fix or timer event to the next, each step only once the
// engine is idle, so that a drive gives the same log on any machine under any load.
//
//   CDriveRun run({});
//   const auto route = run.ComputeRoute({from, to});
//   run.Navigate(route);
//   CRouteDriver driver({{route, std::nullopt}});
//   const std::string log = run.Drive(driver);
class CDriveRun
{
public:
    struct Options
    {
        bool virtualClock = true;
        // Of the virtual clock at the start: its application tick and its calendar time.
        std::chrono::milliseconds startTick{0};
        std::chrono::system_clock::time_point wall = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1};
        // Sounds heard through the sink the sound layer was given (a null sink on the drive's clock unless the
        // caller chose another, a WAV file say), their timeline in the log.
        bool audio = false;
        // The folder name of the installed voice that speaks; the one detected without.
        std::string voice;
        // Of a remote control that watches the drive; none without.
        std::string remoteFlags;
        // Where the system's own directions service answers: the drive is online. Offline without.
        std::string directions;
        // What navigation asks for the road at a position; the search module's without. It must outlive the run.
        Search::ISDKReverseGeocoder* reverseGeocoder = nullptr;
        // The warning analyzers of the road ahead too: speed limits, speed cameras and level crossings.
        bool warnings = false;
        // The workers of a pool of navigation's own; the common pool without.
        size_t navigationWorkers = 0;
        // The workers of the engine's common pool; its default count without.
        size_t commonWorkers = 0;
        // False: no navigation module, the position module alone following the route (a baseline of its cost).
        bool navigation = true;
        // The view the renderer draws into, for pictures of the drive; no renderer without. It must outlive the run.
        PAL::Graphics::IHostView* rendererView = nullptr;
        // Driven on after the last fix, for what the analyzers still have to say.
        std::chrono::milliseconds tail{5000};
        std::chrono::milliseconds fixPeriod{1000};
        // Kinds switched on after the engine's own, each at its own moment.
        std::vector<Navigation::ISDKNavigation::ENaviAnalyzer> analyzers;
        // The warnings to be heard handed back to navigation to play, as an application does; false where another
        // decides (the public navigation manager).
        bool playWarnings = true;
        // On the virtual clock: the wall time of each fix kept (FixCosts), a figure per fix of the whole drive.
        bool keepFixCosts = false;
    };

    explicit CDriveRun(const Options& options);
    ~CDriveRun();
    CDriveRun(const CDriveRun&) = delete;
    CDriveRun& operator=(const CDriveRun&) = delete;

    DriveEngine& Engine() { return *m_pEngine; }
    CDriveLog& Log() { return *m_pLog; }

    // A fastest route of the vehicle through the stops, computed by the routing module; null (logged) when it
    // failed.
    std::shared_ptr<Routing::IRoute> ComputeRoute(const std::vector<Library::LONGPOSITION>& stops,
                                                  Routing::ERouteVehicle vehicle = Routing::CarBasic);
    // The same with the settings given (their vehicle's).
    std::shared_ptr<Routing::IRoute> ComputeRoute(const std::vector<Library::LONGPOSITION>& stops,
                                                  const Routing::CRoutingSettings& settings);
    // The route navigation follows from now on.
    void Navigate(const std::shared_ptr<Routing::IRoute>& route);
    // Work on the engine thread when the drive reaches the time, in milliseconds from its start.
    void At(int64_t milliseconds, std::function<void()> work);

    // The drive of the script, fix after fix; the log's text.
    std::string Drive(CRouteDriver& driver);
    // The fixes of a recorded trace at their times; the log's text.
    std::string Replay(const std::vector<TimedFix>& fixes);
    // The same, handing the log's lines on as they are final, after each fix and at the end: the log keeps none.
    void Replay(const std::vector<TimedFix>& fixes, const std::function<void(const std::vector<std::string>&)>& lines);
    // The same, each fix taken from next() as it is fed, until it gives none: a day's trace need not be held whole.
    void Replay(const std::function<std::optional<TimedFix>()>& next,
                const std::function<void(const std::vector<std::string>&)>& lines);

    // Milliseconds of the drive so far.
    int64_t Now() const;
    // On the virtual clock with keepFixCosts: the wall time of each fix fed so far, from its hand-over until the
    // engine was idle.
    const std::vector<std::chrono::nanoseconds>& FixCosts() const { return m_fixCosts; }
    // False, with what is busy in the log, when the engine did not settle.
    bool WaitForIdle();
    // On, through every timer event and due work, until done holds once the engine is idle, at most timeout
    // further; false when it did not hold by then (the drive is at its end) or the engine did not settle.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

private:
    // On to the drive's time at, through every timer event and due work on the way.
    void MoveTo(int64_t at);
    void Feed(const Position::CLocation& location);
    // The fixes that next() gives at their times, until it gives none, fed() after each, then the drive's tail.
    void ReplayFixes(const std::function<const TimedFix*()>& next, const std::function<void()>& fed);

    const Options m_options;
    std::unique_ptr<PAL::CVirtualClock> m_pClock;
    std::unique_ptr<PAL::CInstalledClock> m_pInstalled;
    std::unique_ptr<Library::CIdleBarrier> m_pIdle;
    int64_t m_nStart = 0;
    std::unique_ptr<DriveEngine> m_pEngine;
    std::unique_ptr<CDriveLog> m_pLog;
    std::unique_ptr<CDriveRecorder> m_pRecorder;
    std::unique_ptr<CDriveGlue> m_pGlue;
    std::multimap<int64_t, std::function<void()>> m_work;
    std::vector<std::chrono::nanoseconds> m_fixCosts;
};
}  // namespace DriveReplay
