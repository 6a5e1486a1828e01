#pragma once

#include "Core/Private/IUIThreadDispatcher.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Morva
{
// The senders' side of the UI-thread dispatcher, whatever queues the functions (Dispatch, the platform class's). Each
// registered sender has a lock of its own, held while one of its deliveries runs, so that destroying the sender on
// another thread waits for that delivery, and deliveries of different senders never wait on each other. A delivery
// runs only when, at its turn, this dispatcher is still the current one and the sender is registered with the same
// registration as when the delivery was queued: a sender that went away, even one whose address a new sender took
// since, has its deliveries dropped. Held by a shared pointer (UIThreadDispatcherServiceLocator).
class CUIThreadDispatcherBase : public IUIThreadDispatcher, public std::enable_shared_from_this<CUIThreadDispatcherBase>
{
public:
    void Deinit() override {}
    // A sender registered again gets a new registration: what was queued for the old one is dropped.
    void RegisterSender(const HasUIThreadDispatch* sender) override;
    void DispatchWithCancellation(std::function<void()>&& function, const HasUIThreadDispatch* sender) override;
    // Does not wait when called from inside a delivery of the same sender (the sender destroyed by its own
    // delivery): that delivery is the caller.
    void CancelAllDispatches(const HasUIThreadDispatch* sender) override;

private:
    using SenderLock = std::shared_ptr<std::mutex>;

    // On the main thread: runs the function when the dispatcher that queued it is current and the sender still has
    // the registration it had then.
    static void Deliver(const std::weak_ptr<CUIThreadDispatcherBase>& queuedBy, const HasUIThreadDispatch* sender,
                        const std::weak_ptr<std::mutex>& registration, const std::function<void()>& function);

    // Registered senders with their locks, guarded by m_lock, which is never held while a delivery's function runs
    // nor while a cancel waits for one.
    std::unordered_map<const HasUIThreadDispatch*, SenderLock> m_senders;
    std::mutex m_lock;
};
}  // namespace Morva
