#pragma once

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Library
{
// An image by its file, its place in the file and the levels to keep.
struct TImageKey
{
    Root::CFilePath m_pathFile;
    uint32_t m_nFileOffset = 0;
    int32_t m_nFirstMipMap = 0;
    int32_t m_nDecompressedMipMapOffset = 0;
    bool m_bSingleMipMap = true;
    bool m_bDecompress = false;  // an uncompressed variant of a container, DXT data decoded in software

    bool operator==(const TImageKey&) const = default;
};

// Loads the key's image; none when the file cannot be opened or read, or its data cannot be decompressed.
class CImageLoader : public CResourceLoader<TImageKey>
{
    DECLARE_CLASS(Library::CImageLoader)

public:
    CImageLoader() = default;
    explicit CImageLoader(const TImageKey& key) : CResourceLoader(key) {}
    CResource* Load() override;
    // "file: PATH, offset: 0x10, mipmap: 1"
    Root::CString GetKeyStr() const override;
};

// The process's images by key.
class CImageManager : public CResourceManager<TImageKey, CImage>, public Root::CDeletableBaseObjectSingleton<CImageManager>
{
    DECLARE_CLASS(Library::CImageManager)

public:
    CImageManager() : CResourceManager(101, 32) {}
};
}  // namespace Library

namespace std
{
template <> struct hash<Library::TImageKey>
{
    size_t operator()(const Library::TImageKey& key) const
    {
        return static_cast<uint32_t>(key.m_pathFile.GetIntHash()) + key.m_nFileOffset;
    }
};
}  // namespace std
