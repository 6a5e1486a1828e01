/*
 * Turns a map position into a scene point, on the globe's sphere above level of detail 0, else on
 * the flat map relative to the flat camera's world offset.
 */
#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

#include "Library/Source/Math/CMath.h"

Library::Point3 CSurfacePosition::GetSurfacePoint(const C3DMapView& view) const
{
    const auto longitude = static_cast<float>(m_Position.lX);
    const auto latitude = static_cast<float>(m_Position.lY);
    // Scaled to degrees first: a longitude of 742000 becomes 7.42.
    if (view.GetLod() > 0)
        return Library::CMath::GeoTo3d(Library::Point2(longitude * 0.00001f, latitude * 0.00001f)) *
               C3DMapView::ms_fGlobeRadius;
    // A failed lookup leaves -FLT_MAX in place, so the next call asks again.
    if (m_fSurfaceHeight == -FLT_MAX)
        m_fSurfaceHeight = view.GetHeightmap().GetHeight(m_Position.lX, m_Position.lY);
    if (m_fSurfaceHeight == -FLT_MAX)
        return Library::Point3::Invalid;
    const Renderer::CCamera& flat = view.GetFlatCamera();
    // North runs towards negative z, hence the negated latitude.
    return Library::Point3((longitude - flat.m_vWorldOffset.x) * flat.m_fCorrectionX,
                           m_fSurfaceHeight + m_fHeight - flat.m_vWorldOffset.y, -latitude - flat.m_vWorldOffset.z);
}
