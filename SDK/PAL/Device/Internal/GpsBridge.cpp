#include "PAL/Device/Internal/GpsBridge.h"

#include "PAL/Device/Internal/GPS.h"

namespace GpsBridge
{
std::recursive_mutex& Lock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::shared_ptr<GPS>& Object()
{
    static std::shared_ptr<GPS> gGps;
    return gGps;
}
}  // namespace GpsBridge
