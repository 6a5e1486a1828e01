#pragma once

#include <functional>

namespace Morva
{
class HasUIThreadDispatch;

// The bridge of engine results to the host's main thread: functions queued for the main thread, either plainly
// (they always run) or for a sender (HasUIThreadDispatch), whose deliveries run only while it is registered with the
// dispatcher that queued them, and which waits on its destruction for a delivery of it that runs.
//
//   dispatcher.Dispatch([] { completion(result); });                              // runs later, on the main thread
//   dispatcher.DispatchWithCancellation([this] { StatusChanged.emit(status); }, this);
class IUIThreadDispatcher
{
public:
    virtual ~IUIThreadDispatcher() = default;

    // Once, right after the dispatcher is provided.
    virtual void Init() = 0;
    // Once, right before it is dropped.
    virtual void Deinit() = 0;
    // From any thread, the main thread too: queues the function, which runs after the current main-thread work.
    virtual void Dispatch(std::function<void()>&& function) = 0;
    // Starts accepting cancellable deliveries of the sender.
    virtual void RegisterSender(const HasUIThreadDispatch* sender) = 0;
    // Queues a function that runs only if, when its turn comes, this dispatcher is still the current one and the
    // sender is still registered with it.
    virtual void DispatchWithCancellation(std::function<void()>&& function, const HasUIThreadDispatch* sender) = 0;
    // Drops every delivery of the sender still queued and waits for one that runs; an unknown sender is ignored.
    virtual void CancelAllDispatches(const HasUIThreadDispatch* sender) = 0;
};
}  // namespace Morva
