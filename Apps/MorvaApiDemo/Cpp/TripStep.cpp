/*
 * Replays a drive through the shared positioning manager while the trips step runs, either from a
 * GPS log or along a route computed offline. Both entry points hand RunTripsStep the same pair of
 * calls, one that starts a replay and one that ends it, and an empty log path selects the route. A
 * Replay reports its end once, with an empty text for success or the reason for a failure.
 */
#include "MorvaApiDemo/Cpp/TripStep.h"

#include "MorvaApiDemo/Common/TripCases.h"
#include "MorvaApiDemo/Cpp/OfflineRoute.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Routing/PositionSource/RoutePositionSource.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
// A log or the route as the positioning manager's source; the end of its replay heard from its state.
class Replay : public Morva::Sigslot::has_slots<>
{
public:
    // Starts nothing: when one replay follows another, the new object is built before the old one
    // is destroyed, and the old destructor clears the shared source.
    Replay(double pace, std::function<void(std::string)> replayed) : m_pace(pace), m_replayed(std::move(replayed)) {}

    ~Replay() override
    {
        // Cut off first, so that stopping the positioning below cannot report an end to a
        // half-destroyed object.
        disconnect_all();
        m_route.reset();
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.StopPositioning();
        positioning.SetPositionDataSource(nullptr);
    }

    void Play(std::shared_ptr<Morva::Position::PositionDataSourceSimulator> source)
    {
        m_source = std::move(source);
        // Connected before the positioning starts, so that even a very short replay's end is
        // heard.
        m_source->OnDataSourceStateChanged.connect(this, &Replay::State);
        m_source->SetSpeedMultiplier(static_cast<float>(m_pace));
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.SetPositionDataSource(m_source);
        positioning.StartPositioning();
    }

    // The route step's route, computed offline, driven by its simulated source.
    void DriveTheRoute()
    {
        // Kept as a member because the computation answers through a callback that uses this
        // object.
        m_route = std::make_unique<OfflineRoute>(
            kRouteStart, kRouteEnd,
            [this](const Morva::Router::RoutePtr& route, const std::string& failure)
            {
                if (!route)
                    return Replayed(failure);
                if (auto drive = Morva::Router::RoutePositionSource::CreateRoutePositionSource(route))
                    return Play(std::move(drive));
                Replayed("the route has no simulated source");
            });
    }

private:
    void State(Morva::Position::EDataSourceState state)
    {
        if (state == Morva::Position::EDataSourceState::Finished)
            Replayed({});
    }

    void Replayed(const std::string& failure)
    {
        // The member is emptied before the call, so a second end is ignored and the answer may
        // itself destroy this Replay: the function being run lives in a temporary.
        if (m_replayed)
            std::exchange(m_replayed, {})(failure);
    }

    const double m_pace;
    std::function<void(std::string)> m_replayed;
    std::unique_ptr<OfflineRoute> m_route;
    std::shared_ptr<Morva::Position::PositionDataSourceSimulator> m_source;
};

TripsApi CppTripsApi()
{
    // Both calls share this one slot, and the shared pointer keeps them copyable, as std::function
    // requires.
    const auto replay = std::make_shared<std::unique_ptr<Replay>>();
    return {[replay](const std::filesystem::path& log, double pace, std::function<void(std::string)> replayed)
            {
                *replay = std::make_unique<Replay>(pace, std::move(replayed));
                if (log.empty())
                    return (*replay)->DriveTheRoute();
                (*replay)->Play(Morva::Position::GPSLogDataSource::CreateGPSLogDataSource(log.string()));
            },
            [replay] { replay->reset(); }};
}
}  // namespace

void RecordAndListTheDrive(const StepRun& step, const std::filesystem::path& log)
{
    RunTripsStep(step, CppFramework(), CppTripsApi(), std::filesystem::absolute(log), ProgramFolder());
}

void RecordAndListTheRoute(const StepRun& step)
{
    RunTripsStep(step, CppFramework(), CppTripsApi(), {}, ProgramFolder());
}
}  // namespace MorvaApiDemo
