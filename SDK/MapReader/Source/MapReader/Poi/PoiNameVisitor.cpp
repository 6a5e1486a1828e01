/*
 * Copies both offsets out of a map POI, overwriting those of an earlier visit.
 */
#include "MapReader/Source/MapReader/Poi/PoiNameVisitor.h"

#include "MapReader/Source/MapReader/Poi/Poi.h"

namespace MapReader
{
void CPoiNameVisitor::Visit(const CPoi& poi)
{
    m_nNameOffset = poi.GetNameOffset();
    m_nMultilangTableOffset = poi.GetMultilangTableOffset();
}
}  // namespace MapReader
