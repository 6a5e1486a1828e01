#pragma once

// A source that replays positions instead of reading the device, with transport controls. Every replayed position
// and every change of state arrives on the main thread, in the engine's order; nothing arrives once the source is
// destroyed.
//
//   auto log = Morva::Position::GPSLogDataSource::CreateGPSLogDataSource("/path/drive.nmea");
//   log->OnSimulatedPositionUpdated.connect(&listener, &CListener::OnPosition);
//   Morva::Position::PositioningManager::SharedPositioningManager().SetPositionDataSource(log);
//   log->Start();
//   log->SetSpeedMultiplier(2.0f);
//   log->SeekTo(50);   // the middle of the log

#include "Core/Position/GeoPosition.h"
#include "Core/Position/Sources/PositionDataSource.h"
#include "Core/Private/MorvaSigslot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Position
{
// The engine's simulation states, numbered as its.
enum class EDataSourceState : int32_t
{
    Idle = 0,  // nothing to replay: a log not loaded, failed or closed
    Stopped = 1,
    Paused = 2,
    Running = 3,
    Finished = 4,  // the end of a log reached without repeat
};

class PositionDataSourceSimulator : public PositionDataSource
{
public:
    // The position (speed in km/h, course 0 when the engine has none, accuracies 0) and the engine's progress
    // through the replay, 0 to 1.
    Sigslot::signal<const GeoPosition&, float> OnSimulatedPositionUpdated;
    Sigslot::signal<EDataSourceState> OnDataSourceStateChanged;

    // Each waits for the engine's dispatcher, Repeat of a coordinate list apart, which is queued. Background updates
    // mean nothing to a replay: the flag stays false.
    virtual void Pause() = 0;
    virtual void Repeat(bool repeat) = 0;
    // Percent of the recording, list or route, bounded to 0..100.
    virtual void SeekTo(int percent) = 0;
    // A log replays this many times faster than recorded, a route drives at this many times its roads' speeds; 0 and
    // less are ignored. A list keeps its pace.
    virtual void SetSpeedMultiplier(float multiplier) = 0;
};

// An NMEA log (RMC and GGA sentences) replayed at its recorded pace; loaded in the background: its state tells when.
class GPSLogDataSource : public PositionDataSourceSimulator
{
public:
    // Throws std::logic_error while no engine runs or no UI-thread dispatcher is provided.
    static std::shared_ptr<GPSLogDataSource> CreateGPSLogDataSource(const std::string& path);
};

// A point of the list every 500 ms; a coordinate that is not valid is replayed as a fix without a place. Reports
// Stopped once made.
class PositionArrayDataSource : public PositionDataSourceSimulator
{
public:
    // Throws std::logic_error while no engine runs or no UI-thread dispatcher is provided.
    static std::shared_ptr<PositionArrayDataSource>
    CreatePositionArrayDataSource(const std::vector<GeoCoordinates>& coordinates);
};
}  // namespace Morva::Position
