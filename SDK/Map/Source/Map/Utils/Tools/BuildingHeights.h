#pragma once

namespace Map
{
// Tilt from straight down, in radians, from which buildings stand at their whole heights (30 degrees).
inline constexpr float kFullBuildingHeightTilt = 0.5235988f;

// The share of their heights that buildings (the 2D city blocks and the landmarks) stand at under a view camera's
// tilt (radians, -pi/2 straight down): none looking straight down, where the perspective would lay tall buildings
// over the streets beside them, rising evenly to all of them at kFullBuildingHeightTilt from straight down.
float BuildingHeightScale(float tilt);
}  // namespace Map
