#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <memory>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Map
{
class CLandMarkRectangleObjects;
struct LandMarkLoading;

// The landmark layer of a map view: the textured 3D models of the map's landmark tiles near the camera, at the view's
// most detailed level only. Each frame it covers the visible area with cells of 0.1 degree, reads the landmark tiles
// of the cells it lacks in the background, and for each tile that meets the view within the layer's distance takes
// its tile object from the view's landmark cache (making it when missing), lets it read and build (at most two a
// frame) and draws its models within that distance with the skin's "map/landmarks/effect.landmark".
//
//   view.AddGeometryGroup(Map::EGeometryGroup::LandMark, true);    // made by class
//
// Engine thread only; the tiles' reads run on the workers and come back to the engine thread.
class CLandMarkGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CLandMarkGroup)

public:
    static constexpr int kCellSize = 10000;  // 1e-5 degree
    static constexpr size_t kCachedCells = 128;

    CLandMarkGroup();
    ~CLandMarkGroup() override;
    CLandMarkGroup(const CLandMarkGroup&) = delete;
    CLandMarkGroup& operator=(const CLandMarkGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Takes the effect and makes the cell reader.
    void Init() override;
    // Drops every landmark tile object of the view's cache (the other views' layers share it).
    void Clear() override;
    void Update(float frameTime) override;

    static EProcessingMode ms_eProcessingMode;
    // The share of their heights the models stand at under the camera of the view drawn last
    // (BuildingHeightScale), which the landmark effect binds.
    static float ms_fHeightScale;

private:
    using Reader = CMapReaderWrapper<std::shared_ptr<MapReader::ILandMarkTile>>;

    CLandMarkRectangleObjects& ObjectOf(const std::shared_ptr<MapReader::ILandMarkTile>& tile);

    Library::ResPtr<Library::CEffect> m_effect;
    std::unique_ptr<Reader> m_reader;
    std::unique_ptr<LandMarkLoading> m_loading;
};
}  // namespace Map
