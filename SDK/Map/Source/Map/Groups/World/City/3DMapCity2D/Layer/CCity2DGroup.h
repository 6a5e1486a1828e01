#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/City2DMode.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"
#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"

#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <array>
#include <memory>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Map
{
class CCity2DObject;
class CCity2DPost;
struct City2DLoading;

// The 2D city layer of a map view: the buildings of the map's 2D city tiles as blocks, extruded and shaded, drawn
// at the view's most detailed level only. Each frame it covers the visible area with cells of 0.1 degree, reads the
// 2D city tiles of the cells it lacks in the background, takes each visible tile's block object from the view's
// block cache (making it when missing), lets it read and build (at most 12 a frame) and draws the built ones nearest
// first with the effect of its mode: chosen from the camera's movement (free or following) and whether the engine
// allows post-processing, or set by hand (SetMode). In the post modes the post pass (CCity2DPost) wraps the blocks.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::City2D, true);    // made by class
//
// Engine thread only; the tiles' reads run on the workers and come back to the engine thread.
class CCity2DGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CCity2DGroup)

public:
    static constexpr int kCellSize = 10000;  // 1e-5 degree
    static constexpr size_t kCachedCells = 256;
    static constexpr float kPeelDistance = 400.0f;

    CCity2DGroup();
    ~CCity2DGroup() override;
    CCity2DGroup(const CCity2DGroup&) = delete;
    CCity2DGroup& operator=(const CCity2DGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Takes the engine's post-processing switch, the six effects and the post pass; makes the cell reader.
    void Init() override;
    // Lets the effects go.
    void Clear() override;
    void Update(float frameTime) override;
    // Gives the post pass's depth back to the current target and ends the post pass's frame.
    void Processed() override;

    // The mode the camera and the post-processing switch give; a mode set by hand is kept, without the post pass
    // when post-processing is not allowed. Footprint, once set, stays until set otherwise by hand.
    void UpdateMode();
    ECity2DMode GetMode() const { return m_eMode; }
    // Overrides the choice from the camera (override false gives it back).
    void SetMode(ECity2DMode mode, bool override);
    Library::ResPtr<Library::CEffect> GetModeEffect() const;
    const std::vector<CCity2DObject*>& GetVisibleObjects() const { return m_vecVisibleObjects; }

    static EProcessingMode ms_eProcessingMode;
    static float msMaxVisibleDistance;
    // The share of their heights the blocks stand at under the camera of the view drawn last (BuildingHeightScale),
    // which the block effects bind.
    static float ms_fHeightScale;

private:
    using Reader = CMapReaderWrapper<std::shared_ptr<MapReader::I2DCityTile>>;

    CCity2DObject& ObjectOf(const std::shared_ptr<MapReader::I2DCityTile>& tile);
    void AddDrawCalls(const Library::ResPtr<Library::CEffect>& effect);
    void AddPostCall();

    bool m_bPostprocessAllowed = false;
    bool m_bOverrideMode = false;
    ECity2DMode m_eMode = ECity2DMode::PostFront;
    // Footprint, front without post, push without post, front, push, peel.
    std::array<Library::ResPtr<Library::CEffect>, 6> m_effects;
    std::vector<CCity2DObject*> m_vecVisibleObjects;
    std::unique_ptr<CCity2DPost> m_post;
    std::unique_ptr<Reader> m_reader;
    std::unique_ptr<City2DLoading> m_loading;
    City2DBuildingCounter m_numbers;
};
}  // namespace Map
