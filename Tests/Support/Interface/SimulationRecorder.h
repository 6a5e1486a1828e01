#pragma once

#include "Core/Position/Simulation/PositionDataSourceSimulator.h"

#include <thread>
#include <vector>

namespace InterfaceTest
{
// What a simulated source (a log, a list, a route) reported, in order, and whether all of it came on the thread that
// made the recorder (the main thread).
class SimulationRecorder : public Morva::Sigslot::has_slots<>
{
public:
    explicit SimulationRecorder(Morva::Position::PositionDataSourceSimulator& source)
    {
        source.OnSimulatedPositionUpdated.connect(this, &SimulationRecorder::OnPosition);
        source.OnDataSourceStateChanged.connect(this, &SimulationRecorder::OnState);
    }

    std::vector<Morva::Position::GeoPosition> positions;
    std::vector<float> progress;
    std::vector<Morva::Position::EDataSourceState> states;
    bool onTheMainThread = true;

private:
    void OnPosition(const Morva::Position::GeoPosition& position, float done)
    {
        positions.push_back(position);
        progress.push_back(done);
        OnThisThread();
    }
    void OnState(Morva::Position::EDataSourceState state)
    {
        states.push_back(state);
        OnThisThread();
    }
    void OnThisThread() { onTheMainThread = onTheMainThread && std::this_thread::get_id() == m_main; }

    const std::thread::id m_main = std::this_thread::get_id();
};
}  // namespace InterfaceTest
