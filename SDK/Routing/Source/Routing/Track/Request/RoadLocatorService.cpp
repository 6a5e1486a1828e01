/*
 * Holds the one road locator of the process behind a mutex; callers get their own shared pointer,
 * so a replaced locator lives until they release it.
 */
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

#include <mutex>

namespace Routing
{
namespace
{
std::mutex s_mutex;
std::shared_ptr<IRoadLocator> s_pLocator;
}  // namespace

void RoadLocatorService::Provide(std::shared_ptr<IRoadLocator> locator)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_pLocator = std::move(locator);
}

std::shared_ptr<IRoadLocator> RoadLocatorService::Service()
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    return s_pLocator;
}
}  // namespace Routing
