#pragma once

#include "Map/Source/Map/Groups/GroupDataState.h"
#include "Map/Source/Map/Resources/CGroupsVisibility.h"

#include "Renderer/Source/3D/Objects/CGeometryGroup.h"

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/CBBox.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <optional>
#include <utility>
#include <vector>

class C3DMapView;

namespace Map
{
class ProximityCheck;
}  // namespace Map

namespace Renderer
{
class CGui;
}  // namespace Renderer

// The base of every map layer: the link to its map view, the operations through which the view and the engine drive
// it, the load status the view's level-of-detail check asks for, the data-state counters the view's tracker reads,
// and the questions a layer asks of its view while it updates: the level of detail, the area it must cover, whether a
// rectangle of map data is worth drawing, and at which map-data level to read a rectangle while data is missing.
//
//   class CRoadLines : public C3DMapBaseGroup
//   {
//       void Update(float) override
//       {
//           const Library::LONGRECT area = GetVisibleArea();
//           if (!area.IsValid()) return;                 // too far away to draw
//           ...
//       }
//   };
//
// The view makes layers through their class information, sets their view and calls Init. Engine thread only.
class C3DMapBaseGroup : public Renderer::CGeometryGroup
{
    DECLARE_CLASS(C3DMapBaseGroup)

public:
    // One mode per layer class; each layer class declares its own.
    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }
    // The view's active render camera.
    const Renderer::CCamera& GetCamera() const override;
    // PrepareData with the view's level of detail and its preferred one.
    void PrepareData() override;

    virtual void Init() {}
    virtual void Clear() {}
    // One ratio (0 to 1) of the data held per level asked; 1 each here.
    virtual std::vector<float> GetLoadStatus(const std::vector<MapReader::Lod>& lods);
    virtual void PrepareData(const MapReader::Lod& /*current*/, const MapReader::Lod& /*preferred*/) {}
    // The visibility record's distance in scene units.
    virtual float GetMaxVisibleDistance() const;
    // max(350, camera distance) × sqrt(tan²(hFOV/2) + tan²(vFOV/2)) of the active camera.
    virtual float GetVisibleRadius() const;
    virtual float GetMaxVisibleRadius() const;
    // The share (0 to 1) of the rectangle for which the layer holds data at the level; 1 here.
    virtual float GetGeometryCoverage(const Library::LONGRECT& /*rect*/, const MapReader::Lod& /*lod*/) { return 1.0f; }
    // A single tap on the view at the pixel; the view hands it to its debug layer.
    virtual void GestureSingleTap(float /*x*/, float /*y*/) {}
    // The layer's own developer windows, registered when the view has a developer GUI.
    virtual void RegisterGuiObjects(Renderer::CGui& /*gui*/) {}

    void SetView(C3DMapView* view) { m_pMapView = view; }
    C3DMapView* GetView() const { return m_pMapView; }

    float GetZoomLevel() const;
    bool IsLod(int lod) const;
    bool IsLod(int a, int b) const;
    bool IsGlobeView() const;
    // In the camera's frustum and, on the flat map and the first globe level, reaching into the proximity test; on
    // the farthest globe level facing the camera. distance may be null.
    bool IsAreaVisible(const Library::LONGRECT& rect, const Map::ProximityCheck& proximity, float* distance) const;
    // distance: from the camera to the rectangle's bounding sphere, in flat-map units; 0 when it has no surface.
    bool IsAreaInFOV(const Library::LONGRECT& rect, float& distance) const;
    // The box of the rectangle's four corners on the current surface; none when a corner has no surface point.
    std::optional<Library::CBBox> GetAreaBoundingBox(const Library::LONGRECT& rect) const;
    // The record of this layer's class name, else of "default", else (100, 2) with an Error.
    CGroupsVisibility::Data GetGroupsVisibilityData() const;
    // The area to cover this frame; Library::LONGRECT::Invalid when the camera is too far for the layer.
    Library::LONGRECT GetVisibleArea() const;
    // The view's level of detail and the level to read and draw the rectangle's data at.
    std::pair<MapReader::Lod, MapReader::Lod> ChooseLod(const Library::LONGRECT& rect);

    bool m_bDynamicLod = true;
    bool m_bAllowFinerLod = false;
    Map::GroupDataState m_DataState;

    static EProcessingMode ms_eProcessingMode;

protected:
    C3DMapView* m_pMapView = nullptr;
};
