/*
 * Holds the acceptance test for each record kind; the handler's AddObjectImpl runs it before
 * touching its records, so a refused record changes nothing.
 */
#include "Map/Source/Map/MapModel/MapObjectValidity.h"

namespace Map
{
bool IsValidMapObject(const CMapMarker& marker)
{
    return !(marker.GetPosition() == Library::DOUBLEPOSITION::Invalid);
}

bool IsValidMapObject(const CMapRoute& route)
{
    return route.GetRoute() != nullptr;
}

bool IsValidMapObject(const CMapCircle& circle)
{
    return !(circle.GetPosition() == Library::DOUBLEPOSITION::Invalid);
}

bool IsValidMapObject(const CMapPolyline& polyline)
{
    // Points are counted, not compared, so two equal points pass.
    return polyline.m_points.size() >= 2;
}

bool IsValidMapObject(const CClusterLayer& /*layer*/)
{
    return true;
}

bool IsValidMapObject(const MapSmartLabel& label)
{
    return !label.m_styledText.m_text.GetText().IsEmpty();
}
}  // namespace Map
