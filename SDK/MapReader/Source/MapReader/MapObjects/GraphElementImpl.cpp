/*
 * Builds a graph element's wrapper from the element, its direction and an offset, taking the road
 * id from the element once.
 */
#include "MapReader/Source/MapReader/MapObjects/GraphElementImpl.h"

namespace MapReader
{
GraphElementImpl::GraphElementImpl(const CGraphElement& element, ERoadDirection direction, int32_t toUpLevelOffset)
    : m_element(element), m_id(element.GetRoadId()), m_direction(direction), m_nToUpLevelOffset(toUpLevelOffset)
{
}
}  // namespace MapReader
