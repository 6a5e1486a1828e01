#pragma once

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <vector>

class C3DMapHeightmap;

namespace Renderer
{
class CCamera;
}  // namespace Renderer

namespace Map
{
namespace Triangulator
{
// The ground track of the segment cut at the lines and south-west to north-east diagonals of the 10 arc-second grid
// (1/360 degree): the end points (with their heights) and every crossing (height 0), ordered by the major
// coordinate of the track.
std::vector<Library::Point3d> SplitLine(const Library::Point3d& a, const Library::Point3d& b);
}  // namespace Triangulator

// Where the ray of the camera through the screen point first meets the terrain the heightmap describes, sampled at
// the grid cuts of its ground track and joined by straight segments, within maxDistance map units of the near end:
// the hit as (longitude, latitude, height) in 1e-5 degree. False, the result left Point3d::Invalid (straight down,
// with only the no-height value as its height), when the camera gives no line, a cut's height is not loaded yet
// (the heightmap requests it), or the ray stays above the ground.
//
//   Library::Point3d ground;
//   if (Map::IntersectTerrain(view.GetCamera(), heightmap, Library::Point2i(320, 240), ground, 100000.0f)) ...
bool IntersectTerrain(const Renderer::CCamera& camera, C3DMapHeightmap& heightmap, const Library::Point2i& screen,
                      Library::Point3d& result, float maxDistance);
}  // namespace Map
