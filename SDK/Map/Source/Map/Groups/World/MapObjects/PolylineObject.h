#pragma once

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectBase.h"
#include "Map/Source/Map/MapModel/CMapPolyline.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"
#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <memory>
#include <vector>

class C3DMapView;

namespace Map
{
// One piece of a polyline at one level of detail: a range of the polyline's path points (both ends included) with
// their bounding rectangle; its ribbon input is built the first time it is in view.
class PolylinePart
{
public:
    PolylinePart(std::shared_ptr<std::vector<CPathPoint>> points, size_t first, size_t last);

    void SetDirty() { m_dirty = true; }
    // False for an invalid area; else whether it meets the part's rectangle (across the 180th meridian too).
    bool IsVisible(const Library::LONGRECT& area) const;
    // When in view: the ribbon of the part with the record's width, colours and dashes, queued with the layer's
    // polyline effect.
    void Update(const CMapPolyline& record, CMapObjectsGroup& layer, const Library::LONGRECT& visibleArea);

    size_t GetFirst() const { return m_first; }
    size_t GetLast() const { return m_last; }
    const Library::LONGRECT& GetBounds() const { return m_bounds; }
    // None before the part was first in view.
    const CPathGeometryInput* GetInput() const { return m_input.get(); }

private:
    std::shared_ptr<std::vector<CPathPoint>> m_points;
    std::unique_ptr<CPathGeometryInput> m_input;
    bool m_dirty = true;
    size_t m_first;
    size_t m_last;
    Library::LONGRECT m_bounds = Library::LONGRECT::Invalid;
};

// The drawable of one polyline record at one level of detail: the record's points simplified for the level, with
// their distances along the line, cut into parts of the level's length, made at the first geometry update.
class PolylineObject : public CMapObjectBase<CMapPolyline>
{
public:
    struct PartData
    {
        size_t m_first;
        size_t m_last;
    };

    explicit PolylineObject(const CMapObjectConstructorArgs<CMapPolyline>& args) : CMapObjectBase(args) {}

    // New points drop the path points and parts, made again from the record at the next geometry update; the other
    // fields are read again in every frame.
    void OnChange(const std::shared_ptr<const CMapPolyline>& previous) override;
    // The parts made when there are none (from the record current then), and each part updated against the
    // layer's visible area.
    void UpdateGeometry();
    // Replaces the path points by the simplified points with their distances (equal neighbours once) and gives the
    // index ranges of parts of the length along the line, the last one the rest.
    void GeneratePartsByDistance(double partMetres, const std::vector<Library::LONGPOSITION>& simplified,
                                 std::vector<PartData>& ranges);
    // OnChange when a change waits.
    void Refresh() { TakeChange(); }
    bool IsVisible(const C3DMapView& view) const;
    bool HasAnyGeometry() const { return m_points && !m_points->empty(); }

    const std::vector<CPathPoint>* GetPoints() const { return m_points.get(); }
    const std::vector<PolylinePart>& GetParts() const { return m_parts; }

    // Simplification tolerance (map units) and part length (metres) by level of detail.
    static constexpr float kSimplifyDistance[4] = {0.0f, 35.0f, 650.0f, 2500.0f};
    static constexpr double kPartDistance[4] = {5000.0, 10000.0, 50000.0, 100000.0};

private:
    std::shared_ptr<std::vector<CPathPoint>> m_points;
    std::vector<PolylinePart> m_parts;
};
}  // namespace Map
