/*
 * Turns an FPS limit into a timer period in whole milliseconds, clamping the rate before dividing,
 * so that a still limit of 0 counts as minFps: 15 gives 66.
 */
#include "Map/Source/MapView/FrameRate.h"

#include <algorithm>
#include <cmath>

namespace Map
{
namespace
{
constexpr int32_t kDisabledPeriod = 100000;

int32_t PeriodOf(float fps)
{
    return static_cast<int32_t>(1000.0f / fps);
}

float Clamped(float fps, const FpsBounds& bounds)
{
    // The lower bound is tested first and, unlike with std::clamp, crossed bounds stay defined: 30
    // and 20 turn 25 into 30.
    return bounds.minFps > fps ? bounds.minFps : std::min(bounds.maxFps, fps);
}
}  // namespace

int32_t RenderPeriod(float fpsLimit, bool enabled, const FpsBounds& bounds)
{
    if (!enabled)
        return kDisabledPeriod;
    if (fpsLimit > 0.0f)
        return PeriodOf(Clamped(fpsLimit, bounds));
    return FastestPeriod(bounds);
}

int32_t StillPeriod(float fpsLimit, const FpsBounds& bounds)
{
    return PeriodOf(Clamped(std::abs(fpsLimit), bounds));
}

int32_t FastestPeriod(const FpsBounds& bounds)
{
    return PeriodOf(bounds.maxFps);
}
}  // namespace Map
