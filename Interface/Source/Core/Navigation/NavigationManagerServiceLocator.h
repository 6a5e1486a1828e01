#pragma once

// Where the navigation manager is found: provided by the public context once the engine has started and dropped at
// its stop (a test provides its own); null before and after. On the main thread.
//
//   if (const auto navigation = Morva::Navigation::NavigationManagerServiceLocator::Shared())
//       navigation->StopNavigation();

#include "Core/Navigation/NavigationManager.h"

#include <memory>

namespace Morva::Navigation
{
class NavigationManagerServiceLocator
{
public:
    NavigationManagerServiceLocator() = delete;

    // Takes the manager and releases the one held before; null releases it.
    static void Provide(std::shared_ptr<NavigationManager> manager);
    static NavigationManager* Service();
    // The same, held: for the application's code and the Objective-C layer, which are handed no engine context.
    static std::shared_ptr<NavigationManager> Shared();
};
}  // namespace Morva::Navigation
