#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

namespace RouteCompute
{
// The box of a junction: the point itself while the box is empty, else the box grown by it.
inline void GrowBox(Library::LONGRECT& box, const Library::LONGPOSITION& point)
{
    if (!box.IsValid())
        box = Library::LONGRECT(point.lX, point.lY, point.lX, point.lY);
    else
        box.Grow(point.lX, point.lY);
}
}  // namespace RouteCompute
