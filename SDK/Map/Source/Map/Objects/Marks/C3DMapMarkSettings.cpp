#include "Map/Source/Map/Objects/Marks/C3DMapMarkSettings.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "PAL/Device/CLowDevice.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <stdexcept>

namespace
{
// The curve's viewport: 480 pixels high at screen scale 1. Before the renderer has a viewport (its height is not
// positive) the curve is taken as written for the screen scale alone, never as a negative or infinite scale.
float CurveViewportFactor()
{
    const float screenScale = CLowDevice::DeviceGetScaleFactor();
    const Library::CRect& viewport = Renderer::CRenderer::Current().GetViewport();
    const int32_t height = viewport.bottom - viewport.top;
    if (height <= 0)
        return screenScale;
    return screenScale * 480.0f / static_cast<float>(height);
}
}  // namespace

int32_t C3DMapMarkSettings::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

float C3DMapMarkSettings::GetScale(float distance) const
{
    if (const Library::COneParameterFunctionObject* curve = m_ptrScalingCurve.Get())
    {
        try
        {
            return curve->GetValue(distance) * CurveViewportFactor();
        }
        catch (const std::out_of_range&)
        {
        }
    }
    return GetLinearScale(distance);
}

float C3DMapMarkSettings::GetLinearScale(float distance) const
{
    float scale = distance * m_fScale;
    if (m_fMinScale >= 0.0f && m_fMinScale > scale)
        scale = m_fMinScale;
    if (m_fMaxGlobeScale >= 0.0f)
        scale = std::min(m_fMaxGlobeScale * C3DMapView::ms_fGlobeRadiusReal, scale);
    return scale;
}

BEGIN_REGISTER_CLASS(C3DMapMarkSettings, Library::CResource)
// Every key may be left out: the object then keeps its default for it (a skin without a curve is the usual case).
REGISTER_MEMBER_ALIAS(m_fHeightAboveGround, "height_above_ground", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fScale, "scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fMinScale, "min_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fMaxGlobeScale, "max_globe_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_vRotation, "rotation", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_ptrScalingCurve, "scaling_curve", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
