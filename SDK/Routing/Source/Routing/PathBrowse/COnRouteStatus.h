#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Heading.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Routing
{
// A place on a route: the route part, the element in it, the geometry point of the element (in driving direction)
// and the metres travelled past that point. A plain record; CRouteTrace moves it along its route.
class COnRouteStatus
{
public:
    // An index no element has: as the element index it puts the status out of route; as the route part index it
    // addresses route part 0.
    static constexpr uint64_t kNone = ~uint64_t(0);

    // Route part 0, out of route, no position.
    void Reset() { *this = COnRouteStatus(); }
    // The start of the current route part; the speed time is now.
    void ResetToWpPartStart();
    // The start of the route; the speed time is now.
    void ResetToStart();
    bool IsOutOfRoute() const { return m_nElementIndex == kNone; }
    // "wp: 0 road:3 points:1 +2.5m (742460, 4373840)"
    Root::CString ToString() const;

    Library::DOUBLEPOSITION m_position = Library::DOUBLEPOSITION::Invalid;  // the last one computed
    uint64_t m_nWPPartIndex = 0;
    uint64_t m_nElementIndex = kNone;
    uint64_t m_nPointIndex = 0;
    double m_dOffset = 0.0;            // metres past the point toward the next one
    double m_dFromElementStart = 0.0;  // metres from the element's first point, offset included
    Library::Heading m_heading = Library::Heading::Invalid;
    uint32_t m_nSpeedTime = 0;  // application tick (ms) of the last move by speed
};
}  // namespace Routing
