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

NavigationManager* NavigationManagerServiceLocator::Service()
{
    return Provided().get();
}
}  // namespace Morva::Navigation
