#pragma once

#include "Core/Traffic/TrafficWarner.h"

#include "PAL/System/Sigslot.h"

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace Navigation
{
class CTrafficInfo;
}  // namespace Navigation

namespace Morva::Traffic
{
// Hears the running engine's navigation from its Start on; an engine started later (the framework started again)
// is heard once the context tells the warner (EngineStarted). Lives to the process's end, so what it queues for the
// main thread is bound to no sender.
class TrafficWarnerImpl final : public TrafficWarner, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // On; heard from at once when an engine runs.
    TrafficWarnerImpl();
    ~TrafficWarnerImpl() override;

    void Start() override;
    void Stop() override;

    // The engine that now runs heard, when the warner has been made and is on. On the main thread.
    static void EngineStarted();

private:
    void Follow(::Context::CEngineContext& engine);
    // On the engine thread.
    void TrafficCallback(const ::Navigation::CTrafficInfo& info);

    bool m_bOn = true;
};
}  // namespace Morva::Traffic
