/*
 * Answers ground distance and resolution for either render camera from the view's flat camera, so
 * that layers get the same figures on the flat map and on the globe. Without a view the distance
 * and resolution fall back to the base class.
 */
#include "Map/Source/Map/Views/C3DMapCamera.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
namespace
{
// The flat camera's height above the terrain under it (a terrain height not known yet counts as 0).
float GroundDistanceOf(const C3DMapView& view)
{
    // -FLT_MAX marks an unknown terrain height; subtracting it would give an enormous distance.
    const float terrain = view.GetCameraTerrainHeight() == -FLT_MAX ? 0.0f : view.GetCameraTerrainHeight();
    // The qualified call skips the override, which would come back here for the view's own flat
    // camera and recurse without end.
    return view.GetFlatCamera().Renderer::CCamera::GetGroundDistance() - terrain;
}
}  // namespace

float C3DMapCamera::GetGroundDistance() const
{
    return m_pMapView != nullptr ? GroundDistanceOf(*m_pMapView) : Renderer::CCamera::GetGroundDistance();
}

float C3DMapCamera::GetGroundMpp() const
{
    if (m_pMapView == nullptr)
        return Renderer::CCamera::GetGroundMpp();
    return GroundDistanceOf(*m_pMapView) * m_pMapView->GetFlatCamera().m_FOV.m_fDistanceToMpp;
}

float C3DMapCamera::GetRealGroundMpp() const
{
    if (m_pMapView == nullptr)
        return Renderer::CCamera::GetRealGroundMpp();
    return GroundDistanceOf(*m_pMapView) * m_pMapView->GetFlatCamera().m_FOV.m_fDistanceToRealMpp;
}

float C3DMapCamera::GetDistanceScaleFactor() const
{
    return IsGlobeView() ? C3DMapView::ms_fGlobeDistanceScale : 1.0f;
}

bool C3DMapCamera::IsGlobeView() const
{
    return m_pMapView != nullptr && m_pMapView->GetLod() > 0;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::C3DMapCamera, Renderer::CCamera)
END_REGISTER_CLASS()
