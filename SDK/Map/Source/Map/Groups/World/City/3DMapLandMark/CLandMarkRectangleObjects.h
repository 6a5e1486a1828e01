#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGeometryObject.h"
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/LandMarkLoadContext.h"
#include "Map/Source/Map/Groups/World/PointTiles/LandMarkTextures.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Resources/CResource.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class C3DMapView;

namespace Library
{
class CEffect;
}  // namespace Library

namespace Map
{
class ProximityCheck;

// The tile object of one landmark tile, kept in the landmark cache under the tile's id: every landmark of the tile as
// a textured model (CLandMarkGeometryObject) and its decoded texture image, from which the landmark textures are
// made on first use. Each frame the layer advances it by one step: the tile's landmarks are read on the workers,
// then built on the engine thread, at most kBuildsPerFrame objects a frame (the counter the frame hands every
// object). A failed read logs an Error line and is started again on the next step; after three failed reads the tile
// counts as read, without landmarks. A landmark whose model or texture
// is bad is refused whole, before anything of it is kept, with an Error line naming it; the others are built.
//
//   object.ProcessGeometry(tile, loading, built);   // built: 0 at the start of the frame
//   object.AddGeometryObjects(drawCalls, effect, proximity, view);
//
// Engine thread only; the reads carry the tile's load and find the object again through the cache by the tile's id.
class CLandMarkRectangleObjects : public AsyncReadState<CLandMarkRectangleObjects, LandMarkLoadContext>,
                                  public Library::CResource,
                                  public ILandMarkImages
{
    DECLARE_CLASS(Map::CLandMarkRectangleObjects)

public:
    static constexpr size_t kBuildsPerFrame = 2;

    CLandMarkRectangleObjects();
    ~CLandMarkRectangleObjects() override;

    void ProcessGeometry(const std::shared_ptr<MapReader::ILandMarkTile>& tile, const LandMarkLoading& loading,
                         size_t& built);
    void ConstructGeometry(Root::IEnumerator<std::shared_ptr<MapReader::ILandMark>>* landmarks,
                           const MapReader::ILandMarkTile& tile, const LandMarkLoading& loading);
    // A draw call with the effect for every model the proximity keeps that stands on loaded terrain.
    void AddGeometryObjects(std::vector<Renderer::GeometryDrawCall>& drawCalls,
                            const Library::ResPtr<Library::CEffect>& effect, const ProximityCheck& proximity,
                            C3DMapView& view);

    const Library::CImage* GetImage(const MapReader::CObjectId& landmark) const override;
    int32_t GetSize(EMemTarget target) const override;
    const std::vector<std::unique_ptr<CLandMarkGeometryObject>>& GetModels() const { return m_vecModels; }

private:
    void StartRead(const std::shared_ptr<MapReader::ILandMarkTile>& tile, const LandMarkLoading& loading);
    bool AddModel(const MapReader::ILandMark& landmark, const MapReader::ILandMarkTile& tile,
                  const LandMarkLoading& loading);

    std::vector<std::unique_ptr<CLandMarkGeometryObject>> m_vecModels;
    std::unordered_map<MapReader::CObjectId, Library::CImage> m_mapImages;
};
}  // namespace Map
