#include "Core/Private/CUIThreadDispatcherBase.h"

#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include <utility>

namespace Morva
{
namespace
{
// The lock of the delivery that runs on this thread, so that a sender destroyed by its own delivery does not wait
// for itself.
thread_local const std::mutex* t_pRunningDelivery = nullptr;

// Marks the delivery of the lock as the one that runs on this thread while it lives.
class CRunningDelivery
{
public:
    explicit CRunningDelivery(const std::mutex& lock) : m_pOuter(std::exchange(t_pRunningDelivery, &lock)) {}
    ~CRunningDelivery() { t_pRunningDelivery = m_pOuter; }
    CRunningDelivery(const CRunningDelivery&) = delete;
    CRunningDelivery& operator=(const CRunningDelivery&) = delete;

private:
    const std::mutex* const m_pOuter;
};
}  // namespace

void CUIThreadDispatcherBase::RegisterSender(const HasUIThreadDispatch* sender)
{
    std::lock_guard lock(m_lock);
    m_senders[sender] = std::make_shared<std::mutex>();
}

void CUIThreadDispatcherBase::DispatchWithCancellation(std::function<void()>&& function,
                                                       const HasUIThreadDispatch* sender)
{
    std::weak_ptr<std::mutex> registration;
    {
        std::lock_guard lock(m_lock);
        if (const auto found = m_senders.find(sender); found != m_senders.end())
            registration = found->second;
    }
    Dispatch([queuedBy = weak_from_this(), sender, registration, function = std::move(function)]
             { Deliver(queuedBy, sender, registration, function); });
}

void CUIThreadDispatcherBase::Deliver(const std::weak_ptr<CUIThreadDispatcherBase>& queuedBy,
                                      const HasUIThreadDispatch* sender, const std::weak_ptr<std::mutex>& registration,
                                      const std::function<void()>& function)
{
    const std::shared_ptr<CUIThreadDispatcherBase> dispatcher = queuedBy.lock();
    if (!dispatcher || UIThreadDispatcherServiceLocator::Shared().get() != dispatcher.get())
        return;
    SenderLock senderLock;
    {
        std::lock_guard lock(dispatcher->m_lock);
        const auto found = dispatcher->m_senders.find(sender);
        if (found == dispatcher->m_senders.end() || found->second != registration.lock())
            return;
        senderLock = found->second;
        senderLock->lock();
    }
    const std::unique_lock running(*senderLock, std::adopt_lock);
    const CRunningDelivery marked(*senderLock);
    function();
}

void CUIThreadDispatcherBase::CancelAllDispatches(const HasUIThreadDispatch* sender)
{
    SenderLock senderLock;
    {
        std::lock_guard lock(m_lock);
        const auto found = m_senders.find(sender);
        if (found == m_senders.end())
            return;
        senderLock = std::move(found->second);
        m_senders.erase(found);
    }
    // Unregistered now: no delivery of the sender starts; one that runs is waited for.
    if (senderLock.get() != t_pRunningDelivery)
        const std::lock_guard waited(*senderLock);
}
}  // namespace Morva
