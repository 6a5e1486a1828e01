/*
 * Folds a route's z-index, display rank and id into one 64-bit draw-order key.
 */
#include "Map/Source/Map/MapModel/CMapRoute.h"

namespace Map
{
namespace
{
uint64_t DisplayRank(ERouteDisplay display)
{
    switch (display)
    {
    case ERouteDisplay::Primary:
        return 3;
    case ERouteDisplay::Alternative:
        return 1;
    case ERouteDisplay::Custom:
        return 2;
    }
    return 0;
}
}  // namespace

uint64_t CMapRoute::GetZKey() const
{
    // A negative z-index wraps to a large unsigned value, so -1 ranks above every non-negative
    // one.
    return (uint64_t{static_cast<uint32_t>(m_zIndex)} << 32) + (DisplayRank(m_display) << 24) +
           uint64_t{static_cast<uint32_t>(m_id)};
}
}  // namespace Map
