#pragma once

// What the public classes answer their operations with: an object kept retained by the receivers that will answer
// it, and a receiver that hears one operation's emission of a Morva:: signal, then goes.
//
//   const MorvaObjC::Retained<MVAsyncTask> held(task);
//   MorvaObjC::OnOperation(loader.OnMapGroupsLoaded, [task operationId],
//                          [held](const std::vector<MapGroup>& groups, const OperationStatus& status) { ... });

#import <Foundation/NSObject.h>

#include "Core/Operations/OperationsManager.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Private/SignalToLambda.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace MorvaObjC
{
// An object kept retained while copies of its holder live: what a receiver's function holds.
template <class T> class Retained
{
public:
    explicit Retained(T* object) : m_object([object retain], [](void* held) { [static_cast<id>(held) release]; }) {}
    T* Get() const { return static_cast<T*>(m_object.get()); }

private:
    std::shared_ptr<void> m_object;
};

// A receiver that hears the signal's emission of one operation, then goes; registered with PermanentSignals, so the
// framework's stop removes it when the emission never comes.
template <class... Args>
Morva::PermanentSignals::Slot* OnOperation(Morva::Sigslot::signal<const Morva::Operations::OperationId, Args...>& signal,
                                           Morva::Operations::OperationId id,
                                           std::type_identity_t<std::function<void(Args...)>>&& heard)
{
    auto* const receiver = new Morva::SignalToLambda<const Morva::Operations::OperationId, Args...>(
        [id, heard = std::move(heard)](const Morva::Operations::OperationId emitted, Args... args)
        {
            if (emitted != id)
                return false;
            heard(args...);
            return true;
        },
        signal);
    Morva::PermanentSignals::AddSlot(receiver);
    return receiver;
}
}  // namespace MorvaObjC
