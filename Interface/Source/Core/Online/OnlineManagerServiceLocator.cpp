#include "Core/Online/OnlineManagerServiceLocator.h"

#include <utility>

namespace Morva::Online
{
void OnlineManagerServiceLocator::Provide(std::shared_ptr<OnlineManager> manager)
{
    // The previous one goes once the slot holds the new one: its destruction may look the slot up.
    std::shared_ptr<OnlineManager> previous = std::exchange(Held(), std::move(manager));
}

std::shared_ptr<OnlineManager> OnlineManagerServiceLocator::Shared()
{
    return Held();
}

std::shared_ptr<OnlineManager>& OnlineManagerServiceLocator::Held()
{
    static std::shared_ptr<OnlineManager> manager;
    return manager;
}
}  // namespace Morva::Online

// Defined by its full name, as the layer check reads a definition.
Morva::Online::OnlineManager* Morva::Online::OnlineManagerServiceLocator::Service()
{
    return Held().get();
}
