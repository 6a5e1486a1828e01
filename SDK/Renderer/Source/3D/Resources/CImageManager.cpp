/*
 * Turns a resource key into a loaded CImage by opening the file, seeking to the key's offset and
 * parsing from there; any failing step yields null.
 */
#include "Renderer/Source/3D/Resources/CImageManager.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <memory>

namespace Library
{
CResource* CImageLoader::Load()
{
    CFile file;
    if (!file.Open(m_Key.m_pathFile, CFile::EAccessMode::Read).IsSuccess() ||
        !file.Seek(static_cast<int>(m_Key.m_nFileOffset), CFile::ESeekMode::Begin))
        return nullptr;
    auto image = std::make_unique<CImage>();
    if (!image->Load(file, m_Key.m_nFirstMipMap, m_Key.m_nDecompressedMipMapOffset, m_Key.m_bSingleMipMap,
                     m_Key.m_bDecompress, true)
             .IsSuccess())
        return nullptr;
    // Loading may already have produced uncompressed pixels, so only a format that is still
    // compressed is decoded.
    if (m_Key.m_bDecompress && C3DTypes::IsCompressed(image->GetPixelFormat()) && !image->Decompress())
        return nullptr;
    // Ownership passes to the caller; earlier returns free the image.
    return image.release();
}

// Keys differing only in the decompression or single-level settings give the same text.
Root::CString CImageLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("file: %s, offset: 0x%x, mipmap: %d", m_Key.m_pathFile.GetBuffer(), m_Key.m_nFileOffset,
                    m_Key.m_nFirstMipMap);
    return text;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CImageLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CImageManager, Library::CResourceManagers)
END_REGISTER_CLASS()
