#pragma once

#include "Map/Source/Map/Groups/World/PointTiles/CLandMarkManager.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

namespace Library
{
class CImage;
}  // namespace Library

namespace Map
{
// What a landmark tile object shows the texture cache: the decoded texture image of each of its landmarks.
class ILandMarkImages
{
public:
    virtual ~ILandMarkImages() = default;
    // Null when the tile has no image for the landmark.
    virtual const Library::CImage* GetImage(const MapReader::CObjectId& landmark) const = 0;
};

// The key of a landmark's texture: the tile whose tile object first asked for it, and the landmark. Keys are the
// same landmark's whatever their tiles, so one texture serves every tile that shows the landmark.
struct CLandMarkTextureID
{
    MapReader::CObjectId m_tileId;
    MapReader::CObjectId m_landMarkId;

    bool operator==(const CLandMarkTextureID& other) const { return m_landMarkId == other.m_landMarkId; }
};
}  // namespace Map

template <> struct std::hash<Map::CLandMarkTextureID>
{
    size_t operator()(const Map::CLandMarkTextureID& key) const
    {
        return static_cast<uint32_t>(key.m_landMarkId.Hash());
    }
};

namespace Map
{
// Makes a landmark's texture from the image its key's tile object keeps, looked up in the landmark cache: clamped at
// its edges, bilinear, without mipmaps, and without a copy of the pixels once uploaded. No texture while that tile
// object is not cached or holds no decoded image for the landmark; the next use tries again.
class CLandMarkTextureLoader : public Library::CResourceLoader<CLandMarkTextureID>
{
    DECLARE_CLASS(Map::CLandMarkTextureLoader)

public:
    CLandMarkTextureLoader() = default;
    CLandMarkTextureLoader(const CLandMarkTextureID& key, const CLandMarkManager& landmarks)
        : CResourceLoader(key), m_pLandMarks(&landmarks)
    {
    }

    Library::CResource* Load() override;
    // "landmark texture"
    Root::CString GetKeyStr() const override;

private:
    const CLandMarkManager* m_pLandMarks = nullptr;
};

// The landmark textures of every map view: one entry per landmark id, added unloaded when a tile object builds the
// landmark and made on the entry's first use, synchronously on the using thread (no worker pool); aged, evicted and
// counted by the resource framework like any texture, not emptied by map changes (its loaders look their images up
// again). Made before the landmark cache it reads and destroyed after it.
//
//   Library::ResPtr<Library::CTexture> texture(textures.Add(
//       new Map::CLandMarkTextureLoader({tileId, landmark.GetId()}, landmarks), /*bLoad=*/false, /*bSync=*/true));
//
// Engine thread only.
class CLandMarkTextureManager : public Library::CResourceManager<CLandMarkTextureID, Library::CResource>
{
    DECLARE_CLASS(Map::CLandMarkTextureManager)

public:
    CLandMarkTextureManager() = default;
};
}  // namespace Map
