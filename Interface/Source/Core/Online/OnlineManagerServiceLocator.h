#pragma once

#include "Core/Online/OnlineManager.h"

#include <memory>

namespace Morva::Online
{
// The process's online manager: provided by the public context once the engine has started, dropped by its stop.
// On the main thread.
//
//   if (const auto online = Morva::Online::OnlineManagerServiceLocator::Shared())
//       online->AuthenticateWithoutAccount();
class OnlineManagerServiceLocator
{
public:
    OnlineManagerServiceLocator() = delete;

    // Replaces the manager, releasing the previous one; null drops it.
    static void Provide(std::shared_ptr<OnlineManager> manager);
    // Null when none is provided.
    static OnlineManager* Service();
    // The same, held.
    static std::shared_ptr<OnlineManager> Shared();

private:
    static std::shared_ptr<OnlineManager>& Held();
};
}  // namespace Morva::Online
