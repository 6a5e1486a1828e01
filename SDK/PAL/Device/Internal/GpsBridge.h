#pragma once

#include <memory>
#include <mutex>

class GPS;

// The bridge's state. The lock takes the place of the platform's main queue: opening, closing, every
// update and every emission of the bridge run under it. It is recursive, so that a slot may close the
// bridge or feed it again.
namespace GpsBridge
{
std::recursive_mutex& Lock();
// The one location object, null while the bridge is closed; only under Lock(). Callers that run the
// object's code hold a copy, so that a slot closing the bridge does not destroy the object under them.
std::shared_ptr<GPS>& Object();
}  // namespace GpsBridge
