#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include <mutex>
#include <utility>

namespace Morva
{
namespace
{
struct ProvidedDispatcher
{
    std::mutex mutex;
    std::shared_ptr<IUIThreadDispatcher> dispatcher;
};

ProvidedDispatcher& Provided()
{
    static ProvidedDispatcher provided;
    return provided;
}
}  // namespace

void UIThreadDispatcherServiceLocator::Provide(std::shared_ptr<IUIThreadDispatcher> dispatcher)
{
    ProvidedDispatcher& provided = Provided();
    std::unique_lock lock(provided.mutex);
    std::shared_ptr<IUIThreadDispatcher> previous = std::exchange(provided.dispatcher, std::move(dispatcher));
    // Released outside the lock: its deliveries still queued look the current one up.
    lock.unlock();
    previous.reset();
}

std::shared_ptr<IUIThreadDispatcher> UIThreadDispatcherServiceLocator::Shared()
{
    ProvidedDispatcher& provided = Provided();
    std::lock_guard lock(provided.mutex);
    return provided.dispatcher;
}
}  // namespace Morva

// Defined by its full name, as the layer check reads a definition.
Morva::IUIThreadDispatcher* Morva::UIThreadDispatcherServiceLocator::Service()
{
    return Shared().get();
}
