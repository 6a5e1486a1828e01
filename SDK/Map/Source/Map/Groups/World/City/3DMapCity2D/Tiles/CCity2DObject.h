#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/City2DLoadContext.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class C3DMapView;

namespace Map
{
class City2DBuildingCounter;

// The block object of one 2D city tile: all its buildings' walls and roofs in one vertex buffer of 40-byte vertices
// (City2DBlocks) and one draw, kept in the 2D city block cache under the tile's id. Each frame the layer advances
// it by one step: the tile's buildings are read on the workers, then built on the engine thread, at most
// kBuildsPerFrame objects a frame (the counter the frame hands every object), and only once the terrain under the
// tile is loaded. A failed read logs an Error line and is started again on a later step; after three failed reads the
// tile counts as read, without buildings. At level 0 the object lies
// flat around the tile's south-west corner at the terrain height there (PlaceAt).
//
//   object.ProcessGeometry(tile, view, loading, numbers, built);   // built: 0 at the start of the frame
//   if (object.HasDataReady()) { object.PlaceAt(*tile, view); draw(&object); }
//
// Engine thread only; the reads carry the tile's load and find the object again through the cache by the tile's id.
class CCity2DObject : public Renderer::CGeometryObject, public AsyncReadState<CCity2DObject, City2DLoadContext>
{
    DECLARE_CLASS(Map::CCity2DObject)

public:
    static constexpr size_t kBuildsPerFrame = 12;

    CCity2DObject();
    ~CCity2DObject() override;

    void ProcessGeometry(const std::shared_ptr<MapReader::I2DCityTile>& tile, C3DMapView& view,
                         const City2DLoading& loading, City2DBuildingCounter& numbers, size_t& built);
    // False, with nothing changed, while the terrain under the tile is not loaded.
    bool ConstructGeometry(const MapReader::I2DCityTile& tile,
                           Root::IEnumerator<std::shared_ptr<MapReader::I2DCity>>& buildings, C3DMapView& view,
                           City2DBuildingCounter& numbers);
    // Sets the matrix for the view's camera at the tile's corner.
    void PlaceAt(const MapReader::I2DCityTile& tile, C3DMapView& view);

    int32_t GetSize(EMemTarget target) const override;
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    // The render data of the object's own buffer, whether or not it is to be prepared.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    // The vertices the object holds: 0 before it is built and for a tile without buildings.
    uint32_t GetVertexCount() const { return m_nVertices; }

    float m_fCameraDistance = 0.0f;  // from the layer's visibility test; the layer draws the nearest first

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    void StartRead(const std::shared_ptr<MapReader::I2DCityTile>& tile, const City2DLoading& loading);

    Renderer::CVB_P3T2T3T2 m_VertexBuffer;
    uint32_t m_nVertices = 0;
    float m_fGroundAtCorner = 0.0f;
};
}  // namespace Map
