/*
 * Takes the engine through one drive and returns what happened as log text. The constructor sets
 * up clock, engine, log and listeners and switches analyzers on. After that a route can be
 * computed and handed over, and Drive() or Replay() feeds fixes until none is left and lets a tail
 * of time pass. Time moves on through MoveTo(), which also runs the work queued by At(), so the
 * thread that calls these methods is the one that paces the drive. Work for the engine goes
 * through DriveEngine::OnEngine(), usually with WaitForIdle() behind it, so that its effects are
 * in before the next step.
 */
#include "DriveReplay/DriveRun.h"

#include "DriveReplay/DriveGlue.h"
#include "DriveReplay/DriveRecorder.h"
#include "DriveReplay/RouteDriver.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/CVirtualClock.h"
#include "PAL/System/Sigslot.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace DriveReplay
{
namespace
{
using Kind = Navigation::ISDKNavigation::ENaviAnalyzer;

// Every kind the engine has an analyzer of, each switched on at its own moment after the position module started:
// no tick of one shares an instant with another's, with a fix or with the position module's tunnel tick (all on
// whole seconds), so that every event of a drive has one order, which no race between their work decides.
struct Phase
{
    Kind kind;
    int64_t at;  // ms from the drive's start
};
// In rising order, because the constructor walks the table with MoveTo(), which cannot take the
// clock back.
constexpr Phase kAnalyzers[] = {{Kind::CurrentStreet, 310}, {Kind::WaypointPass, 340}, {Kind::Traffic, 360},
                                {Kind::VehicleType, 380},   {Kind::OnRouteInfo, 390},  {Kind::Scout, 410}};
// The warnings of the road ahead, on a drive that asks for them.
constexpr Phase kWarningAnalyzers[] = {{Kind::SpeedLimit, 430}, {Kind::Radar, 450}, {Kind::Railway, 470}};

int64_t TickMilliseconds()
{
    return CLowTime::TimeGetTickAppPrecise() / 1000000;
}

// The outcome of one primary computation.
class PrimaryRoute : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Both signals are shared by all computations of the module, so the slots keep only what
    // carries this object's id. That id has to be set before the computation starts, or its
    // outcome would be ignored.
    explicit PrimaryRoute(Routing::ISDKRouting& routing)
    {
        routing.PrimaryComputeFinished.connect(this, &PrimaryRoute::Finished);
        routing.RouteComputeError.connect(this, &PrimaryRoute::Failed);
    }

    void Finished(Routing::IRoutingSignals::Id computed, Routing::IRoutingSignals::Route found)
    {
        if (computed == id)
            route = std::move(found);
    }
    void Failed(Routing::IRoutingSignals::Id computed, Routing::CComputeStatus::EResult failure)
    {
        if (computed == id)
            result = failure;
    }

    Routing::IRoutingSignals::Id id;
    Routing::IRoutingSignals::Route route;
    Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csESuccess;
};

// The fixes one after another, then none.
std::function<const TimedFix*()> InOrder(const std::vector<TimedFix>& fixes)
{
    // The closure holds a reference to the vector and hands out pointers into it, so the vector
    // must outlive the replay and stay unchanged during it.
    return [&fixes, next = size_t{0}]() mutable { return next < fixes.size() ? &fixes[next++] : nullptr; };
}
}  // namespace

CDriveRun::CDriveRun(const Options& options) : m_options(options)
{
    // The virtual clock is installed before anything reads the time, so that the start tick and
    // the engine already run on it.
    if (options.virtualClock)
    {
        m_pClock = std::make_unique<PAL::CVirtualClock>(options.wall, options.startTick);
        m_pInstalled = std::make_unique<PAL::CInstalledClock>(*m_pClock);
    }
    // Subtracted by Now(), so the drive's time begins at 0 whatever startTick is.
    m_nStart = TickMilliseconds();
    m_pEngine = std::make_unique<DriveEngine>(DriveEngine::Options{
        options.audio, options.voice, options.remoteFlags, options.directions, options.reverseGeocoder,
        options.navigationWorkers, options.commonWorkers, options.navigation, options.rendererView});
    m_pIdle = std::make_unique<Library::CIdleBarrier>();
    m_pLog = std::make_unique<CDriveLog>(m_nStart);
    Navigation::CSDKNavigation* navigation = options.navigation ? &m_pEngine->Navigation() : nullptr;
    m_pRecorder = std::make_unique<CDriveRecorder>(*m_pLog, m_pEngine->Position(), navigation, m_pEngine->Routing(),
                                                   m_pEngine->Audio());
    if (navigation)
        m_pGlue = std::make_unique<CDriveGlue>(*navigation, m_pEngine->Routing(), options.playWarnings);
    WaitForIdle();
    std::vector<Phase> phases(std::begin(kAnalyzers), std::end(kAnalyzers));
    if (options.warnings)
        phases.insert(phases.end(), std::begin(kWarningAnalyzers), std::end(kWarningAnalyzers));
    for (const Phase& phase : phases)
    {
        // The clock goes through these times without navigation too, so a baseline drive starts
        // its fixes from the same moment as a navigated one.
        MoveTo(phase.at);
        if (navigation)
            DriveEngine::OnEngine([&] { navigation->AddWarnAnalyzer(phase.kind); });
        WaitForIdle();
    }
    int64_t at = kAnalyzers[std::size(kAnalyzers) - 1].at;
    for (const Kind kind : options.analyzers)
    {
        at += 10;
        MoveTo(at);
        DriveEngine::OnEngine([&] { m_pEngine->Navigation().AddWarnAnalyzer(kind); });
        WaitForIdle();
    }
}

CDriveRun::~CDriveRun()
{
    // The listeners go before the engine whose modules they were given, and the engine before the
    // installed clock, so that it still has its time while it shuts down.
    m_pGlue.reset();
    m_pRecorder.reset();
    m_pEngine.reset();
    m_pInstalled.reset();
}

int64_t CDriveRun::Now() const
{
    return TickMilliseconds() - m_nStart;
}

// Most callers here ignore the result and carry on; the "busy" line is then the only trace.
// MoveTo() is stricter and throws when the virtual clock cannot be advanced.
bool CDriveRun::WaitForIdle()
{
    if (m_pIdle->WaitForIdle())
        return true;
    m_pLog->Add("busy", CDriveLog::Quoted(m_pIdle->Describe()));
    return false;
}

// The condition is tested on the calling thread, and before the limit, so a timeout of 0 still
// tests it once. With 250 ms on the virtual clock it is tested after 0, 100, 200 and 250 ms.
bool CDriveRun::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const int64_t until = Now() + timeout.count();
    // Short steps beside a sound's length, on either clock.
    constexpr int64_t kStep = 100;
    for (;;)
    {
        if (!WaitForIdle())
            return false;
        if (done())
            return true;
        if (Now() >= until)
            return false;
        MoveTo(std::min(until, Now() + kStep));
    }
}

std::shared_ptr<Routing::IRoute> CDriveRun::ComputeRoute(const std::vector<Library::LONGPOSITION>& stops,
                                                    Routing::ERouteVehicle vehicle)
{
    // The plain settings of the vehicle, whatever the store says.
    Routing::CRoutingSettings settings(false);
    settings.m_eVehicle = vehicle;
    settings.m_eRouteComputeType = Routing::Fastest;
    return ComputeRoute(stops, settings);
}

std::shared_ptr<Routing::IRoute> CDriveRun::ComputeRoute(const std::vector<Library::LONGPOSITION>& stops,
                                                    const Routing::CRoutingSettings& settings)
{
    std::vector<Routing::CComputeRequest> requests;
    for (const Library::LONGPOSITION& stop : stops)
        requests.push_back(Routing::CComputeRequest::CreateFromPosition(stop, settings.m_eVehicle, Routing::Exact));
    Routing::ISDKRouting& routing = m_pEngine->Routing();
    PrimaryRoute primary(routing);
    // The id is stored before Compute() in the same piece of engine work, so even an outcome
    // signalled at once finds it set.
    DriveEngine::OnEngine(
        [&]
        {
            primary.id = routing.NewComputeId(nullptr);
            routing.Compute(primary.id, requests, settings);
        });
    // The outcome arrives through the signals, so the route is looked at only after this wait. If
    // no error was signalled for this id, the logged result is still the initial csESuccess.
    WaitForIdle();
    if (!primary.route)
        m_pLog->Add("noroute", "result=" + std::to_string(static_cast<int>(primary.result)));
    return primary.route;
}

void CDriveRun::Navigate(const std::shared_ptr<Routing::IRoute>& route)
{
    // Without navigation, handed to the position module as navigation hands it.
    DriveEngine::OnEngine(
        [&]
        {
            if (m_options.navigation)
                m_pEngine->Navigation().SetCurrentRoute(route);
            else
                m_pEngine->Position().SetCurrentRoute(route, 0.0);
        });
    WaitForIdle();
}

// Work queued for the same time runs in the order it was added. A time already past is not
// refused: the work runs at the next MoveTo().
void CDriveRun::At(int64_t milliseconds, std::function<void()> work)
{
    m_work.emplace(milliseconds, std::move(work));
}

// Moves in legs, each ending at the next due work or at the goal. From 1000 to 2000 with work at
// 1500, it goes 500 ms, runs the work, then goes the other 500 ms. A goal already passed moves
// nothing but still runs what is due.
void CDriveRun::MoveTo(int64_t at)
{
    for (;;)
    {
        const int64_t target = !m_work.empty() && m_work.begin()->first < at ? m_work.begin()->first : at;
        const int64_t step = target - Now();
        if (step > 0)
        {
            if (m_pClock)
            {
                if (!m_pIdle->Advance(*m_pClock, std::chrono::milliseconds(step)))
                    throw std::runtime_error("the engine did not settle: " + m_pIdle->Describe());
            }
            else
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(step));
            }
        }
        while (!m_work.empty() && m_work.begin()->first <= Now())
        {
            // Taken out of the map before it runs: work may call At() itself, and an earlier entry
            // added by it would otherwise be the one erased.
            const std::function<void()> work = std::move(m_work.begin()->second);
            m_work.erase(m_work.begin());
            DriveEngine::OnEngine(work);
            WaitForIdle();
        }
        if (target >= at)
            return;
    }
}

// On the host's clock this returns without waiting, so the engine works while real time passes.
// The cost is taken from steady_clock, as the drive's own clock stands still during the wait.
void CDriveRun::Feed(const Position::CLocation& location)
{
    const auto handed = std::chrono::steady_clock::now();
    m_pEngine->Source().UpdateLocation(location);
    if (!m_pClock)
        return;
    WaitForIdle();
    if (m_options.keepFixCosts)
        m_fixCosts.push_back(std::chrono::steady_clock::now() - handed);
}

std::string CDriveRun::Drive(CRouteDriver& driver)
{
    const double periodSeconds = std::chrono::duration<double>(m_options.fixPeriod).count();
    // Asked again for each fix, so the driver sees a route that navigation has changed meanwhile.
    // It is null without navigation.
    const auto navigated = [this]
    {
        std::shared_ptr<Routing::IRoute> route;
        if (m_options.navigation)
            DriveEngine::OnEngine([&] { route = m_pEngine->Navigation().GetCurrentRoute(); });
        return route;
    };
    // Fixes come on whole seconds of the drive.
    const int64_t period = m_options.fixPeriod.count();
    // Rounds up to a multiple of the period, which must be above zero: with 1000 ms, 410 gives
    // 1000, and 1000 stays 1000.
    int64_t next = (Now() + period - 1) / period * period;
    // The first pass asks the driver for 0 seconds of movement, so the first fix is its starting
    // place; later passes ask for one period each.
    for (double seconds = 0.0;; seconds = periodSeconds)
    {
        MoveTo(next);
        const std::optional<Position::CLocation> fix = driver.Drive(seconds, navigated());
        if (!fix)
            break;
        Feed(*fix);
        next += period;
    }
    MoveTo(Now() + m_options.tail.count());
    return m_pLog->Text();
}

std::string CDriveRun::Replay(const std::vector<TimedFix>& fixes)
{
    ReplayFixes(InOrder(fixes), {});
    return m_pLog->Text();
}

void CDriveRun::Replay(const std::vector<TimedFix>& fixes,
                       const std::function<void(const std::vector<std::string>&)>& lines)
{
    // Only lines from before the present moment are handed on, since more may still be logged at
    // this same instant.
    ReplayFixes(InOrder(fixes), [this, &lines] { lines(m_pLog->TakeBefore(Now())); });
    // Hands on the rest, including what was logged during the tail.
    lines(m_pLog->TakeBefore(INT64_MAX));
}

void CDriveRun::Replay(const std::function<std::optional<TimedFix>()>& next,
                       const std::function<void(const std::vector<std::string>&)>& lines)
{
    // Kept outside the lambda because ReplayFixes() reads the fix through a pointer after the
    // lambda has returned. The next call overwrites it, by which time the fix has been fed.
    std::optional<TimedFix> taken;
    ReplayFixes(
        [&next, &taken]
        {
            taken = next();
            return taken ? &*taken : nullptr;
        },
        [this, &lines] { lines(m_pLog->TakeBefore(Now())); });
    lines(m_pLog->TakeBefore(INT64_MAX));
}

void CDriveRun::ReplayFixes(const std::function<const TimedFix*()>& next, const std::function<void()>& fed)
{
    const int64_t period = m_options.fixPeriod.count();
    // The trace's time 0 is put on a whole period: with a start of 1000, a fix at 2500 is fed at
    // 3500. Gaps in the trace are kept, as the period is not used between fixes.
    const int64_t start = (Now() + period - 1) / period * period;
    while (const TimedFix* taken = next())
    {
        const TimedFix& fix = *taken;
        MoveTo(start + fix.at);
        Position::CLocation location = fix.location;
        // The stamps of the recording are replaced by the drive's present, read after MoveTo(), so
        // that the fix agrees with the clock the engine runs on.
        location.m_runtime = Library::Timestamp::Runtime_t::Now();
        location.m_utc = Library::Timestamp::MorvaUtc_t::Now();
        Feed(location);
        if (fed)
            fed();
    }
    MoveTo(Now() + m_options.tail.count());
}
}  // namespace DriveReplay
