/*
 * Collects in memory what a position simulator emits through its four signals, for a test to
 * compare afterwards. The constructor connects one slot to each signal; each slot appends to its
 * own list, and the readers hand back copies. One mutex guards all the lists, so a test may poll
 * while the source emits on another thread.
 */
#pragma once

#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"

#include "PAL/System/Sigslot.h"

#include <mutex>
#include <vector>

namespace MorvaTest
{
// The status a simulated source emits.
inline Position::CLocationStatus SimulationStatus(Position::CLocationStatus::ELocationStatus status)
{
    return Position::CLocationStatus(status, Position::CLocationStatus::ELocationSource::Simulation,
                                     Position::CLocationStatus::ELocationType::Regular);
}

// What a simulated source emitted, in order, from whichever thread it emitted on.
class SimulationRecorder : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit SimulationRecorder(Position::ISDKPositionSimulator& source)
    {
        source.m_simulatedLocationUpdated.connect(this, &SimulationRecorder::OnSimulated);
        source.m_locationUpdated.connect(this, &SimulationRecorder::OnLocation);
        source.m_statusChanged.connect(this, &SimulationRecorder::OnStatus);
        source.m_simulationStateChanged.connect(this, &SimulationRecorder::OnState);
    }
    // Disconnected here because the base class's destructor runs only after the mutex and the
    // lists are gone; an emission in between would reach destroyed members.
    ~SimulationRecorder() override { disconnect_all(); }

    std::vector<Position::CLocation> Locations() const { return Copy(m_locations); }
    std::vector<float> Progress() const { return Copy(m_progress); }
    std::vector<Position::CLocationStatus> Statuses() const { return Copy(m_statuses); }
    std::vector<Position::ESimulationState> States() const { return Copy(m_states); }
    // Takes the mutex through Locations(), so it must not be called with m_mutex held: the mutex
    // is not recursive.
    size_t LocationCount() const { return Locations().size(); }
    // Locations and the simulated ones paired up.
    bool Paired() const
    {
        // Both lists are compared under one lock. They must match in length as well as in values,
        // so this is false between the two emissions of one fix.
        std::lock_guard lock(m_mutex);
        return m_simulated == m_locations;
    }

private:
    template <class T> std::vector<T> Copy(const std::vector<T>& values) const
    {
        // The returned copy is made before the guard releases the mutex.
        std::lock_guard lock(m_mutex);
        return values;
    }
    void OnSimulated(const Position::CLocationBundle& bundle, float progress)
    {
        std::lock_guard lock(m_mutex);
        m_simulated.push_back(bundle.m_raw);
        // Pushed together with the location above, so entry i of the progress belongs to simulated
        // location i.
        m_progress.push_back(progress);
    }
    void OnLocation(const Position::CLocationBundle& bundle)
    {
        std::lock_guard lock(m_mutex);
        m_locations.push_back(bundle.m_raw);
    }
    void OnStatus(const Position::CLocationStatus& status)
    {
        std::lock_guard lock(m_mutex);
        m_statuses.push_back(status);
    }
    void OnState(Position::ESimulationState state)
    {
        std::lock_guard lock(m_mutex);
        m_states.push_back(state);
    }

    mutable std::mutex m_mutex;
    std::vector<Position::CLocation> m_simulated;
    std::vector<float> m_progress;
    std::vector<Position::CLocation> m_locations;
    std::vector<Position::CLocationStatus> m_statuses;
    std::vector<Position::ESimulationState> m_states;
};
}  // namespace MorvaTest
