#include "Core/Navigation/NavigationManagerServiceLocator.h"

#include <utility>

namespace Morva::Navigation
{
namespace
{
std::shared_ptr<NavigationManager>& Provided()
{
    static std::shared_ptr<NavigationManager> manager;
    return manager;
}
}  // namespace

void NavigationManagerServiceLocator::Provide(std::shared_ptr<NavigationManager> manager)
{
    // The old one goes once the new one is in place, so nothing finds it while it is destroyed.
    std::shared_ptr<NavigationManager> old = std::exchange(Provided(), std::move(manager));
    old.reset();
}

std::shared_ptr<NavigationManager> NavigationManagerServiceLocator::Shared()
{
    return Provided();
}

}  // namespace Morva::Navigation

// Defined by its full name, as the layer check reads a definition.
Morva::Navigation::NavigationManager* Morva::Navigation::NavigationManagerServiceLocator::Service()
{
    return Provided().get();
}

