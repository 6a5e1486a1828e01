#pragma once

#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"
#include "Position/Source/PositionDataSource/Log/NmeaReplayPace.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Position/Source/PositionDataSource/Simulation/SimulationScheduling.h"

#include "Library/Source/Async/CFuture.h"
#include "PAL/System/CClockCondition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

class CThreadHandle;

namespace Root
{
class CFilePath;
}

namespace Position
{
// Replays an NMEA log as if its fixes came from the device: the file is read on the pool, then the
// "CLogSimulator" thread walks it epoch by epoch, each due at its own time (NmeaReplayPace) divided by the speed
// multiplier, on the engine's clock, and hands each new fix to the dispatcher, where it is emitted, stamped with the
// moment it left. Control operations may come from any thread. The replay thread never waits for the dispatcher, so
// the object may be destroyed on any thread, the dispatcher too.
//
//   auto replay = std::make_shared<CPositionDataSourceLog>(scheduling, path);
//   replay->Loaded().Wait();
//   replay->StartUpdating();
class CPositionDataSourceLog : public ISDKPositionSimulator
{
public:
    enum class ESimulMode : int32_t
    {
        Paced = 0,  // waits between epochs as the time stamps say
        Unpaced = 1,
    };

    CPositionDataSourceLog(SimulationScheduling scheduling, const Root::CFilePath& path);
    ~CPositionDataSourceLog() override;
    CPositionDataSourceLog(const CPositionDataSourceLog&) = delete;
    CPositionDataSourceLog& operator=(const CPositionDataSourceLog&) = delete;

    void StartUpdating() override;
    void StopUpdating() override;
    void Pause() override;
    void Repeat(bool repeat) override;
    // Continues at percent (clamped to 0..100) of the log's lines.
    void SeekTo(int percent) override;
    // Ignored unless above 0.
    void SetSpeedMultiplier(float multiplier) override;

    void SetMode(ESimulMode mode);
    // Emits the state when it changes.
    void SetState(ESimulationState state);
    ESimulationState GetState() const;
    // When the epoch the paced replay waits for is due on the engine's clock: after a gap in the log, its time
    // later. None while it waits for none.
    std::optional<PAL::EngineClock::time_point> NextEpochDue() const;

    // The state once the file was read (on the dispatcher): Unavailable for a missing or empty file.
    Library::CFuture<ESimulationState> Loaded() const { return m_loaded; }
    // Lines of the log that were no sentence, and sentences the NMEA reader refused.
    size_t DroppedLines() const;

    // Ends the replay for good: Unavailable, the thread joined.
    void Close();

private:
    Library::CFuture<ESimulationState> Open(const Root::CFilePath& path);
    // On the dispatcher once the file was read.
    ESimulationState Start(std::string&& text);
    void Replay();
    // To the first line, the next epoch due at once.
    void Rewind();
    // The replay thread's hand-overs: emitted on the dispatcher unless the object is gone by then.
    void PostLocation(const CLocation& location, float progress);
    void PostState(ESimulationState state);
    // The thread sets Finished itself; the dispatcher only announces it.
    void PostFinished();
    void Retire();

    const SimulationScheduling m_scheduling;
    std::shared_ptr<CThreadHandle> m_thread;
    ESimulationState m_state = ESimulationState::Unavailable;
    mutable std::mutex m_mutex;
    PAL::CClockCondition m_wake;
    ESimulMode m_mode = ESimulMode::Paced;
    float m_fMultiplier = 1.0f;
    std::optional<NmeaLogReader> m_log;
    // The epoch read and waiting to be due; a seek drops it.
    std::optional<NmeaEpoch> m_ahead;
    NmeaReplayPace m_pace;
    bool m_bRepeat = false;
    // Alive until the destructor retires it on the dispatcher: the posted hand-overs check it there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    const std::weak_ptr<bool> m_aliveToken = m_alive;
    Library::CFuture<ESimulationState> m_loaded;
};
}  // namespace Position
