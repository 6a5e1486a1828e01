#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImageKey.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlas.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <cstdint>
#include <unordered_map>

namespace Renderer
{
struct CTextImage;

// Decides which text atlas holds each label's picture: measures and rasterises a new text (through the text image
// cache), packs its picture into the first atlas with room, makes a new atlas when none has any, and, once a frame,
// evicts the atlases whose pictures are oldest on average while more than the allowed number exist. It owns the
// atlases, keyed by an id that is never given twice.
//
//   Library::ResPtr<Renderer::CTextureAtlas> atlas = Renderer::CTextureAtlasManager::ref().AddTextImage(label);
//   if (atlas) { const Root::Rect cell = atlas->GetPos(label.m_Key); ... }
//
// Engine thread only: atlases are GPU textures and pictures are made synchronously.
class CTextureAtlasManager : public Library::CResourceManager<unsigned int, CTextureAtlas>,
                             public Root::CDeletableBaseObjectSingleton<CTextureAtlasManager>
{
    DECLARE_CLASS(Renderer::CTextureAtlasManager)

public:
    CTextureAtlasManager() = default;
    // The label table first, so that the atlases going afterwards find nothing to drop.
    ~CTextureAtlasManager() override;

    // The atlas with the label's picture; empty when the text cannot be measured or the picture cannot be placed
    // (logged at Error).
    Library::ResPtr<CTextureAtlas> AddTextImage(CTextImage& image);
    // The same for a label of a caller's image.
    Library::ResPtr<CTextureAtlas> AddImageImage(CTextImage& image);
    // Evicts the loaded atlases oldest on average while more than the allowed number are loaded.
    void KillAtlas();
    // Drops the label entries of the atlas with the id.
    void ClearCache(unsigned int id);

    unsigned long GetMaxAtlases() const { return m_nMaxAtlases; }
    void SetMaxAtlases(unsigned long count) { m_nMaxAtlases = count; }
    // The size of the atlases made from now on.
    void SetDefaultAtlasSize(unsigned long width, unsigned long height);

private:
    // Packs the picture of the key (in the text image cache) into a loaded atlas, else into a new one.
    Library::ResPtr<CTextureAtlas> Place(const CTextImage& image, bool text);

    std::unordered_map<CTextImageKey, Library::ResPtr<CTextureAtlas>> m_mapImageToAtlas;
    unsigned long m_nMaxAtlases = 3;
    uint32_t m_nNextAtlasId = 0;
    unsigned long m_nDefaultWidth = 2048;
    unsigned long m_nDefaultHeight = 1024;
    // The frame of the last eviction check.
    uint32_t m_dwLastFrame = UINT32_MAX;
};
}  // namespace Renderer
