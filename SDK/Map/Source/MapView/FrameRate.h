#pragma once

#include <cstdint>

namespace Map
{
// The frame rates a map view draws between, from its skin's frame-rate settings.
struct FpsBounds
{
    float minFps = 15.0f;
    float maxFps = 120.0f;
};

// The period of a view's render timer in whole milliseconds (fractions cut off) for its FPS limit: 100000 while the
// view is disabled; 1000 / the limit clamped to the bounds for a positive limit; for no limit (0) and the dynamic
// rate (negative) the fastest rate, 1000 / maxFps, which the dynamic rate leaves once the map is still.
//
//   Map::RenderPeriod(30.0f, /*enabled=*/true, {15.0f, 120.0f});    // 33
int32_t RenderPeriod(float fpsLimit, bool enabled, const FpsBounds& bounds);

// The period of the dynamic rate while the map is still: 1000 / |limit|, the rate clamped to the bounds.
int32_t StillPeriod(float fpsLimit, const FpsBounds& bounds);

// The period of the fastest rate, 1000 / maxFps.
int32_t FastestPeriod(const FpsBounds& bounds);
}  // namespace Map
