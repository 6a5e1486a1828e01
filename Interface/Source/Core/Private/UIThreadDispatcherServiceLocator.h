#pragma once

#include "Core/Private/IUIThreadDispatcher.h"

#include <memory>

namespace Morva
{
// The process's UI-thread dispatcher: provided by the public context's start before anything else and dropped by its
// stop last. Read from any thread.
//
//   Morva::UIThreadDispatcherServiceLocator::Provide(std::make_shared<Morva::CUIThreadDispatcher>());
//   if (Morva::IUIThreadDispatcher* dispatcher = Morva::UIThreadDispatcherServiceLocator::Service())
//       dispatcher->Dispatch([] { ... });
class UIThreadDispatcherServiceLocator
{
public:
    UIThreadDispatcherServiceLocator() = delete;

    // Replaces the dispatcher, releasing the previous one; null drops it.
    static void Provide(std::shared_ptr<IUIThreadDispatcher> dispatcher);
    // Null when none is provided.
    static IUIThreadDispatcher* Service();
    // The same, held: for a caller that uses it while another thread may drop it.
    static std::shared_ptr<IUIThreadDispatcher> Shared();
};
}  // namespace Morva
