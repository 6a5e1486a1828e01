#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImageKey.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/CResourceLoader.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/Packing/MaxRectsBinPack.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace Renderer
{
class CTextureAtlasManager;

// One texture of label pictures: a MaxRects packer of its free space and a table from picture to cell. Each picture
// is uploaded once into its cell, whose sides are the picture's rounded up past the next multiple of 16, so that at
// least one transparent texel follows its last row and column. The atlas keeps no copy of its pixels.
//
//   Renderer::CTextureAtlas atlas(2048, 1024, 0);
//   const Root::Rect cell = atlas.InsertImage(key);     // the picture must be in the text image cache
//   if (!Renderer::CTextureAtlas::IsZeroRect(cell)) atlas.AddTextureInfo(key, label.m_TextureInfo);
class CTextureAtlas : public Library::CTexture
{
    DECLARE_CLASS(Renderer::CTextureAtlas)

public:
    class CAtlasItemInfo
    {
    public:
        const Root::Rect& GetRect() const { return m_Rect; }
        void SetRect(const Root::Rect& rect) { m_Rect = rect; }
        const CLowFont::CFontTextureInfo& GetTextureInfo() const { return m_TextureInfo; }
        void SetTextureInfo(const CLowFont::CFontTextureInfo& info) { m_TextureInfo = info; }
        uint32_t GetTimeStamp() const { return m_dwTimeStamp; }
        void SetTimeStamp(uint32_t frame) { m_dwTimeStamp = frame; }

    private:
        // x, and y as GL counts texture rows (the picture's first row is row y); the cell's sides.
        Root::Rect m_Rect;
        CLowFont::CFontTextureInfo m_TextureInfo;
        uint32_t m_dwTimeStamp = 0;  // the frame at which the picture was placed or last asked for
    };

    // An empty, transparent GPU texture of the text pixel format; the manager that owns it, when one does, is told
    // when it goes.
    CTextureAtlas(unsigned long width, unsigned long height, unsigned int id, CTextureAtlasManager* owner = nullptr);
    // Drops the owner's label entries for this atlas first.
    ~CTextureAtlas() override;

    // The picture's cell, placed and uploaded when it is new (the picture taken from the text image cache); a
    // rectangle of height 0 when no free place holds it.
    Root::Rect InsertImage(const CTextImageKey& key);
    // False, storing nothing, for a key without a cell.
    bool AddTextureInfo(const CTextImageKey& key, const CLowFont::CFontTextureInfo& info);
    // All zero for a key without a cell.
    Root::Rect GetPos(const CTextImageKey& key) const;
    // The default record for a key without a cell.
    CLowFont::CFontTextureInfo GetTextureInfo(const CTextImageKey& key) const;
    float GetOccupancy() const { return m_Packer.Occupancy(); }
    // The mean frame of the cells' time stamps; 0 without cells.
    uint32_t GetAvgTimeStamp() const;
    uint32_t GetID() const { return m_nId; }
    // The GPU texture in video memory; in main memory 200 bytes a cell and 40, the pixels living on the GPU only.
    int32_t GetSize(EMemTarget target) const override;

    static bool IsZeroRect(const Root::Rect& rect) { return rect.height < 1; }
    // Whether the picture's cell fits an empty atlas of the size.
    static bool FitsEmpty(const Library::CImage& picture, unsigned long width, unsigned long height);

private:
    CTextureAtlasManager* m_pOwner;
    uint32_t m_nId;
    unsigned long m_nHeight;
    Root::MaxRectsBinPack m_Packer;
    std::unordered_map<CTextImageKey, CAtlasItemInfo> m_mapItems;
};

// Makes the atlas manager's atlases: the key is the atlas id. It makes its atlas once: an evicted atlas's pictures
// went with it, so a handle kept by a label gets no atlas, rather than an empty one under the old id that would draw
// nothing, and the label is placed again.
class CTextTextureAtlasLoader : public Library::CResourceLoader<unsigned int>
{
    DECLARE_CLASS(Renderer::CTextTextureAtlasLoader)

public:
    CTextTextureAtlasLoader() : CTextTextureAtlasLoader(0, 2048, 2048) {}
    CTextTextureAtlasLoader(unsigned int id, unsigned long width, unsigned long height,
                            CTextureAtlasManager* owner = nullptr)
        : CResourceLoader(id), m_pOwner(owner), m_nWidth(width), m_nHeight(height)
    {
    }

    Library::CResource* Load() override
    {
        return std::exchange(m_bMade, true) ? nullptr : new CTextureAtlas(m_nWidth, m_nHeight, m_Key, m_pOwner);
    }
    // The id: "3".
    Root::CString GetKeyStr() const override;

private:
    CTextureAtlasManager* m_pOwner;
    unsigned long m_nWidth;
    unsigned long m_nHeight;
    bool m_bMade = false;
};
}  // namespace Renderer
