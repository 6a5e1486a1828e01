#pragma once

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>

namespace Map
{
// How the 2D city layer draws its blocks: flat footprints; extruded, straight or pushed by a following camera;
// and the same through the post pass, optionally with depth peeling of the near blocks.
enum class ECity2DMode : int32_t
{
    Footprint,
    Simple,
    SimplePush,
    PostFront,
    PostFrontPush,
    PostPeel,
};
}  // namespace Map

DECLARE_ENUM(Map::ECity2DMode)
