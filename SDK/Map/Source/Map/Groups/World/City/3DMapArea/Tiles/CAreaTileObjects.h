#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/AreasLoadContext.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/Resources/CResource.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class C3DMapView;

namespace Map
{
// The area tile object: the meshes of one map area tile, one per area rectangle, kept in the area tile cache under
// the tile's id. Each layer pass advances it by one step: the tile's rectangles are read on the workers, then each
// rectangle's geometries, and each rectangle read is built into its mesh on the engine thread, at most
// kBuildsPerPass for all tiles of a pass (the counter the pass hands every tile), at level 0 only where the terrain
// under the rectangle is loaded. A failed read is started again on a later step, three reads of the tile failing at
// most: the rectangle (or tile) read at the last then counts as read, without meshes. A tile without rectangles is
// ready at once.
//
//   object.ProcessGeometry(tile, view, loading, built);     // built: 0 at the start of the pass
//   for (const auto& rect : object.GetAreaRects())
//       if (Renderer::CGeometryObject* mesh = object.GetGeometryObject(rect->GetId())) draw(mesh);
//   group.m_DataState.AddResource(/*pending=*/!object.HasDataReady());
//
// Engine thread only; the reads carry the tile's load and find the object again through the cache by the tile's id.
class CAreaTileObjects : public Library::CResource, public AsyncReadState<CAreaTileObjects, AreasLoadContext>
{
    DECLARE_CLASS(Map::CAreaTileObjects)

public:
    static constexpr size_t kBuildsPerPass = 12;

    CAreaTileObjects();
    ~CAreaTileObjects() override;

    void ProcessGeometry(const std::shared_ptr<MapReader::IAreaTile>& tile, C3DMapView& view,
                         const AreaLoading& loading, size_t& built);
    // The rectangles whose meshes are built, in the tile's order (the order they are painted in).
    const std::vector<std::shared_ptr<MapReader::IAreaRect>>& GetAreaRects() const { return m_vecRects; }
    Renderer::CGeometryObject* GetGeometryObject(const MapReader::CObjectId& rect) const;
    bool HasGeometry(const MapReader::CObjectId& rect) const { return m_mapObjects.contains(rect); }
    int32_t GetSize(EMemTarget target) const override;

private:
    void StartRectsRead(const std::shared_ptr<MapReader::IAreaTile>& tile, const AreaLoading& loading);
    void StartGeometryReads(const std::shared_ptr<AreasLoadContext>& load, const AreaLoading& loading);
    void Build(AreasLoadContext& load, C3DMapView& view, size_t& built);

    std::vector<std::shared_ptr<MapReader::IAreaRect>> m_vecRects;
    std::unordered_map<MapReader::CObjectId, std::unique_ptr<Renderer::CGeometryObject>> m_mapObjects;
};
}  // namespace Map
