#pragma once

#include "Core/Private/CUIThreadDispatcherBase.h"

namespace Morva
{
// The UI-thread dispatcher of this platform: every function goes to the main queue of Grand Central Dispatch
// (Dispatch/Dispatch.h), also from the main thread, where it runs after the current work.
//
//   auto dispatcher = std::make_shared<Morva::CUIThreadDispatcher>();
//   Morva::UIThreadDispatcherServiceLocator::Provide(dispatcher);
//   dispatcher->Init();
class CUIThreadDispatcher final : public CUIThreadDispatcherBase
{
public:
    void Init() override {}
    void Dispatch(std::function<void()>&& function) override;
};
}  // namespace Morva
