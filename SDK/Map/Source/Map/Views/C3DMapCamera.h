#pragma once

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

class C3DMapView;

namespace Map
{
// A render camera of a map view (the flat map's or the globe's): the ground questions the layers ask it are answered
// from the view's flat camera and the terrain under it, also when the globe camera is asked: the ground distance is
// the flat camera's height above the terrain, and the distance scale that of the globe (metres per scene unit) while
// the view draws the globe. Without a view (the reflection's) it answers as a plain camera.
class C3DMapCamera : public Renderer::CCamera
{
    DECLARE_CLASS(Map::C3DMapCamera)

public:
    C3DMapCamera() = default;
    explicit C3DMapCamera(const C3DMapView* view) : m_pMapView(view) {}

    float GetGroundMpp() const override;
    float GetRealGroundMpp() const override;
    float GetGroundDistance() const override;
    float GetDistanceScaleFactor() const override;
    bool IsGlobeView() const override;

private:
    const C3DMapView* m_pMapView = nullptr;
};
}  // namespace Map
