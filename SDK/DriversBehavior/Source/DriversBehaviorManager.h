#pragma once

#include "DriversBehavior/Source/BehaviorEvents.h"
#include "DriversBehavior/Source/IBehaviorAnalyzer.h"

#include "PAL/System/Sigslot.h"

#include <memory>
#include <vector>

namespace DriversBehavior
{
// Feeds every fix to its analyzers, in the order registered, and republishes their events on one signal per kind,
// emitted on the thread that raised them.
//
//   std::unique_ptr<DriversBehaviorManager> manager = Navigation::InitilializeDriversBehaviorManager(services);
//   manager->m_sigCurving.connect(&listener, &CListener::OnCurving);
//   position.m_locationUpdated.connect(manager.get(), &DriversBehaviorManager::AddLocation);
//   ...
//   manager->Deinitialize();
class DriversBehaviorManager : public IBehaviorEventListener, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    DriversBehaviorManager() = default;
    ~DriversBehaviorManager() override;
    DriversBehaviorManager(const DriversBehaviorManager&) = delete;
    DriversBehaviorManager& operator=(const DriversBehaviorManager&) = delete;

    void Register(std::unique_ptr<IBehaviorAnalyzer> analyzer);
    template <class Analyzer> void Register() { Register(std::make_unique<Analyzer>()); }

    // Dispatcher thread.
    void AddLocation(const Position::CLocationBundle& location);
    void Wait();
    // Every analyzer's work ends, then they are destroyed, the last registered first.
    void Deinitialize();

    void OnSpeedingEvent(const Position::CLocationBundle& location, Library::SpeedT<double> speedRestriction,
                         Library::SpeedT<double> currentSpeed) override;
    void OnCurvingEvent(const Position::CLocationBundle& location, Library::SpeedT<double> turnSpeed,
                        float radius) override;
    void OnAccelerationEvent(const Position::CLocationBundle& location, Library::SpeedT<double> speedChange) override;
    void OnDecelerationEvent(const Position::CLocationBundle& location, Library::SpeedT<double> speedChange) override;
    void OnDistractionEvent(const Position::CLocationBundle& location) override;

    sigslot::signal<const BehaviorEventSpeeding&> m_sigSpeeding;
    sigslot::signal<const BehaviorEventCurving&> m_sigCurving;
    sigslot::signal<const BehaviorEventAcceleration&> m_sigAcceleration;
    sigslot::signal<const BehaviorEventDeceleration&> m_sigDeceleration;
    sigslot::signal<const BehaviorEventDistraction&> m_sigDistraction;

private:
    void Destroy();

    std::vector<std::unique_ptr<IBehaviorAnalyzer>> m_analyzers;
};
}  // namespace DriversBehavior
