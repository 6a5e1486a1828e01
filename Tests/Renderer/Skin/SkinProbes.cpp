/*
 * Registers the probe classes, their enum and the member aliases, such as "count" for m_nCount, by
 * which skin files are read and written and the editor tests find members. The derived total is
 * left unregistered and is computed from the loaded values instead.
 */
#include "Renderer/Skin/SkinProbes.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Support/Roots/RegistryEnvironment.h"

namespace RendererTest
{
// Needs the base and own members filled first: 7 + 3 gives 10 after a load, 7 + 6 gives 13 once
// the editor test has doubled the count.
bool CSkinProbe::PostDeserialize()
{
    m_nDerived = m_nBase + m_nCount;
    return true;
}
}  // namespace RendererTest

BEGIN_REGISTER_ENUM(RendererTest::EProbeKind)
ENUM_CONST(Plain)
ENUM_CONST(Fancy)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(RendererTest::CProbeBase, Library::CResource)
REGISTER_MEMBER_ALIAS(m_nBase, "base", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(RendererTest::CSkinProbe, RendererTest::CProbeBase)
REGISTER_MEMBER_ALIAS(m_nCount, "count", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nMask, "mask", Root::MfSer | Root::MfHex)
REGISTER_MEMBER_ALIAS(m_fWidth, "width", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_bVisible, "visible", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_strLabel, "label", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_eKind, "kind", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ptOffset, "offset", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_color, "color", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(m_Fill, "fill", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nOptional, "optional", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
