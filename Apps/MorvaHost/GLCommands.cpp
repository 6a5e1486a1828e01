/*
 * Runs the graphics commands on a real OpenGL ES context: one prints what the renderer reports of
 * itself, the other makes a file a texture, attaches it to a render target and writes out what the
 * target holds. Both hold a CRendererScope and create a small view, which brings the context,
 * before they read capabilities or make a texture. The picture reaches the final view by a blit
 * where the context has one, else by reading the pixels back. Failures print a line and return
 * false.
 */
#include "MorvaHost/GLCommands.h"

#include "MorvaHost/RendererScope.h"

#include "Renderer/Source/3D/Grx/LowGrxBitmap.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "PAL/Graphics/GL/CPngHostView.h"
#include "PAL/GraphicsGrx/CLowGrx.h"
#include "Root/Source/Base/CEnumInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace MorvaHost
{
namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;

// The lookup can give null for a value it has no name for. The "?" keeps null out of printf's %s
// and out of the std::string that LoadTexture builds from this name.
const char* FormatName(C3DTypes::EPixelFormat format)
{
    const char* name = Root::CEnumRegistration<C3DTypes::EPixelFormat>::m_enumInfo.GetEnumConst(format);
    return name != nullptr ? name : "?";
}

// Compares from the end, lowering only the file's side, so the extension must be given in lower
// case: "a.PNG" matches "png". The size test keeps the comparison inside the file's name and
// refuses a bare ".png".
bool HasExtension(const std::string& file, const char* extension)
{
    const std::string dotted = std::string(".") + extension;
    return file.size() > dotted.size() &&
           std::equal(dotted.rbegin(), dotted.rend(), file.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The file as the engine's image: bitmaps through the bitmap decoder into power-of-two RGBA, texture files
// through the image loader; compressed data decoded in software, as for a GPU that cannot sample it, so that the
// texture can be a render target's colour buffer.
// Why the file could not be made a texture, empty when it was.
std::string LoadTexture(const std::string& file, const std::vector<uint8_t>& bytes, Library::CTexture& texture)
{
    if (HasExtension(file, "png") || HasExtension(file, "jpg") || HasExtension(file, "jpeg") || HasExtension(file, "bmp"))
    {
        std::string refusal;
        PAL::Graphics::HPIXMAP__* pixmap =
            Renderer::LowGrxLoadBitmap(bytes.data(), static_cast<unsigned int>(bytes.size()), &refusal);
        if (pixmap == nullptr)
            return refusal;
        // The result is kept in a variable so that the pixmap is deleted whether or not the
        // texture took it.
        const bool loaded = texture.Load(pixmap, true);
        CLowGrx::GrxDeletePixmap(pixmap);
        return loaded ? "" : "the bitmap cannot be made a texture";
    }
    Library::CImage image;
    if (!image.Load(bytes, 0, 0, true, false, false))
        return "no texture file the engine reads (DDS, PVR, MFTC, A8 or a texture BMP), or one whose header does not "
               "fit its data";
    // Printed before any decoding, so it names the format the file holds, while the later
    // "texture:" line names the one the texture ended up with.
    std::printf("file: %s, %ux%u, %zu level(s)\n", FormatName(image.GetPixelFormat()),
                image.GetInfo().m_vecMipMaps.front().m_nWidth, image.GetInfo().m_vecMipMaps.front().m_nHeight,
                image.GetInfo().m_vecMipMaps.size());
    if (C3DTypes::IsCompressed(image.GetPixelFormat()) && !image.Decompress())
        return std::string("compressed data of ") + FormatName(image.GetPixelFormat()) + " that cannot be decoded";
    return texture.Load(std::move(image)) ? "" : "the image cannot be made a texture";
}
}  // namespace

bool PrintGLInfo()
{
    // Declared before the view, so that the view is destroyed while the scope still stands. The
    // view is only there to get a context, and nothing is drawn into it.
    CRendererScope scope;
    PAL::Graphics::CPngHostView view("", 64, 64);
    if (CRenderer::ms_pRenderer == nullptr || !CRenderer::ms_pRenderer->CreateView(&view))
    {
        std::printf("gl-info failed: no OpenGL ES context on this machine\n");
        return false;
    }
    const CRenderer& renderer = *CRenderer::ms_pRenderer;
    const CRenderer::TCaps& caps = renderer.m_Caps;
    std::printf("renderer: %s\n", CRenderer::GetName().GetBuffer());
    std::printf("vendor: %s\nrenderer: %s\nversion: %s (%d.%d)\n", caps.m_strVendor.GetBuffer(),
                caps.m_strRenderer.GetBuffer(), caps.m_strVersion.GetBuffer(), caps.m_iVersionMajor,
                caps.m_iVersionMinor);
    for (const Root::CString& line : renderer.CapsReport())
        std::printf("%s\n", line.GetBuffer());
    std::printf("Render buffer formats chosen: %s, %s; texture formats chosen: %s, %s\n",
                FormatName(caps.m_eRenderbufferColorFormat), FormatName(caps.m_eRenderbufferDepthFormat),
                FormatName(caps.m_eTextureColorFormat), FormatName(caps.m_eTextureDepthFormat));
    for (const Root::CString& line : renderer.PrecisionReport())
        std::printf("%s\n", line.GetBuffer());
    return true;
}

// The file is checked and read before the renderer is started, so a wrong path is reported even on
// a machine without a context.
bool DrawTexture(const std::string& file, const std::string& picture)
{
    std::error_code error;
    // With an error code passed in, the filesystem calls return false instead of throwing, and a
    // path that does not exist ends as "is no file".
    if (!std::filesystem::is_regular_file(file, error))
    {
        const bool folder = std::filesystem::is_directory(file, error);
        std::printf("texture failed: %s %s\n", file.c_str(), folder ? "is a folder, not a file" : "is no file");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the stream's failbit, which makes good() false without eof() and ends
    // here.
    if (!in.good() && !in.eof())
    {
        std::printf("texture failed: %s cannot be read\n", file.c_str());
        return false;
    }
    // The views, texture, targets and buffers below are declared after the scope, so they are
    // destroyed before it ends, on the early returns too.
    CRendererScope scope;
    // The view takes the texture's size once the texture is known; the context comes with a first small view.
    PAL::Graphics::CPngHostView probe("", 16, 16);
    if (CRenderer::ms_pRenderer == nullptr || !CRenderer::ms_pRenderer->CreateView(&probe))
    {
        std::printf("texture failed: no OpenGL ES context on this machine\n");
        return false;
    }
    CRenderer& renderer = *CRenderer::ms_pRenderer;
    Library::CTexture::TRenderSettings settings;
    settings.mWrapS = settings.mWrapT = C3DTypes::TwmClampToEdge;
    settings.mTfq = C3DTypes::TfqNone;
    auto texture = std::make_unique<Library::CTexture>(settings);
    // An empty reason means the texture was loaded. A file of no bytes is refused here, before a
    // decoder is given it.
    if (const std::string refused = bytes.empty() ? "an empty file" : LoadTexture(file, bytes, *texture);
        !refused.empty())
    {
        std::printf("texture failed: %s: %s\n", file.c_str(), refused.c_str());
        return false;
    }
    // The size comes from the texture, not from the file: a bitmap is made a power of two on
    // loading, so the picture written can differ in size from it.
    const int width = texture->GetWidth();
    const int height = texture->GetHeight();
    std::printf("texture: %s, %dx%d, %s\n", FormatName(texture->GetImage().GetPixelFormat()), width, height,
                Renderer::CRendererResourceStateTemplate<Library::CTextures>::GetResourceTypeName(texture->GetTextureType()));
    PAL::Graphics::CPngHostView view(picture, width, height);
    renderer.CreateView(&view);
    Renderer::CRenderTarget source;
    source.Create();
    source.AttachBuffer(texture.get());
    // Not every format can be a colour buffer, which is why LoadTexture decodes compressed data
    // first. A format that still cannot be one stops here, before anything is drawn.
    if (!source.IsValid())
    {
        std::printf("texture failed: a %s texture cannot be drawn into\n",
                    FormatName(texture->GetImage().GetPixelFormat()));
        return false;
    }
    if (renderer.m_Caps.Has(CRenderer::RcRBBlit))
    {
        // OpenGL ES 3: the texture's target blitted into the view's target, which presents.
        Renderer::CRenderBuffer colour;
        colour.Create(C3DTypes::PfRGBA8888, width, height, 0, &view);
        Renderer::CRenderTarget target;
        target.Create();
        target.AttachBuffer(&colour);
        // Only colour buffers are attached to the two targets, so colour is all there is to blit.
        // It must be done before Present, and Present before the view is written.
        source.BlitTo(&target, C3DTypes::BColor);
        target.Present();
        std::printf("drawn: blitted into the view's render buffer and presented\n");
    }
    else
    {
        // OpenGL ES 2 has no blit: the texture's target is read back.
        renderer.SetCurrentView(&view);
        // The screenshot reads the current target, so source is made current for it. It is reset
        // to null afterwards, so that the renderer is not left pointing at a local object.
        renderer.SetCurrentRenderTarget(&source);
        Library::CImage shot;
        renderer.Screenshot(shot);
        renderer.SetCurrentRenderTarget(nullptr);
        PAL::Graphics::TPresentedImage image;
        image.nWidth = width;
        image.nHeight = height;
        // Four bytes a pixel, with the cast first so that the product is worked out in size_t. The
        // rows are then copied in reverse: with a height of 64, the picture's row 0 comes from the
        // shot's row 63. This counts on the shot having the texture's size and the same four bytes
        // a pixel.
        image.vecPixels.resize(static_cast<size_t>(width) * height * 4);
        // GL's rows come bottom first.
        for (int row = 0; row < height; ++row)
            std::copy_n(shot.GetData() + static_cast<size_t>(height - 1 - row) * width * 4, width * 4,
                        image.vecPixels.data() + static_cast<size_t>(row) * width * 4);
        view.Present(std::move(image));
        std::printf("drawn: the texture's render target read back (no blitting on this context)\n");
    }
    // Both ways meet here, each having presented an image to the view.
    if (!view.Write())
    {
        std::printf("texture failed: the picture could not be written to %s\n", picture.c_str());
        return false;
    }
    std::printf("picture: %s\n", picture.c_str());
    return true;
}
}  // namespace MorvaHost
