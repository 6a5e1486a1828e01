#pragma once

#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/Types/CRendererResource.h"
#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"
#include "Renderer/Source/3D/Resources/Types/TextureRenderSettings.h"

#include "Library/Source/File/CReadState.h"
#include "PAL/GraphicsGrx/HPixmap.h"
#include "Root/Source/String/CFilePath.h"

namespace Library
{
class CFile;

// An image that lives twice: the CPU-side CImage and, once uploaded, the renderer's GPU texture. Its render
// settings are fixed against the image and the device before the upload.
//
//   Library::CTexture texture;
//   if (texture.Load(Root::CFilePath("res/icons/poi.png")).IsSuccess())
//       renderer->BindTexture(texture.GetTextureState(), 0);
//
// A skin declares one by its file under the resources folder and its render settings (every setting optional):
//
//   <object name="mask_oneway" type="Library::CTexture">
//     <texture_filepath value="textures/roads/mask_oneway.png"/>
//     <render_settings><wrap_s value="Library::C3DTypes::TwmClampToEdge"/></render_settings>
//   </object>
class CTexture : public Renderer::CAttachableBuffer
{
    DECLARE_CLASS(Library::CTexture)

public:
    using TRenderSettings = TTextureRenderSettings;

    CTexture() = default;
    explicit CTexture(const TRenderSettings& settings) : m_RenderSettings(settings) {}
    ~CTexture() override;
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;

    // "bmp", "jpg", "jpeg" and "png" are decoded as bitmaps (by their content), anything else as a texture file.
    CReadState Load(const Root::CFilePath& path);
    CReadState Load(CFile& file);
    bool Load(CImage image);
    // The pixmap becomes RGBA with power-of-two sides.
    bool Load(const PAL::Graphics::HPIXMAP__* pixmap, bool upload);
    // An empty texture of the format and size on the GPU, the settings as given.
    bool Create(C3DTypes::EPixelFormat format, int width, int height, const TRenderSettings& settings,
                CTextures::EType type);
    bool UploadToServer();
    void ReleaseFromServer();
    // After the texture was read from a skin: loads its file; false, with an Error naming the file, when that fails.
    bool PostDeserialize() override;

    int32_t GetSize(EMemTarget target) const override;
    C3DTypes::EBufferType GetBufferType() const override;
    int GetWidth() const override;
    int GetHeight() const override;
    CTextures::EType GetTextureType() const;
    const CImage& GetImage() const { return m_Image; }
    const TRenderSettings& GetRenderSettings() const { return m_RenderSettings; }
    const Root::CFilePath& GetTextureFile() const { return m_pathTextureFile; }
    CTextureState* GetTextureState() const { return static_cast<CTextureState*>(m_pState); }

    static int ms_nGlobalFirstMipMapIndex;
    static int ms_nDecompressedMipMapIndexOffset;
    static bool ms_bDecompressedConvertTo16Bit;

protected:
    // For a texture that makes its own image (an atlas describes its GPU texture without keeping its pixels).
    CImage& GetMutableImage() { return m_Image; }

private:
    void UpdateFiltering();
    CReadState LoadBitmap(const Root::CFilePath& path);

    CImage m_Image;
    TRenderSettings m_RenderSettings;
    Root::CFilePath m_pathTextureFile;
};
}  // namespace Library
