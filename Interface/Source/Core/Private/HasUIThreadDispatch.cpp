/*
 * Every step looks the current dispatcher up afresh and holds it by shared pointer for the length
 * of the call, so a dispatcher dropped meanwhile on another thread is not destroyed under it.
 */
#include "Core/Private/HasUIThreadDispatch.h"

#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Morva
{
HasUIThreadDispatch::HasUIThreadDispatch()
{
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        throw std::logic_error("HasUIThreadDispatch: no UI-thread dispatcher is provided");
    dispatcher->RegisterSender(this);
}

HasUIThreadDispatch::~HasUIThreadDispatch()
{
    // Null after the dispatcher was dropped; a replacement never saw this sender and ignores it.
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
        dispatcher->CancelAllDispatches(this);
}

void HasUIThreadDispatch::Dispatch(std::function<void()>&& function)
{
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
        dispatcher->DispatchWithCancellation(std::move(function), this);
}
}  // namespace Morva
