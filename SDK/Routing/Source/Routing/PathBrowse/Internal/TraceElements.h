#pragma once

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <cstdint>

namespace Routing::Trace
{
// The element at index of part; null past the end or for an empty entry.
inline CWPPartElementInterface* ElementAt(const CTrackWPPartInterface& part, uint64_t index)
{
    return index < part.GetPartsCount() ? part.GetPart(static_cast<size_t>(index)) : nullptr;
}

// The element's points in driving direction.
inline const IGeometryView& ViewOf(const CWPPartElementInterface& element)
{
    return element.Geometry().GetMatchingView(element.GetFromXYPosition());
}

inline uint64_t PointCount(const CWPPartElementInterface& element)
{
    return element.Geometry().Raw().size();
}
}  // namespace Routing::Trace
