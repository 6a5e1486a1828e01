#pragma once

#include "Renderer/Source/3D/Resources/CTextureManager.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/Screen/CSize.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CFilePath.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Map
{
// A texture baked from a skin colour table: Loader names the table (Loader::kResourceId) and turns it into packed
// colours in its Load. The texture is keyed by the active skin manager's name and the table's id, sampled at the
// nearest texel without mipmaps, and dropped from the texture manager when the skin or the table changes, so that
// its next use bakes it again from the skin then in force.
template <class Loader>
class CSkinColorsToTextureLoader : public Library::CTextureLoader,
                                   public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    ~CSkinColorsToTextureLoader() override { disconnect_all(); }

    // Packed colours (red in the low byte) into a new texture of the size, row after row; texels past the list
    // stay transparent black, colours past the size are left out. Null when the upload fails.
    Library::CTexture* CreateTexture(const std::vector<unsigned int>& colours, const Library::CSize& size) const
    {
        const auto texels = static_cast<size_t>(std::max(0, size.cx)) * static_cast<size_t>(std::max(0, size.cy));
        std::vector<unsigned int> pixels(texels, 0u);
        std::copy_n(colours.begin(), std::min(colours.size(), texels), pixels.begin());
        auto texture = std::make_unique<Library::CTexture>(m_Key.mRenderSettings);
        texture->Load(Library::CImage(Library::C3DTypes::PfRGBA8888, size.cx, size.cy,
                                      reinterpret_cast<const unsigned char*>(pixels.data()), 1));
        return texture->GetTextureState() != nullptr ? texture.release() : nullptr;
    }

    void OnResourceChanged(const Root::CString& resourceId)
    {
        if (resourceId.StartsWith(Root::CString(Loader::kResourceId)))
            DropTexture();
    }
    void OnSkinChanged(const std::vector<Root::CString>& /*skins*/) { DropTexture(); }

protected:
    CSkinColorsToTextureLoader()
        : CTextureLoader(KeyOf(Library::CSkinManager::ms_ActiveSkinManager), RenderSettings()),
          m_pSkins(Library::CSkinManager::ms_ActiveSkinManager)
    {
        if (m_pSkins == nullptr)
            return;
        m_pSkins->m_sigResourceChanged.connect(this, &CSkinColorsToTextureLoader::OnResourceChanged);
        m_pSkins->m_sigSkinChanged.connect(this, &CSkinColorsToTextureLoader::OnSkinChanged);
    }

    // The colour table of the skin the loader was made under; an empty handle without one.
    template <class Table> Library::ResPtr<Table> ReadTable() const
    {
        if (m_pSkins == nullptr)
            return {};
        return Library::ResPtr<Table>(m_pSkins->Get(Root::CString(Loader::kResourceId)));
    }

private:
    static Root::CString KeyOf(const Library::CSkinManager* skins)
    {
        std::string name;
        if (skins != nullptr)
        {
            name = skins->GetObjectName().IsEmpty() ? skins->GetClassInfo()->GetClassName().GetBuffer()
                                                    : skins->GetObjectName().GetBuffer();
        }
        return Root::CFilePath((name + "-" + Loader::kResourceId).c_str());
    }
    static Library::CTexture::TRenderSettings RenderSettings()
    {
        Library::CTexture::TRenderSettings settings;
        settings.mWrapS = Library::C3DTypes::TwmClampToEdge;
        settings.mWrapT = Library::C3DTypes::TwmClampToEdge;
        settings.mTfq = Library::C3DTypes::TfqNone;
        settings.mGenerateMipMaps = false;
        settings.mAnisotropy = 1;
        return settings;
    }
    void DropTexture()
    {
        auto& textures = Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref();
        const Library::ResPtr<Library::CTexture> handle = textures.Find(m_Key);
        if (handle.GetHolder() != nullptr)
            textures.UnloadResource(handle.GetHolder());
    }

    Library::CSkinManager* m_pSkins;
};
}  // namespace Map
