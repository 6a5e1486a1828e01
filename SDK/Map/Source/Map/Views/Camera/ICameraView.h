#pragma once

#include "Library/Source/Geo/LongRect.h"

#include <utility>

namespace Map
{
// What the camera model of a map view reads of its view: the distance range of the view's zoom levels and the
// largest area it shows. The map view implements it; a camera without a view has no limits and no area.
class ICameraView
{
public:
    virtual ~ICameraView() = default;

    // (minimum, maximum) camera distance.
    virtual std::pair<float, float> GetMinMaxDistance() const = 0;
    virtual const Library::LONGRECT& GetMaxVisibleArea() const = 0;
};
}  // namespace Map
