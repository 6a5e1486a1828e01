#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/IRoadTileLayer.h"

#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "PAL/System/Sigslot.h"
#include "Renderer/Source/Resources/ResPtr.h"
#include "Root/Source/String/CStringHashKey.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Navigation
{
class CStreetInfo;
}  // namespace Navigation

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Map
{
class CCollectionsGroup;
class CRoadsObject;
class CRoadTileLoading;

// The roads layer of a map view. Each frame it decides from the camera's height above the ground whether roads
// show, covers the visible area with square cells of the view's level of detail (25, 250, 2000 and 5000 m·1e-5° at
// levels 0 to 3), takes each visible cell's road tile object from the view's road tile cache (making it when
// missing), lets it read on the workers and upload within a budget per frame, nearest cells first, and draws it with
// one of the four road effects, and hands the street names and shields of the drawn objects to the view's label
// collections. Above the skin's simple roads zoom level it draws in two passes: every ribbon with its borders, the
// less important types first, then the insides alone over them, so that no border crosses a junction. It answers how far each level's data is loaded and owns the label resources of those labels. With
// the view's navigation it leaves the street the vehicle is on unnamed, since the guidance shows that name.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Roads, false);    // made by class; Init reads the skin
//   const std::vector<float> loaded = roads.GetLoadStatus({MapReader::Lod(0)});
//
// Engine thread only; the tile objects' reads run on the workers and come back to the engine thread.
class CRoadsGroup : public C3DMapBaseGroup,
                    public IRoadTileLayer,
                    public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CRoadsGroup)

public:
    // Bytes of vertices and indices uploaded in one frame; once passed, the remaining cells wait for the next.
    static constexpr size_t kCommitBudget = 0xFFFFF;

    CRoadsGroup();
    ~CRoadsGroup() override;
    CRoadsGroup(const CRoadsGroup&) = delete;
    CRoadsGroup& operator=(const CRoadsGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Reads the skin, makes the tile objects' loading over the view's road tile cache and follows the view's
    // navigation, when it has one.
    void Init() override;
    // Drops every road tile object of the cache.
    void Clear() override;
    void PrepareData(const MapReader::Lod& current, const MapReader::Lod& next) override;
    void Update(float frameTime) override;
    // 1 for every level while roads do not show; else each level's share of visible cells with roads loaded.
    std::vector<float> GetLoadStatus(const std::vector<MapReader::Lod>& lods) override;
    float GetMaxVisibleDistance() const override { return m_fMaxVisibleDistance; }
    using C3DMapBaseGroup::GetGeometryCoverage;
    // Visible cells with the road types of the camera loaded count 1, cells with loads under way 0.5, others 0; 0
    // without a visible cell.
    float GetGeometryCoverage(const MapReader::Lod& lod);

    // The cell size of a level in 1e-5 degree.
    static int GetGridSize(const MapReader::Lod& lod);
    // The level's cells over the frame's visible area, nearest to its centre first.
    const std::vector<Library::LONGRECT>& GetLodGrid(const MapReader::Lod& lod);
    CRoadLabelResources& GetLabelResources() override { return *m_labels; }
    CRoadSignSettings::Ptr GetRoadSignSettings() const override { return m_roadSignSettings; }

    const std::shared_ptr<RoadTileServices>& GetRoadTileServices() const override { return m_services; }
    const std::vector<MapReader::TElementType::EType>& GetElementsToRead() const override { return m_elements; }
    std::shared_ptr<const RoadGeometrySettings> GetRoadTypesWidths() const override { return m_widths; }
    const CRoadTileStyle::Settings* GetRoadsSettings() const override;
    C3DMapView& GetMapView() const override { return *m_pMapView; }
    void AddToUploadStatistic(float value) override { m_fUploads = value == 0.0f ? 0.0f : m_fUploads + value; }

    // The street whose name is not drawn; empty for none.
    const Root::CStringHashKey& GetCurrentStreet() const { return m_CurrentStreet; }

    static EProcessingMode ms_eProcessingMode;

private:
    // Navigation's signals, on the engine thread.
    void OnStreetChanged(const Navigation::CStreetInfo& info);
    // No route: the vehicle's street is named again.
    void OnRouteUpdated(std::shared_ptr<Routing::IRoute> route);
    // Whether roads show in this frame: a visible area and a camera below every road type's height.
    bool ShouldUpdate() const;
    // The frame's visible distance, height bound and visible area, from the camera's height above the ground.
    void UpdateVisibility();
    // The element types of the road types that show at the frame's camera, sorted.
    std::vector<MapReader::TElementType::EType> ElementsToRead(const MapReader::Lod& lod) const;
    // Advances every visible cell's object; with draw, appends the draw calls of those with geometry.
    void UpdateGeometry(const MapReader::Lod& lod, bool draw);
    CRoadsObject& ObjectOf(const Library::LONGRECT& cell, const MapReader::Lod& lod);
    void AddDrawCall(CRoadsObject& object);
    // The object's street names and shields of every road type that shows them, to the frame's label collections.
    void AddLabels(CRoadsObject& object, CCollectionsGroup& collections);
    const Library::ResPtr<Library::CEffect>& EffectOfFrame() const;

    bool m_bTooHigh = true;
    Library::LONGRECT m_VisibleArea = Library::LONGRECT::Invalid;
    float m_fMaxVisibleDistance = 0.0f;
    std::unique_ptr<CRoadLabelResources> m_labels;
    CRoadSignSettings::Ptr m_roadSignSettings;
    // Flat single and multi pass, globe single and multi pass.
    std::array<Library::ResPtr<Library::CEffect>, 4> m_effects;
    bool m_bMultiRender = false;
    std::shared_ptr<CPathGeometryObject::PassRenderSettings> m_pass0;
    std::shared_ptr<CPathGeometryObject::PassRenderSettings> m_pass1;
    // The first pass's draw calls, drawn again by the second.
    std::vector<Renderer::GeometryDrawCall> m_vecFirstPass;
    std::vector<MapReader::TElementType::EType> m_elements;
    // Per level, the grid and the visible area it was built for.
    std::map<int, std::pair<Library::LONGRECT, Library::CGrid>> m_grids;
    std::unique_ptr<CRoadTileLoading> m_loading;
    std::shared_ptr<RoadTileServices> m_services;
    std::shared_ptr<const RoadGeometrySettings> m_widths = std::make_shared<RoadGeometrySettings>();
    float m_fUploads = 0.0f;
    Root::CStringHashKey m_CurrentStreet;
};
}  // namespace Map
