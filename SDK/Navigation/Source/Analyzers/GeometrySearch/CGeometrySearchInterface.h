#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>

namespace Navigation
{
// A walk that covers a shape with rectangles, one per call, so that a search for map objects along it can query
// the map piece by piece.
class CGeometrySearchInterface
{
public:
    virtual ~CGeometrySearchInterface() = default;

    // Restarts the walk at start with rectangles of the given sizes (map units).
    virtual void SetShape(uint32_t sizeA, uint32_t sizeB, const Library::LONGPOSITION& start, bool flag) = 0;
    // The next rectangle; false when the walk is over (or cannot start).
    virtual bool GetNextRect(Library::LONGRECT& rect) = 0;
    // 0 to 100.
    virtual int32_t GetProgress() = 0;
};
}  // namespace Navigation
