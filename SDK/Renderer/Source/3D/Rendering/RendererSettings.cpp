/*
 * Turns the text of compatibility-table entries into renderer values by looking enumerator names
 * up in registered enum information, and registers the renderer's static settings, its capability
 * enum and the two item classes. Both Parse methods trim their text and share one lookup helper,
 * so a short name and a scope-qualified one are handled alike. A name the lookup does not find
 * changes neither the collected flags nor the stored format.
 */
#include "Renderer/Source/3D/Rendering/RendererSettings.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringTokenizer.h"

namespace Renderer
{
namespace
{
// The constant of a name, tried as it stands and then behind the scope prefix.
template <class E> bool FindConst(const Root::CString& name, const char* scope, int64_t& value)
{
    const Root::CEnumInfo& info = Root::CEnumRegistration<E>::m_enumInfo;
    bool found = false;
    value = info.GetEnumConst(name.GetBuffer(), &found);
    // The second lookup overwrites both value and found, so value means something only when the
    // function returns true.
    if (!found)
        value = info.GetEnumConst((Root::CString(scope) + name).GetBuffer(), &found);
    return found;
}
}  // namespace

void CSuppressedRenderedFlags::Parse(const Root::CString& text)
{
    // Cleared first, so parsing again replaces the earlier flags instead of adding to them, and a
    // text without tokens leaves 0.
    m_dwFlags = 0;
    Root::CString trimmed = text;
    trimmed.Trim();
    Root::CStringTokenizer tokens(trimmed, false, Root::CString("|,"));
    while (tokens.HasMoreTokens())
    {
        int64_t value = 0;
        // Each token is taken exactly once per turn, which is what moves the loop on; a repeated
        // name does no harm, as its bits are combined with OR.
        if (FindConst<CRenderer::ECaps>(tokens.NextToken(), "Renderer::CRenderer::", value))
            m_dwFlags |= static_cast<uint32_t>(value);
    }
}

void CColorBufferFormat::Parse(const Root::CString& text)
{
    Root::CString trimmed = text;
    trimmed.Trim();
    int64_t value = 0;
    // The format is written only after a hit. Test m_bValid before using m_eFormat: after a miss
    // it still holds the default or the result of an earlier Parse.
    m_bValid = FindConst<Library::C3DTypes::EPixelFormat>(trimmed, "Library::C3DTypes::", value);
    if (m_bValid)
        m_eFormat = static_cast<Library::C3DTypes::EPixelFormat>(value);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CRenderer, Root::CBaseObject)
REGISTER_STATIC_MEMBER(ms_eColorFormat, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_eDepthFormat, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_nSamples, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bDisableFixedPoints, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bDisableAlphaBlend, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bDisableAlphaTest, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bDisableTexturing, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bAllowNVidiaNSight, Root::MfExternal)
END_REGISTER_CLASS()

// clang-format off
BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CRenderer::ECaps, "Renderer::CRenderer")
ENUM_CONST(RcWireframe) ENUM_CONST(RcFloatingPoints) ENUM_CONST(RcFixedPoints) ENUM_CONST(RcNonPowerOf2Texture)
ENUM_CONST(RcLimitedNonPowerOf2Texture) ENUM_CONST(RcVertexBuffer) ENUM_CONST(RcGenerateMipmaps) ENUM_CONST(RcS3TC)
ENUM_CONST(RcDXT_3DLabs) ENUM_CONST(RcPVRTC) ENUM_CONST(RcATC) ENUM_CONST(RcETC) ENUM_CONST(RcRB)
ENUM_CONST(RcRBDiscard) ENUM_CONST(RcRBInvalidate) ENUM_CONST(RcRBBlit) ENUM_CONST(RcRBMultisample)
ENUM_CONST(RcDrawTexture) ENUM_CONST(RcShadersCompiler) ENUM_CONST(RcBinaryShadersCache)
ENUM_CONST(RcDrawingStateCache) ENUM_CONST(RcDepthTexture) ENUM_CONST(RcAnisotropicFiltering)
ENUM_CONST(RcCopyVertexBuffer)
END_REGISTER_ENUM()
// clang-format on

BEGIN_REGISTER_CLASS(Renderer::CSuppressedRenderedFlags, Library::CCompatibilityItem)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CColorBufferFormat, Library::CCompatibilityItem)
END_REGISTER_CLASS()
