/*
 * Replays a recorded GPS log as if its fixes were arriving now. The text is read on the pool and
 * passed to Start on the dispatcher, which fills m_log and starts one clock thread running Replay.
 * That thread sleeps on m_wake until an epoch is due, then queues its location to the dispatcher,
 * where the location signals are emitted. m_mutex guards the state, the log, the epoch read ahead
 * and the pace, which the control operations change from outside the thread. Queued work carries a
 * weak token and does nothing once the object has retired.
 */
#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/CFile.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/ClockWait.h"
#include "Root/Source/String/CFilePath.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Position
{
namespace
{
using Status = CLocationStatus;

// A repeated log whose whole pass asks for no wait is passed over once a second, not as fast as the thread runs.
constexpr std::chrono::milliseconds kIdlePass{1000};

// A replayed fix is received when it is emitted, not when its lines were read ahead.
CLocation Stamped(CLocation location)
{
    location.m_runtime = Library::Timestamp::Runtime_t::FromNumber(static_cast<int>(CLowTime::TimeGetTickApp()));
    return location;
}

CLocationStatus SimulationStatus(Status::ELocationStatus status)
{
    return CLocationStatus(status, Status::ELocationSource::Simulation, Status::ELocationType::Regular);
}
}  // namespace

CPositionDataSourceLog::CPositionDataSourceLog(SimulationScheduling scheduling, const Root::CFilePath& path)
    : m_scheduling(scheduling), m_loaded(Open(path))
{
}

// Retire has to come first: hand-overs still queued, or queued by the thread until Close has
// joined it, then find the token gone and leave the object alone.
CPositionDataSourceLog::~CPositionDataSourceLog()
{
    Retire();
    Close();
}

void CPositionDataSourceLog::Retire()
{
    // On the dispatcher, where every hand-over checks the token; with no dispatcher running nothing checks it.
    const auto retire = [this] { m_alive.reset(); };
    // The main thread resets the token directly. From elsewhere RunSync waits for the dispatcher
    // to do it, so no hand-over is halfway through its emits when this returns; if RunSync reports
    // failure, the reset is done here.
    if (CLowThread::ThreadIsMain() ||
        !m_scheduling.dispatcher.RunSync(Library::CDispatchedHandler::Create("RetireLog", retire)))
        retire();
}

// Called from the constructor's initialiser list, so the members used here (m_scheduling,
// m_aliveToken) must be declared before m_loaded.
Library::CFuture<ESimulationState> CPositionDataSourceLog::Open(const Root::CFilePath& path)
{
    // Queued rather than emitted, since no listener can be connected while the constructor is
    // still running.
    PostState(ESimulationState::Stopped);
    const Root::CFilePath file = path;
    // The pool task captures only its copy of the path, not this, so it may outlive the object.
    // The continuation does use this, but only after checking the token on the dispatcher.
    return Library::Async("LoadGpsLog", m_scheduling.pool,
                          [file]
                          {
                              const std::vector<uint8_t> bytes = Library::CFile::GetFileContents(file);
                              return std::string(bytes.begin(), bytes.end());
                          })
        .Then(
            "GpsLogLoaded",
            [this, alive = m_aliveToken](Library::CFuture<std::string> text)
            { return alive.lock() ? Start(text.GetValue()) : ESimulationState::Unavailable; },
            m_scheduling.dispatcher);
}

ESimulationState CPositionDataSourceLog::Start(std::string&& text)
{
    if (text.empty())
    {
        SetState(ESimulationState::Unavailable);
        return ESimulationState::Unavailable;
    }
    {
        std::lock_guard lock(m_mutex);
        // Filled before the thread starts, which is why Replay uses m_log without checking it.
        m_log.emplace(text);
    }
    // One thread serves every later start, pause and seek.
    if (!m_thread)
        m_thread = PAL::StartClockThread([this] { Replay(); }, "CLogSimulator", CLowThread::Priority::Normal);
    return GetState();
}

void CPositionDataSourceLog::Close()
{
    {
        std::lock_guard lock(m_mutex);
        // Unavailable is what makes Replay return. It is set directly, not through SetState, so
        // that closing emits no state signal.
        m_state = ESimulationState::Unavailable;
    }
    m_wake.NotifyAll();
    // Joined with the lock released, because Replay needs m_mutex to leave its wait and see the
    // new state.
    if (m_thread)
        CLowThread::ThreadJoin(std::exchange(m_thread, nullptr));
}

void CPositionDataSourceLog::StartUpdating()
{
    m_statusChanged.emit(SimulationStatus(Status::ELocationStatus::Started));
    SetState(ESimulationState::Running);
    m_wake.NotifyAll();
}

void CPositionDataSourceLog::StopUpdating()
{
    // Nothing is rewound: the log's place and the epoch read ahead stay, so the next start carries
    // on from there.
    SetState(ESimulationState::Stopped);
    m_wake.NotifyAll();
    m_statusChanged.emit(SimulationStatus(Status::ELocationStatus::Stopped));
}

void CPositionDataSourceLog::Pause()
{
    SetState(ESimulationState::Paused);
    m_wake.NotifyAll();
    m_statusChanged.emit(SimulationStatus(Status::ELocationStatus::Paused));
}

void CPositionDataSourceLog::Repeat(bool repeat)
{
    std::lock_guard lock(m_mutex);
    // Replay reads the flag only on reaching the end of the log, so it can change at any time
    // during a pass.
    m_bRepeat = repeat;
}

void CPositionDataSourceLog::SeekTo(int percent)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_log)
        {
            m_log->SeekTo(percent);
            // The epoch read ahead belongs to the old place and would otherwise be emitted first
            // after the jump.
            m_ahead.reset();
            m_pace.Restart();
        }
    }
    m_wake.NotifyAll();
}

void CPositionDataSourceLog::SetSpeedMultiplier(float multiplier)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(multiplier > 0.0f))
        return;
    {
        std::lock_guard lock(m_mutex);
        m_fMultiplier = multiplier;
    }
    // Wakes a thread waiting for an epoch, so that the due time is worked out again with the new
    // multiplier.
    m_wake.NotifyAll();
}

void CPositionDataSourceLog::SetMode(ESimulMode mode)
{
    std::lock_guard lock(m_mutex);
    m_mode = mode;
}

void CPositionDataSourceLog::SetState(ESimulationState state)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_state == state)
            return;
        m_state = state;
    }
    // Emitted after the lock is released, so a listener may call GetState or a control operation
    // from its slot. Setting the state it already has emits nothing.
    m_simulationStateChanged.emit(state);
}

ESimulationState CPositionDataSourceLog::GetState() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

std::optional<PAL::EngineClock::time_point> CPositionDataSourceLog::NextEpochDue() const
{
    std::lock_guard lock(m_mutex);
    // Without an epoch read ahead, or while not running or not paced, there is no due time to wait
    // for.
    if (!m_ahead || m_state != ESimulationState::Running || m_mode != ESimulMode::Paced)
        return std::nullopt;
    return m_pace.DueTime(m_ahead->m_timeOfDay, m_fMultiplier);
}

size_t CPositionDataSourceLog::DroppedLines() const
{
    std::lock_guard lock(m_mutex);
    return m_log ? m_log->DroppedLines() : 0;
}

// The clock thread's loop, which holds m_mutex except while waiting. After each wait it starts
// again from the top, since the state, the log's place or the multiplier may have changed
// meanwhile; the one exception is an idle pass that ran its full time, which goes on to read.
void CPositionDataSourceLog::Replay()
{
    CLocation lastEmitted;
    bool passWaited = false;
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        if (m_state == ESimulationState::Unavailable)
            return;
        if (m_state != ESimulationState::Running)
        {
            m_wake.Wait(lock);
            continue;
        }
        if (!m_ahead)
        {
            if (m_log->AtEnd())
            {
                if (!m_bRepeat)
                {
                    // Set here and only announced through the dispatcher: waiting for it there could wait for a
                    // destructor that joins this thread.
                    m_state = ESimulationState::Finished;
                    PostFinished();
                    continue;
                }
                Rewind();
                // passWaited tells whether the pass just ended slept for any epoch, and is cleared
                // here for the next pass.
                if (!std::exchange(passWaited, false) && m_wake.WaitFor(lock, kIdlePass))
                    continue;
            }
            m_ahead = m_log->ReadEpoch(m_fMultiplier);
        }
        const NmeaReplayPace::Clock::time_point now = NmeaReplayPace::Clock::now();
        // An epoch with no due time, one already overdue, or any epoch in a mode other than Paced
        // goes out without waiting.
        if (const auto due = m_pace.DueTime(m_ahead->m_timeOfDay, m_fMultiplier);
            due && now < *due && m_mode == ESimulMode::Paced)
        {
            // Any control operation ends the wait early; the epoch stays ahead until it is due.
            passWaited = true;
            m_wake.WaitUntil(lock, *due);
            continue;
        }
        // Taking the epoch out leaves m_ahead empty, which makes the next round read another.
        const NmeaEpoch epoch = *std::exchange(m_ahead, std::nullopt);
        m_pace.Emitted(epoch.m_timeOfDay, now);
        // A location equal to the last one posted is skipped. The comparison uses the unstamped
        // location, as Stamped gives each posted copy a new runtime.
        if (epoch.m_location != lastEmitted)
        {
            lastEmitted = epoch.m_location;
            PostLocation(Stamped(lastEmitted), m_log->Progress());
        }
    }
}

// Called with m_mutex already held.
void CPositionDataSourceLog::Rewind()
{
    m_log->SeekTo(0);
    m_ahead.reset();
    m_pace.Restart();
}

// Runs under Replay's lock, so it only queues; listeners are called later on the dispatcher, first
// with the progress, then with the plain bundle.
void CPositionDataSourceLog::PostLocation(const CLocation& location, float progress)
{
    m_scheduling.dispatcher.RunAsync(
        Library::CDispatchedHandler::Create("GpsLogLocation",
                                            [this, alive = m_aliveToken, location, progress]
                                            {
                                                if (!alive.lock())
                                                    return;
                                                const CLocationBundle bundle = SimulatedBundle(location);
                                                m_simulatedLocationUpdated.emit(bundle, progress);
                                                m_locationUpdated.emit(bundle);
                                            }));
}

// Emits the signal itself because Replay has already set the state, and SetState would see no
// change and stay silent.
void CPositionDataSourceLog::PostFinished()
{
    m_scheduling.dispatcher.RunAsync(
        Library::CDispatchedHandler::Create("GpsLogFinished",
                                            [this, alive = m_aliveToken]
                                            {
                                                // Unless a control operation moved on meanwhile.
                                                if (alive.lock() && GetState() == ESimulationState::Finished)
                                                    m_simulationStateChanged.emit(ESimulationState::Finished);
                                            }));
}

void CPositionDataSourceLog::PostState(ESimulationState state)
{
    m_scheduling.dispatcher.RunAsync(Library::CDispatchedHandler::Create("GpsLogState",
                                                                         [this, alive = m_aliveToken, state]
                                                                         {
                                                                             if (alive.lock())
                                                                                 SetState(state);
                                                                         }));
}
}  // namespace Position
