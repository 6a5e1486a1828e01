#include "PAL/System/BriefSpin.h"

#include <sched.h>

namespace PAL
{
namespace
{
bool ReadOtherCoresCanRun()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) > 1;
}

// Read at load, before any thread pins itself to a core of its own. A spin before that reads false: no spin.
const bool g_bOtherCoresCanRun = ReadOtherCoresCanRun();
}  // namespace

bool OtherCoresCanRun()
{
    return g_bOtherCoresCanRun;
}

void YieldCore()
{
    sched_yield();
}
}  // namespace PAL
