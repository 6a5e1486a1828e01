#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/MapObjects/CCircleObject.h"
#include "Map/Source/Map/Groups/World/MapObjects/CClusterObject.h"
#include "Map/Source/Map/Groups/World/MapObjects/CMarkerObject.h"
#include "Map/Source/Map/Groups/World/MapObjects/PolylineObject.h"
#include "Map/Source/Map/MapModel/CMapObject.h"

#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point3.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Library
{
class CEffect;
class CTextStyle;
}  // namespace Library

namespace Map
{
class CPathGeometry;

// A marker projected in this frame: where on the screen (z the camera's depth) and its drawable.
struct CMarkerKey
{
    Library::Point3 m_screenPoint;
    CMarkerObject* m_marker;
};

// The order in which projected markers claim screen space: the nearer first (depths in the same thousandth count as
// one), then the higher z-index, then the lower on the screen.
bool MarkerDrawsBefore(const CMarkerKey& a, const CMarkerKey& b);

// The map layer of the application's markers, circles and polylines, and of the cluster layers that give their
// markers a collision space of their own. Each frame it takes the changed records of the view's map model over into
// drawables (one per record; circles and polylines one per level of detail), destroys those of removed records,
// draws, and purges the removed records from the model. Markers are screen sprites placed against the view's label
// regions and the vehicle, registered for picking and drawn through the view's drawer; circles are quads of the
// circle effect; polylines are path ribbons of the polyline effect, in parts of a length by level of detail.
//
//   {
//       const std::lock_guard lock(model.m_lock);
//       model.AddObjectImpl(marker);   // drawn from the view's next frame on
//   }
//
// Made by its map view through the class registry. Engine thread only; the model lock is held only while records
// are taken over and purged.
class CMapObjectsGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CMapObjectsGroup)

public:
    CMapObjectsGroup() = default;
    ~CMapObjectsGroup() override;
    CMapObjectsGroup(const CMapObjectsGroup&) = delete;
    CMapObjectsGroup& operator=(const CMapObjectsGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // The circle effect, the polyline effect and the marker label style from the skin.
    void Init() override;
    // The frame; the time step is not used.
    void Update(float frameSeconds) override;
    void Clear() override {}

    // Projects, orders, places and draws the listed markers.
    void DrawMapMarkers(const std::vector<uint64_t>& keys);
    // Queues a ribbon with the polyline effect.
    void AddPolylineDraw(CPathGeometry* geometry);

    // The id in bits 0 to 31, the level in bits 32 to 39, the kind from bit 40 up.
    static uint64_t MapObjectKey(EMapObjectType kind, const MapReader::Lod& lod, int32_t id);
    static uint64_t MapObjectKey(const CMapObject& record, const MapReader::Lod& lod);
    // Without a level: the id in bits 0 to 31 and the kind, 24 bits of it, from bit 32 up.
    static uint64_t MapObjectKey(const CMapObject& record);

    // The camera's height above the terrain in kilometres, of this frame: what non-scalable polylines are widened by.
    float GetWidthScale() const { return m_widthScale; }
    const std::vector<CMarkerKey>& GetMarkerDraws() const { return m_markerDraws; }
    const std::unordered_map<uint64_t, std::unique_ptr<CMarkerObject>>& GetMarkers() const { return m_markers; }
    const std::unordered_map<uint64_t, std::unique_ptr<CClusterObject>>& GetClusters() const { return m_clusters; }
    const std::unordered_map<uint64_t, std::unique_ptr<CCircleObject>>& GetCircles() const { return m_circles; }
    const std::unordered_map<uint64_t, std::unique_ptr<PolylineObject>>& GetPolylines() const { return m_polylines; }

    static EProcessingMode ms_eProcessingMode;

private:
    void DrawCircles(const std::vector<uint64_t>& keys);
    void RefreshClusters(const std::vector<uint64_t>& keys, bool relink);
    void DrawPolylines(const std::vector<uint64_t>& keys);
    void PurgeRemoved();
    // Image and label of a projected marker against the label regions and the vehicle.
    void PlaceMarker(const CMarkerKey& entry, const Library::TRect<float>& vehicle, float zoom);

    std::vector<CMarkerKey> m_markerDraws;
    Library::ResPtr<Library::CEffect> m_polylineEffect;
    Library::ResPtr<Library::CEffect> m_circleEffect;
    Library::ResPtr<Library::CTextStyle> m_markerLabelStyle;
    float m_widthScale = 0.0f;
    std::unordered_map<uint64_t, std::unique_ptr<CClusterObject>> m_clusters;
    std::unordered_map<uint64_t, std::unique_ptr<CMarkerObject>> m_markers;
    std::unordered_map<uint64_t, std::unique_ptr<CCircleObject>> m_circles;
    std::unordered_map<uint64_t, std::unique_ptr<PolylineObject>> m_polylines;
};
}  // namespace Map
