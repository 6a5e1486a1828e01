/*
 * Packs many label pictures into one GPU texture and remembers where each one lies. InsertImage
 * finds the picture through CTextImageManager, reserves a cell in the packer, records it in
 * m_mapItems and uploads the pixels; later calls with the same key only refresh its time stamp.
 * AddTextureInfo attaches text geometry to a cell that already exists, and the getters look keys
 * up without changing anything. Time stamps are frame numbers, and their average tells how
 * recently the atlas's contents were used.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlas.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextImageManager.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlasManager.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Renderer
{
namespace
{
Library::CTexture::TRenderSettings AtlasSettings()
{
    Library::CTexture::TRenderSettings settings;
    settings.mWrapS = Library::C3DTypes::TwmRepeat;
    settings.mWrapT = Library::C3DTypes::TwmRepeat;
    settings.mTfq = Library::C3DTypes::TfqLinear;
    settings.mGenerateMipMaps = false;
    settings.mAnisotropy = 1;
    return settings;
}

CRenderer& Renderer()
{
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    return *CRenderer::ms_pRenderer;
}

// A picture's side and 1 to 16 spare texels, in whole steps of 16.
int32_t CellSide(uint32_t side)
{
    // A side of 15 gives 16, but 16 gives 32: an exact multiple still gains a whole step, so at
    // least one spare column and row separate neighbouring pictures.
    return static_cast<int32_t>((side + 16) / 16 * 16);
}
}  // namespace

// Packer and texture take the same width and height, so the cells handed out lie within the
// texture.
CTextureAtlas::CTextureAtlas(unsigned long width, unsigned long height, unsigned int id, CTextureAtlasManager* owner)
    : CTexture(AtlasSettings()), m_pOwner(owner), m_nId(id), m_nHeight(height),
      m_Packer(static_cast<int32_t>(width), static_cast<int32_t>(height))
{
    Library::CImage& image = GetMutableImage();
    const Library::C3DTypes::EPixelFormat format = CTextImage::GetPixelFormat();
    image.Create(format, static_cast<int>(width), static_cast<int>(height), nullptr, 1, /*allocate=*/true);
    Renderer().CreateTexture(this, Library::CTextures::TtTextureAtlas);
    // The description stays; the pixels live on the GPU only.
    image.Create(format, static_cast<int>(width), static_cast<int>(height), nullptr, 1, /*allocate=*/false);
}

CTextureAtlas::~CTextureAtlas()
{
    // An owner, if there is one, must still be alive here, as it is told by id to forget this
    // atlas.
    if (m_pOwner != nullptr)
        m_pOwner->ClearCache(m_nId);
}

Root::Rect CTextureAtlas::InsertImage(const CTextImageKey& key)
{
    if (const auto found = m_mapItems.find(key); found != m_mapItems.end())
    {
        found->second.SetTimeStamp(CLowGL::m_dwCurrentFrame);
        return found->second.GetRect();
    }
    // Zero width and height mark a refusal; a real cell is at least 16 on each side, so callers
    // can tell the two apart.
    const Root::Rect refused{0, static_cast<int32_t>(m_nHeight), 0, 0};
    const Library::ResPtr<Library::CImage> picture = CTextImageManager::ref().Find(key);
    // The ResPtr holds the picture until the upload below is done; image only borrows from it.
    const Library::CImage* image = picture.Get();
    if (image == nullptr || image->GetInfo().m_vecMipMaps.empty())
        return refused;
    const Library::CImage::CMipMapInfo& level = image->GetInfo().m_vecMipMaps.front();
    const Root::Rect r = m_Packer.Insert(CellSide(level.m_nWidth), CellSide(level.m_nHeight),
                                         Root::MaxRectsBinPack::RectBestShortSideFit);
    if (IsZeroRect(r))
        return refused;
    // The packer counts rows from the top, GL from the texture's first row.
    const Root::Rect cell{r.x, static_cast<int32_t>(m_nHeight) - r.y - r.height, r.width, r.height};
    // The entry is made only once the packer has found room, so a refused key leaves nothing
    // behind and can be tried again. Rows are already flipped: in an atlas 512 high, a cell 32
    // high at packer row 0 is stored at row 480.
    CAtlasItemInfo& item = m_mapItems[key];
    item.SetRect(cell);
    item.SetTimeStamp(CLowGL::m_dwCurrentFrame);
    Renderer().UpdateTextureByImage(this, image, cell.x, cell.y);
    return cell;
}

bool CTextureAtlas::AddTextureInfo(const CTextImageKey& key, const CLowFont::CFontTextureInfo& info)
{
    const auto found = m_mapItems.find(key);
    if (found == m_mapItems.end())
        return false;
    // InsertImage must have placed the key first; for an unknown key nothing is stored and the
    // caller gets false.
    found->second.SetTextureInfo(info);
    UpdateSizes();
    return true;
}

Root::Rect CTextureAtlas::GetPos(const CTextImageKey& key) const
{
    const auto found = m_mapItems.find(key);
    return found != m_mapItems.end() ? found->second.GetRect() : Root::Rect();
}

CLowFont::CFontTextureInfo CTextureAtlas::GetTextureInfo(const CTextImageKey& key) const
{
    const auto found = m_mapItems.find(key);
    return found != m_mapItems.end() ? found->second.GetTextureInfo() : CLowFont::CFontTextureInfo();
}

uint32_t CTextureAtlas::GetAvgTimeStamp() const
{
    if (m_mapItems.empty())
        return 0;
    // Summed in 64 bits, since many large frame numbers could overflow 32. The empty map has
    // returned already, which keeps the division from dividing by zero.
    uint64_t sum = 0;
    for (const auto& [key, item] : m_mapItems)
        sum += item.GetTimeStamp();
    return static_cast<uint32_t>(sum / m_mapItems.size());
}

int32_t CTextureAtlas::GetSize(EMemTarget target) const
{
    // Without pixels in main memory the texture counts as nothing there, and only the bookkeeping
    // is charged: ten entries make 10 × 200 + 40 = 2040 bytes.
    const int32_t texture = target == MtMem && GetImage().GetData() == nullptr ? 0 : CTexture::GetSize(target);
    return target == MtMem ? texture + 200 * static_cast<int32_t>(m_mapItems.size()) + 40 : texture;
}

bool CTextureAtlas::FitsEmpty(const Library::CImage& picture, unsigned long width, unsigned long height)
{
    // Measures with CellSide as InsertImage does, so the spare texels count: a picture 512 wide
    // needs a cell of 528 and does not fit an atlas 512 wide.
    const std::vector<Library::CImage::CMipMapInfo>& levels = picture.GetInfo().m_vecMipMaps;
    return !levels.empty() && static_cast<unsigned long>(CellSide(levels.front().m_nWidth)) <= width &&
           static_cast<unsigned long>(CellSide(levels.front().m_nHeight)) <= height;
}

Root::CString CTextTextureAtlasLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("%d", m_Key);
    return text;
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CTextureAtlas, Library::CTexture)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CTextTextureAtlasLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
