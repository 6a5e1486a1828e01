/*
 * Turns image files, pixmaps or ready images into a CPU-side image, fits the render settings to it
 * and to the device, and hands the result to the renderer. The file, image and pixmap routes share
 * one order: fill m_Image, call UpdateFiltering, then UploadToServer. UpdateFiltering needs the
 * loaded mip levels and pixel format, and the upload needs the settled settings. Create skips the
 * fitting and uploads an empty image with the settings and type it is given.
 */
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "Renderer/Source/3D/Grx/LowGrxBitmap.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/GraphicsGrx/CLowGrx.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <memory>

namespace Library
{
// Both indices are passed to CImage when a file or pixmap is read, so a change affects later loads
// and leaves textures already loaded as they are.
int CTexture::ms_nGlobalFirstMipMapIndex = 0;
int CTexture::ms_nDecompressedMipMapIndexOffset = 1;
// Consulted only when UploadToServer itself had to decompress the image.
bool CTexture::ms_bDecompressedConvertTo16Bit = false;

namespace
{
using Renderer::CRenderer;

CRenderer* Renderer()
{
    // The renderer is created on first use, so even reading its capabilities can instantiate it.
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    return CRenderer::ms_pRenderer;
}
}  // namespace

CTexture::~CTexture()
{
    // Listeners are told first, while the GPU state is still attached to the texture; it is
    // released only afterwards.
    m_sigDeleted.emit(this);
    ReleaseFromServer();
}

// Lowers the requested settings to what the image and device can serve and writes them back to
// m_RenderSettings, so a second load starts from the adjusted values.
void CTexture::UpdateFiltering()
{
    const CRenderer::TCaps& caps = Renderer()->m_Caps;
    const size_t levels = m_Image.GetInfo().m_vecMipMaps.size();
    TRenderSettings& settings = m_RenderSettings;
    // Generation stays on only for an uncompressed image with fewer than two levels, a filter of
    // at least TfqBilinear and a device that can generate mipmaps.
    if (settings.mGenerateMipMaps)
        settings.mGenerateMipMaps = levels < 2 && settings.mTfq >= C3DTypes::TfqBilinear &&
                                    !C3DTypes::IsCompressed(m_Image.GetPixelFormat()) &&
                                    caps.Has(CRenderer::RcGenerateMipmaps);
    // With one level and none to be generated, a mipmapping filter has nothing to sample between.
    // This must follow the step above, which may have just switched generation off; it also turns
    // a single-level anisotropic request into TfqLinear, so the next block is skipped.
    if (!settings.mGenerateMipMaps && levels == 1 && settings.mTfq >= C3DTypes::TfqBilinear)
        settings.mTfq = C3DTypes::TfqLinear;
    if (settings.mTfq == C3DTypes::TfqAnisotropic)
    {
        // Without device support the filter falls back to trilinear. Otherwise the degree is at
        // least 2 and larger requests are capped by the device: 0 becomes 2, and 16 on a device
        // with a maximum of 8 becomes 8.
        if (!caps.Has(CRenderer::RcAnisotropicFiltering))
            settings.mTfq = C3DTypes::TfqTrilinear;
        else
            settings.mAnisotropy = settings.mAnisotropy < 2 ? 2 : std::min(settings.mAnisotropy, caps.m_nMaxAnisotropy);
    }
}

CTextures::EType CTexture::GetTextureType() const
{
    const bool decompressed = m_Image.GetInfo().m_bDecompressed;
    switch (m_Image.GetPixelFormat())
    {
    case C3DTypes::PfRGB888:
    case C3DTypes::PfBGR888:
        return decompressed ? CTextures::TtDecompressed888 : CTextures::TtNonCompressed888;
    case C3DTypes::PfRGBA8888:
    case C3DTypes::PfBGRA8888:
        return decompressed ? CTextures::TtDecompressed8888 : CTextures::TtNonCompressed8888;
    case C3DTypes::PfRGB565:
        return decompressed ? CTextures::TtDecompressed565 : CTextures::TtNonCompressed565;
    case C3DTypes::PfRGBA5551:
        return decompressed ? CTextures::TtDecompressed5551 : CTextures::TtNonCompressed5551;
    case C3DTypes::PfRGBA4444:
        return decompressed ? CTextures::TtDecompressed4444 : CTextures::TtNonCompressed4444;
    case C3DTypes::PfA8:
        return CTextures::TtAlpha8;
    default:
        return C3DTypes::IsCompressed(m_Image.GetPixelFormat()) ? CTextures::TtCompressed : CTextures::kNoType;
    }
}

bool CTexture::UploadToServer()
{
    // A compressed format the device cannot take is decompressed on the CPU first. The optional
    // 16-bit conversion then keeps alpha where there is some: RGBA4444 with alpha, RGB565 without.
    if (C3DTypes::IsCompressed(m_Image.GetPixelFormat()) && !m_Image.IsSupportedCompressedFormat())
    {
        if (!m_Image.Decompress())
            return false;
        if (ms_bDecompressedConvertTo16Bit)
            m_Image.Convert(C3DTypes::HasAlpha(m_Image.GetPixelFormat()) ? C3DTypes::PfRGBA4444 : C3DTypes::PfRGB565);
    }
    // The type is worked out last, so it reflects the pixel format after any decompression and
    // conversion.
    return Renderer()->CreateTexture(this, GetTextureType());
}

void CTexture::ReleaseFromServer()
{
    // Tests the pointer directly instead of calling Renderer(), which would create a renderer just
    // to delete a texture from it.
    if (m_pState == nullptr || CRenderer::ms_pRenderer == nullptr)
        return;
    // DeleteTexture takes the address of a CTextureState pointer while m_pState has the base type,
    // so a local goes in and its resulting value is stored back.
    CTextureState* state = GetTextureState();
    CRenderer::ms_pRenderer->DeleteTexture(&state);
    m_pState = state;
}

bool CTexture::PostDeserialize()
{
    Root::CFilePath path = CStorageFolders::GetPath(CStorageFolders::PathResources, Root::CFilePath());
    path.AddPath(m_pathTextureFile);
    if (Load(path).IsSuccess())
        return true;
    MORVA_LOG(Error) << "Texture \"" << GetObjectName() << "\" not loaded from its file " << path.GetBuffer();
    return false;
}

bool CTexture::Load(CImage image)
{
    // An invalid image is refused before the move, so the current image and settings survive.
    if (!image.IsValid())
        return false;
    m_Image = std::move(image);
    UpdateFiltering();
    return UploadToServer();
}

CReadState CTexture::Load(CFile& file)
{
    // The filter flag is taken from the requested filter, since UpdateFiltering has not run yet.
    const CReadState state = m_Image.Load(file, ms_nGlobalFirstMipMapIndex, ms_nDecompressedMipMapIndexOffset,
                                          m_RenderSettings.mTfq < C3DTypes::TfqBilinear, false, false);
    if (!state.IsSuccess())
        return state;
    UpdateFiltering();
    return CReadState(UploadToServer());
}

CReadState CTexture::Load(const Root::CFilePath& path)
{
    const Root::CString extension = path.GetFileNameExt();
    for (const char* bitmap : {"bmp", "jpg", "jpeg", "png"})
        if (extension == bitmap)
            return LoadBitmap(path);
    CFile file;
    if (!file.Open(path, CFile::EAccessMode::Read).IsSuccess())
    {
        MORVA_LOG(Error) << "Cannot load texture, fileName=" << path.GetBuffer();
        return CReadState(false);
    }
    return Load(file);
}

CReadState CTexture::LoadBitmap(const Root::CFilePath& path)
{
    CFile file;
    CReadState state = file.Open(path, CFile::EAccessMode::Read);
    if (!state.IsSuccess())
        return state;
    // An empty file fails here, before there is anything to decode.
    std::vector<unsigned char> bytes(file.GetLength());
    if (bytes.empty())
        return CReadState(false);
    unsigned int read = 0;
    state = file.Read(bytes.data(), static_cast<unsigned int>(bytes.size()), &read);
    file.Close();
    if (!state.IsSuccess())
        return state;
    // The count actually read is passed on, not the buffer size, so a short read never decodes the
    // unread tail.
    PAL::Graphics::HPIXMAP__* pixmap = Renderer::LowGrxLoadBitmap(bytes.data(), read);
    if (pixmap == nullptr)
        return CReadState(false);
    // The pixmap belongs to this method and is deleted whether or not the load succeeds.
    const bool loaded = Load(pixmap, true);
    CLowGrx::GrxDeletePixmap(pixmap);
    return CReadState(loaded);
}

bool CTexture::Load(const PAL::Graphics::HPIXMAP__* pixmap, bool upload)
{
    unsigned char* pixels = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    CLowGL::GlPixmapTexture(&pixels, pixmap, textureWidth, textureHeight, x, y, width, height);
    // Takes over the array from GlPixmapTexture, so every return below frees it.
    const std::unique_ptr<unsigned char[]> owned(pixels);
    // BuildInfo expects a file header, so the raw RGBA pixels get a BMP one. A 256 x 128 texture
    // has 256 * 128 * 4 = 131072 bytes behind it.
    uint8_t header[54];
    CTextureFile::CreateHeaderBMP(header, C3DTypes::PfRGBA8888, static_cast<uint32_t>(textureWidth),
                                  static_cast<uint32_t>(textureHeight));
    const size_t bytes = static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight) * 4;
    if (m_Image.BuildInfo(pixels, bytes, header, sizeof(header), ms_nGlobalFirstMipMapIndex,
                          ms_nDecompressedMipMapIndexOffset, m_RenderSettings.mTfq < C3DTypes::TfqBilinear,
                          true) == CTextureFile::TffNone)
        return false;
    UpdateFiltering();
    return !upload || UploadToServer();
}

bool CTexture::Create(C3DTypes::EPixelFormat format, int width, int height, const TRenderSettings& settings,
                      CTextures::EType type)
{
    m_Image.Create(format, width, height, nullptr, 1, false);
    m_RenderSettings = settings;
    return Renderer()->CreateTexture(this, type);
}

int32_t CTexture::GetSize(EMemTarget target) const
{
    // Memory size counts only a valid image and video size only an uploaded texture; any other
    // target gives 0.
    if (target == MtMem)
        return m_Image.IsValid() ? static_cast<int32_t>(m_Image.GetInfo().m_nDataSize) : 0;
    if (target == MtVideoMem)
        return m_pState != nullptr ? m_pState->m_nSize : 0;
    return 0;
}

C3DTypes::EBufferType CTexture::GetBufferType() const
{
    return C3DTypes::GetBufferType(m_Image.GetPixelFormat());
}

int CTexture::GetWidth() const
{
    const auto& levels = m_Image.GetInfo().m_vecMipMaps;
    return levels.empty() ? 0 : static_cast<int>(levels.front().m_nWidth);
}

int CTexture::GetHeight() const
{
    const auto& levels = m_Image.GetInfo().m_vecMipMaps;
    return levels.empty() ? 0 : static_cast<int>(levels.front().m_nHeight);
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::TTextureRenderSettings)
REGISTER_MEMBER_ALIAS(mWrapS, "wrap_s", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mWrapT, "wrap_t", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mTfq, "filtering", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mGenerateMipMaps, "generate_mimpaps", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mAnisotropy, "anisotropy", Root::MfSer | Root::MfOptional)
END_REGISTER_POD()

BEGIN_REGISTER_CLASS(Library::CTexture, Renderer::CAttachableBuffer)
REGISTER_MEMBER_ALIAS(m_pathTextureFile, "texture_filepath", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_RenderSettings, "render_settings", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
