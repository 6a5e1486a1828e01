/*
 * Gives geometry groups their defaults: a processing mode and current pass shared by all, a
 * fallback camera and a count text, with the mode registered for reflection.
 */
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Renderer
{
// The base setter, though const, writes this static, so a change through one group reaches the
// others.
CGeometryGroup::EProcessingMode CGeometryGroup::ms_eProcessingMode = CGeometryGroup::PmEnableProcessingAndRendering;
uint32_t CGeometryGroup::ms_eCurrentRenderPass = CRenderPasses::RpFirst;

CGeometryGroup::CGeometryGroup()
{
    m_PerfControl.m_bEnabled = true;
    m_PerfControl.SetLimits(-1, -1, -1, false);
}

const CCamera& CGeometryGroup::GetCamera() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CCamera s_camera;
    return s_camera;
}

void CGeometryGroup::GetCustomStatText(Root::CString& text) const
{
    text.Clear();
    // The cast matches %d, since size() is wider than int on 64-bit platforms; three objects give
    // " (3)".
    text.FormatPriv(" (%d)", static_cast<int>(m_vecObjects.size()));
}
}  // namespace Renderer

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CGeometryGroup::EProcessingMode, "Renderer::CGeometryGroup")
ENUM_CONST(PmEnableProcessingAndRendering)
ENUM_CONST(PmDisableRendering)
ENUM_CONST(PmDisableProcessingAndRendering)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Renderer::CGeometryGroup, Root::CBaseObject)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, Root::MfExternal)
END_REGISTER_CLASS()
