#pragma once

#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Library
{
// A texture by its file name and the render settings it is made with: the same file with other settings is
// another texture.
struct TTextureKey
{
    Root::CString mFileName;
    CTexture::TRenderSettings mRenderSettings;

    bool operator==(const TTextureKey& other) const
    {
        return mFileName == other.mFileName && mRenderSettings == other.mRenderSettings;
    }
};

// Loads the key's file into a new texture; none when the file cannot be loaded.
class CTextureLoader : public CResourceLoader<TTextureKey>
{
    DECLARE_CLASS(Library::CTextureLoader)

public:
    CTextureLoader() = default;
    CTextureLoader(const Root::CString& name, const CTexture::TRenderSettings& settings)
        : CResourceLoader(TTextureKey{Root::CFilePath(name), settings})
    {
    }
    CResource* Load() override;
    // "file: NAME"
    Root::CString GetKeyStr() const override;
};

// The process's textures loaded by key, on the calling thread (no background executor).
//
//   Library::ResPtr<Library::CTexture> icon =
//       Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref().Load("icons/poi.png", settings, true);
class CTextureManager : public CResourceManager<TTextureKey, CTexture>,
                        public Root::CDeletableBaseObjectSingleton<CTextureManager>
{
    DECLARE_CLASS(Library::CTextureManager)

public:
    static constexpr int32_t kVideoMemoryLimit = 78643200;
    CTextureManager() : CResourceManager(101, 32)
    {
        // GPU objects: their video memory is bounded by the global manager's limit, not by a manager's own.
        GetLimits().m_nMaxSize[Library::CResource::MtVideoMem] = kVideoMemoryLimit;
    }
    ResPtr<CTexture> Load(const Root::CString& name, const CTexture::TRenderSettings& settings, bool sync);
};
}  // namespace Library

namespace std
{
// The name's hash mixed with every setting.
template <> struct hash<Library::TTextureKey>
{
    size_t operator()(const Library::TTextureKey& key) const
    {
        const Library::CTexture::TRenderSettings& settings = key.mRenderSettings;
        return key.mFileName.GetIntHash() ^ (static_cast<uint32_t>(settings.mWrapS) << 10) ^
               (static_cast<uint32_t>(settings.mWrapT) << 8) ^ (static_cast<uint32_t>(settings.mTfq) << 6) ^
               (static_cast<uint32_t>(settings.mGenerateMipMaps) << 5) ^ static_cast<uint32_t>(settings.mAnisotropy);
    }
};
}  // namespace std
