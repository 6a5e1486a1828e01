#pragma once

#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "PAL/System/Sigslot.h"

#include <atomic>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Morva
{
// Forwards an engine signal to the main thread: connected on the engine thread, each emission queued with a copy of
// its arguments through the UI-thread dispatcher's plain Dispatch, where the handler runs. A one-shot receiver
// forwards the first emission only and deletes itself once its handler has run (or at once, when no dispatcher is
// provided to carry it); a permanent one forwards every emission and lives until its owner deletes it, after the
// deliveries already queued for it. Made on the heap.
//
//   auto* receiver = new Morva::CSDKSignalReceiver<Context::SDKContextInitResult>(
//       [](Context::SDKContextInitResult result) { ... }, /*permanent=*/false);
//   engine.m_InitSignal.connect(receiver, &decltype(*receiver)::Slot);
template <class... Args> class CSDKSignalReceiver : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CSDKSignalReceiver(std::function<void(Args...)> handler, bool permanent)
        : m_handler(std::move(handler)), m_bPermanent(permanent)
    {
    }

    // On the thread that emits.
    void Slot(Args... args)
    {
        if (!m_handler || (m_bFired.exchange(true) && !m_bPermanent))
            return;
        const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
        if (!dispatcher)
        {
            if (!m_bPermanent)
                delete this;
            return;
        }
        dispatcher->Dispatch(
            [this, arguments = std::make_tuple(std::decay_t<Args>(args)...)]
            {
                std::apply(m_handler, arguments);
                if (!m_bPermanent)
                    delete this;
            });
    }

private:
    const std::function<void(Args...)> m_handler;
    const bool m_bPermanent;
    std::atomic<bool> m_bFired{false};
};
}  // namespace Morva
