/*
 * Finds or makes room in a texture atlas for a label's picture and remembers which atlas took it.
 * AddTextImage answers from m_mapImageToAtlas when it can; otherwise it measures the text, gets
 * the picture into the text image cache and lets Place pack it, while AddImageImage does the same
 * for a ready image without measuring. The picture must be in that cache before Place runs,
 * because an atlas takes its pixels from there. Entries of an evicted atlas leave the map through
 * ClearCache, so that a later label with the same key is placed again.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlasManager.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImageLoader.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImageManager.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Renderer
{
namespace
{
Library::ResPtr<CTextureAtlas> Failed(const char* what, const CTextImage& image)
{
    MORVA_LOG(Error) << what << image.m_Key.m_Text.GetText();
    return {};
}
}  // namespace

CTextureAtlasManager::~CTextureAtlasManager()
{
    m_mapImageToAtlas.clear();
    ClearAllHolders();
}

void CTextureAtlasManager::SetDefaultAtlasSize(unsigned long width, unsigned long height)
{
    m_nDefaultWidth = width;
    m_nDefaultHeight = height;
}

Library::ResPtr<CTextureAtlas> CTextureAtlasManager::AddTextImage(CTextImage& image)
{
    // The first label of a frame triggers the eviction check, before it is looked up, so this
    // check cannot take away an atlas handed out later in the same frame.
    if (m_dwLastFrame != GetCurrentFrame())
    {
        m_dwLastFrame = GetCurrentFrame();
        KillAtlas();
    }
    if (image.m_pImage != nullptr)
        return AddImageImage(image);
    // A known key returns before any measuring, so image.m_TextureInfo is not filled on this path;
    // callers read the record from the atlas instead.
    if (const auto found = m_mapImageToAtlas.find(image.m_Key); found != m_mapImageToAtlas.end())
        return found->second;

    // Without a buffer the text is only measured, into the label's geometry.
    Library::CFont* font = image.m_ptrFont.Get();
    image.m_TextureInfo.m_pData = nullptr;
    if (!CLowGL::GlPrepareText(image.m_TextureInfo, font != nullptr ? font->GetFontInternal() : nullptr,
                               image.m_Key.m_Text.GetText().GetBuffer(), image.m_Key.m_Style,
                               image.m_Key.m_MaxSize.cx, image.m_Key.m_MaxSize.cy))
        return Failed("CLowGL::GlPrepareText failed, text=", image);

    CTextImageManager& pictures = CTextImageManager::ref();
    Library::ResPtr<Library::CImage> picture = pictures.Find(image.m_Key);
    if (!picture)
        picture = pictures.Add(new CTextImageLoader(image), /*bLoad=*/true, /*bSync=*/true);
    // The label describes the cached picture, which an equal key may have made from another measurement.
    if (const auto* loader = dynamic_cast<const CTextImageLoader*>(picture.GetHolder()->GetLoader()))
    {
        image.m_TextureInfo.m_Size = loader->GetTextureInfo().m_Size;
        std::copy(std::begin(loader->GetTextureInfo().m_rcText), std::end(loader->GetTextureInfo().m_rcText),
                  image.m_TextureInfo.m_rcText);
    }
    return Place(image, /*text=*/true);
}

Library::ResPtr<CTextureAtlas> CTextureAtlasManager::AddImageImage(CTextImage& image)
{
    // Repeated here because callers may come directly, without passing through AddTextImage and
    // its eviction check.
    if (const auto found = m_mapImageToAtlas.find(image.m_Key); found != m_mapImageToAtlas.end())
        return found->second;
    CTextImageManager& pictures = CTextImageManager::ref();
    if (!pictures.Find(image.m_Key) && image.m_pImage != nullptr && *image.m_pImage)
        pictures.Add(new CSimpleImageLoader(*image.m_pImage), /*bLoad=*/true, /*bSync=*/true);
    return Place(image, /*text=*/false);
}

Library::ResPtr<CTextureAtlas> CTextureAtlasManager::Place(const CTextImage& image, bool text)
{
    const CTextImageKey& key = image.m_Key;
    // Handles taken first: placing a picture may load it, and a load may evict holders of any manager.
    std::vector<Library::ResPtr<CTextureAtlas>> loaded;
    // An atlas without a loaded resource is passed over, so the search for room does not reload
    // it.
    for (auto& entry : GetHolderMap())
        if (entry.m_value.GetHolder()->GetResource() != nullptr)
            loaded.push_back(entry.m_value);
    Library::ResPtr<CTextureAtlas> chosen;
    for (const Library::ResPtr<CTextureAtlas>& atlas : loaded)
    {
        auto* resource = static_cast<CTextureAtlas*>(atlas.GetHolder()->GetResource());
        // InsertImage is both the test and the placement: a cell with height means the picture is
        // already packed, and the search must stop there or it would be packed twice.
        if (resource != nullptr && !CTextureAtlas::IsZeroRect(resource->InsertImage(key)))
        {
            chosen = atlas;
            break;
        }
    }
    if (!chosen)
    {
        // A picture that no empty atlas holds would make a new atlas on every try.
        const Library::CImage* picture = CTextImageManager::ref().Find(key).Get();
        if (picture == nullptr || !CTextureAtlas::FitsEmpty(*picture, m_nDefaultWidth, m_nDefaultHeight))
            return Failed("CTextureAtlas::InsertImage failed, text=", image);
        // The id grows with each new atlas and is not reused, which lets ClearCache tell a new
        // atlas's entries from those of one that is gone.
        chosen = Add(new CTextTextureAtlasLoader(m_nNextAtlasId++, m_nDefaultWidth, m_nDefaultHeight, this),
                     /*bLoad=*/true, /*bSync=*/true);
        CTextureAtlas* created = chosen.Get();
        if (created == nullptr || CTextureAtlas::IsZeroRect(created->InsertImage(key)))
            return Failed("CTextureAtlas::InsertImage failed, text=", image);
    }
    chosen.GetHolder()->SetTimeStamp();
    // Only texts have a measured record to keep with the cell; for images the collector derives
    // the rectangle from the cell itself.
    if (text)
        chosen->AddTextureInfo(key, image.m_TextureInfo);
    m_mapImageToAtlas[key] = chosen;
    return chosen;
}

void CTextureAtlasManager::KillAtlas()
{
    int holders = 0;
    int loaded = 0;
    GetHoldersAndResourcesNum(holders, loaded);
    // The sign is tested first because a negative count cast to unsigned would look like a huge
    // number of atlases.
    if (loaded < 0 || static_cast<unsigned long>(loaded) <= m_nMaxAtlases)
        return;
    // Holders are listed before any is cleared, since clearing one changes the map this loop
    // walks.
    std::vector<std::pair<uint32_t, Library::CResourceHolder*>> ages;
    for (auto& entry : GetHolderMap())
        if (const auto* atlas = static_cast<const CTextureAtlas*>(entry.m_value.GetHolder()->GetResource()))
            ages.emplace_back(atlas->GetAvgTimeStamp(), entry.m_value.GetHolder());
    std::sort(ages.begin(), ages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The inner minimum keeps the unsigned subtraction from wrapping: 5 atlases with 3 allowed
    // give 5 - 3 = 2 to evict, while 2 atlases give 2 - 2 = 0.
    const size_t surplus = ages.size() - std::min<size_t>(ages.size(), m_nMaxAtlases);
    for (size_t i = 0; i < surplus; ++i)
        ClearHolder(ages[i].second->GetPosition());
}

void CTextureAtlasManager::ClearCache(unsigned int id)
{
    // By the holder's key: while an atlas is destroyed its holder no longer holds it.
    for (auto entry = m_mapImageToAtlas.begin(); entry != m_mapImageToAtlas.end();)
    {
        // The walk covers the whole table, as it is keyed by picture and not by atlas; erase hands
        // back the next entry, so the loop advances by itself only when nothing was removed.
        const auto* loader = dynamic_cast<const CTextTextureAtlasLoader*>(entry->second.GetHolder()->GetLoader());
        if (loader != nullptr && loader->m_Key == id)
            entry = m_mapImageToAtlas.erase(entry);
        else
            ++entry;
    }
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CTextureAtlasManager, Library::CResourceManagers)
END_REGISTER_CLASS()
