/*
 * Defines the static members of the tinted test object and registers them with its own members, so
 * that effect uniforms can reach them by path.
 */
#include "Renderer/3D/Resources/Effects/EffectProbes.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace RendererTest
{
Library::Point4 CTintedObject::ms_vTint{1.0f, 1.0f, 1.0f, 1.0f};
// Differs from the white ms_vTint, so binding the wrong static shows.
Library::Point4 CTintedObject::ms_vShade{0.5f, 0.5f, 0.5f, 1.0f};
Library::ResPtr<Library::CTexture> CTintedObject::ms_resTexture;
}  // namespace RendererTest

BEGIN_REGISTER_CLASS(RendererTest::CTintedObject, Renderer::CGeometryObject)
REGISTER_MEMBER_ALIAS(m_vTint, "tint", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fWeight, "weight", Root::MfSer)
REGISTER_STATIC_MEMBER(ms_vTint, 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_vShade, "shade", 0)
REGISTER_STATIC_MEMBER(ms_resTexture, 0)
END_REGISTER_CLASS()
