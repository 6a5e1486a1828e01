#pragma once

#include "Core/Private/MorvaSigslot.h"
#include "Core/Private/PermanentSignals.h"

#include <functional>
#include <utility>

namespace Morva
{
// Connects a function to a signal of the Morva:: interface (emitted on the main thread). The handler's answer means
// "done": true ends the adapter after that call (the registry deletes it, which disconnects it), false keeps it
// connected. Owned by PermanentSignals once added there; a public class keeps the adapters it made in a set of its
// own and hands that set to PermanentSignals::RemoveAndDestroySlots when it goes.
//
//   m_slots.insert(Morva::SignalToLambda<Morva::Online::EStatus>::Create(
//       [weakSelf](Morva::Online::EStatus status) { ... }, manager.StatusChanged));
//   auto* once = new Morva::SignalToLambda<int>([](int id) { Finish(id); return true; }, completed);
//   Morva::PermanentSignals::AddSlot(once);
template <class... Args> class SignalToLambda : public Sigslot::has_slots<Sigslot::single_threaded>
{
public:
    SignalToLambda(std::function<bool(Args...)>&& handler, Sigslot::signal<Args...>& signal)
        : m_handler(std::move(handler))
    {
        signal.connect(this, &SignalToLambda::Slot);
    }

    // An adapter that stays connected, added to the registry.
    static SignalToLambda* Create(std::function<void(Args...)>&& function, Sigslot::signal<Args...>& signal)
    {
        auto* const adapter = new SignalToLambda(
            [function = std::move(function)](Args... args)
            {
                function(args...);
                return false;
            },
            signal);
        PermanentSignals::AddSlot(adapter);
        return adapter;
    }

    void Slot(Args... args)
    {
        if (!m_handler)
            return;
        // A copy runs: the call may lead to this adapter's deletion (its owner going from inside it).
        const std::function<bool(Args...)> handler = m_handler;
        if (handler(args...))
            PermanentSignals::RemoveAndDestroySlots({this});
    }

private:
    const std::function<bool(Args...)> m_handler;
};
}  // namespace Morva
