/*
 * Makes the font texture the GUI's effect samples. Load puts the font file into the shared atlas
 * if that has no font yet, has ImGui rasterise it, uploads the pixels and then frees the atlas's
 * copy of them. The font stays in the atlas, so a later Load can produce the pixels again without
 * reading the file.
 */
#include "Renderer/Source/3D/Gui/CGuiTextureLoader.h"

#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/3D/Gui/TrueTypeFontCheck.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "PAL/Device/CLowDevice.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cstring>
#include <memory>
#include <string>

namespace Renderer
{
namespace
{
Library::CTexture::TRenderSettings FontTextureSettings()
{
    Library::CTexture::TRenderSettings settings;
    // Clamping keeps filtering at one edge from picking up texels of the opposite edge.
    settings.mWrapS = Library::C3DTypes::TwmClampToEdge;
    settings.mWrapT = Library::C3DTypes::TwmClampToEdge;
    settings.mTfq = Library::C3DTypes::TfqLinear;
    settings.mGenerateMipMaps = false;
    settings.mAnisotropy = 1;
    return settings;
}

// Until the atlas takes the buffer over, each failing path has to free it here. Those paths add no
// font, so a later Load on a still empty atlas tries the file again.
bool AddFont(ImFontAtlas& atlas)
{
    const Root::CFilePath path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources, Root::CFilePath("fonts")) /
        "regular.ttf";
    Library::CFile file;
    if (!file.Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
        return false;
    const uint32_t length = file.GetLength();
    if (length == 0)
        return false;
    // The atlas frees the font data with ImGui's allocator.
    void* data = ImGui::MemAlloc(length);
    std::memset(data, 0, length);
    unsigned int read = 0;
    // A short read counts as a failure too, since the rest of the buffer would hold only the zeros
    // set above.
    if (!file.Read(data, length, &read).IsSuccess() || read != length)
    {
        ImGui::MemFree(data);
        return false;
    }
    // ImGui's rasteriser trusts every offset of the file.
    const std::string fault = TrueTypeFontFault({static_cast<const unsigned char*>(data), length});
    if (!fault.empty())
    {
        MORVA_LOG(Error) << "The developer GUI's font file " << path.GetBuffer() << " is refused: " << fault;
        ImGui::MemFree(data);
        return false;
    }
    // At a screen scale of 2 the font is rasterised at 24 pixels.
    return atlas.AddFontFromMemoryTTF(data, static_cast<int>(length), 12.0f * CLowDevice::DeviceGetScaleFactor()) !=
           nullptr;
}
}  // namespace

CGuiTextureLoader::CGuiTextureLoader() : CTextureLoader(Root::CString("imgui"), FontTextureSettings()) {}

Library::CResource* CGuiTextureLoader::Load()
{
    ImFontAtlas* atlas = &ImGuiAdapter::SharedFontAtlas();
    // A texture made again after eviction comes from the atlas's font, which the font file gave once.
    if (atlas->Fonts.Size == 0 && !AddFont(*atlas))
        return nullptr;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Builds the atlas if needed. The pixels belong to the atlas, so they are not freed here and
    // must be uploaded before ClearTexData.
    atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    auto texture = std::make_unique<Library::CTexture>(m_Key.mRenderSettings);
    texture->Load(Library::CImage(Library::C3DTypes::PfRGBA8888, width, height, pixels, 1));
    // On failure the unfinished texture is destroyed, and the atlas keeps its pixels for the next
    // attempt.
    if (texture->GetTextureState() == nullptr)
        return nullptr;
    atlas->ClearTexData();
    m_pFontAtlas = atlas;
    // Ownership passes to the caller.
    return texture.release();
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CGuiTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()
