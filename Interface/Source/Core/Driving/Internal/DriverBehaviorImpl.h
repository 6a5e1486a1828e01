#pragma once

#include "Core/Driving/DriverBehavior.h"
#include "Core/Private/HasUIThreadDispatch.h"

#include "DriversBehavior/Source/BehaviorEvents.h"
#include "PAL/System/Sigslot.h"

#include <memory>

namespace DriversBehavior
{
class DriversBehaviorManager;
}  // namespace DriversBehavior

namespace Morva::Driving
{
// The engine's driver-behaviour manager of this object, fed by the running engine's positions. The manager reports
// on the dispatcher (acceleration, braking) or on a worker (speeding, bends): the slots only copy the event and queue
// it for the main thread, where it is converted and emitted.
class DriverBehaviorImpl final : public DriverBehavior,
                                 public sigslot::has_slots<sigslot::multi_threaded_local>,
                                 public HasUIThreadDispatch
{
public:
    // Waits for the dispatcher, which makes the manager and connects it.
    DriverBehaviorImpl();
    // Waits for the dispatcher, which stops the manager's analyzers, while the engine runs.
    ~DriverBehaviorImpl() override;

    void OnSpeeding(const ::DriversBehavior::BehaviorEventSpeeding& event);
    void OnCurving(const ::DriversBehavior::BehaviorEventCurving& event);
    void OnAcceleration(const ::DriversBehavior::BehaviorEventAcceleration& event);
    void OnDeceleration(const ::DriversBehavior::BehaviorEventDeceleration& event);
    void OnDistraction(const ::DriversBehavior::BehaviorEventDistraction& event);

private:
    std::unique_ptr<::DriversBehavior::DriversBehaviorManager> m_manager;
};
}  // namespace Morva::Driving
