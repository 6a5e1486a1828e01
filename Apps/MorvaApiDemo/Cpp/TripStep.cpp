#include "MorvaApiDemo/Cpp/TripStep.h"

#include "MorvaApiDemo/Common/TripCases.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Private/MorvaSigslot.h"

#include <functional>
#include <memory>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
// The log as the positioning manager's source; the end of its replay heard from its state.
class Replay : public Morva::Sigslot::has_slots<>
{
public:
    Replay(const std::filesystem::path& log, double pace, std::function<void()> replayed)
        : m_replayed(std::move(replayed)),
          m_source(Morva::Position::GPSLogDataSource::CreateGPSLogDataSource(log.string()))
    {
        m_source->OnDataSourceStateChanged.connect(this, &Replay::State);
        m_source->SetSpeedMultiplier(static_cast<float>(pace));
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.SetPositionDataSource(m_source);
        positioning.StartPositioning();
    }

    ~Replay() override
    {
        disconnect_all();
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.StopPositioning();
        positioning.SetPositionDataSource(nullptr);
    }

private:
    void State(Morva::Position::EDataSourceState state)
    {
        if (state == Morva::Position::EDataSourceState::Finished && m_replayed)
            std::exchange(m_replayed, {})();
    }

    std::function<void()> m_replayed;
    const std::shared_ptr<Morva::Position::GPSLogDataSource> m_source;
};

TripsApi CppTripsApi()
{
    const auto replay = std::make_shared<std::unique_ptr<Replay>>();
    return {[replay](const std::filesystem::path& log, double pace, std::function<void()> replayed)
            { *replay = std::make_unique<Replay>(log, pace, std::move(replayed)); },
            [replay] { replay->reset(); }};
}
}  // namespace

void RecordAndListTheDrive(const StepRun& step, const std::filesystem::path& log)
{
    RunTripsStep(step, CppFramework(), CppTripsApi(), std::filesystem::absolute(log), ProgramFolder());
}
}  // namespace MorvaApiDemo
