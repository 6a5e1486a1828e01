/*
 * Clears the answers of all maps together; the first call does so too, an empty optional equalling
 * no number.
 */
#include "Routing/Source/Routing/Common/MapAccess/Internal/MapTraits.h"

namespace RouteCompute
{
void MapTraits::Refresh(uint64_t mapsGeneration)
{
    if (m_nMapsGeneration != mapsGeneration)
    {
        m_maps.clear();
        m_nMapsGeneration = mapsGeneration;
    }
}
}  // namespace RouteCompute
