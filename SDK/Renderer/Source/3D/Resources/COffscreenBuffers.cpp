/*
 * Turns pool keys into GPU buffers and searches or trims the pool by those keys. Load builds a
 * render buffer or a render texture according to the key's type, and returns null when creation
 * fails or the type is neither. The manager's methods walk the entries and compare keys, since the
 * hash covers only the id.
 */
#include "Renderer/Source/3D/Resources/COffscreenBuffers.h"

#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <memory>

namespace Renderer
{
Library::CResource* COffscreenBufferLoader::Load()
{
    using Library::C3DTypes;
    if (m_Key.m_eType == ObtRenderBuffer)
    {
        auto buffer = std::make_unique<CRenderBuffer>();
        buffer->Create(m_Key.m_ePixelFormat, m_Key.m_nWidth, m_Key.m_nHeight, m_Key.m_nSamples, m_Key.m_pNativeView);
        // Create returns true even without storage, so the state pointer decides; a failed buffer
        // is destroyed by its unique_ptr.
        return buffer->GetState() != nullptr ? buffer.release() : nullptr;
    }
    if (m_Key.m_eType == ObtTexture)
    {
        // The key's sample count and host view play no part in a texture.
        auto texture = std::make_unique<Library::CTexture>();
        Library::CTexture::TRenderSettings settings;
        settings.mWrapS = settings.mWrapT = C3DTypes::TwmClampToEdge;
        settings.mTfq = C3DTypes::TfqNone;
        if (!texture->Create(m_Key.m_ePixelFormat, m_Key.m_nWidth, m_Key.m_nHeight, settings,
                             Library::CTextures::TtRenderTexture))
            return nullptr;
        return texture.release();
    }
    return nullptr;
}

Root::CString COffscreenBufferLoader::GetKeyStr() const
{
    // A format without a registered name may give null, which is printed as an empty string.
    const char* format =
        Root::CEnumRegistration<Library::C3DTypes::EPixelFormat>::m_enumInfo.GetEnumConst(m_Key.m_ePixelFormat);
    Root::CString text;
    text.FormatPriv("offscreen buffer: %d - %dx%d %s", static_cast<int>(m_Key.m_nID), m_Key.m_nWidth,
                    m_Key.m_nHeight, format != nullptr ? format : "");
    return text;
}

COffscreenBuffersManager::BufferHandle COffscreenBuffersManager::FindFirst(
    const std::function<bool(const TOffscreenBufferKey&, const BufferHandle&)>& accept)
{
    // Entries without a holder are passed over before the predicate sees them.
    for (const auto& entry : GetHolderMap())
        if (entry.m_value.GetHolder() != nullptr && accept(entry.m_key, entry.m_value))
            return entry.m_value;
    return BufferHandle();
}

void COffscreenBuffersManager::ClearViewBuffersUnlike(const TOffscreenBufferKey& description)
{
    // The key is read from the holder's loader. For a 1024x768 description, an 800x600 buffer of
    // the same view is cleared, while a match with another id and buffers of other views stay.
    ClearSelected([&description](const Library::CResourceHolder* holder) {
        const auto* loader = dynamic_cast<const COffscreenBufferLoader*>(holder->GetLoader());
        return loader != nullptr && loader->m_Key.m_pNativeView == description.m_pNativeView &&
               !loader->m_Key.Describes(description);
    });
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::COffscreenBufferLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::COffscreenBuffersManager, Library::CResourceManagers)
END_REGISTER_CLASS()
