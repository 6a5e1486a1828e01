#pragma once

#include <cstdint>

namespace Routing
{
// What a compute job computes; selects its start and end signals.
enum ERouteComputeJobType : int32_t
{
    Compute = 0,      // a primary route: PrimaryComputeStarted, PrimaryComputeFinished
    Alternative = 1,  // AlternativeComputeStarted, AlternativeComputeFinished
    Recompute = 2,    // RecomputeStarted, RecomputeFinished
    Scout = 3,        // none: the scout job emits its own
};
}  // namespace Routing
