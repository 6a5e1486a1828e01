#pragma once

#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/Pois/PoiData.h"
#include "Map/Source/Map/Groups/World/Pois/PoiSettings.h"
#include "Map/Source/Map/Utils/Tiles/CVectorPtr.h"

#include "Library/Source/Screen/CRect.h"

#include <cstddef>

namespace Map
{
class CPoisGroup;

// The label view of one POI in one map view: its type's icon with its name to the right of it. A type that may show
// without text places its icon alone and then the name if it fits, so the icon can stand without its name but never
// the name without its icon; any other type places both as one or neither. Icon and name fade on their own, and
// each placed part is pickable as the POI's object.
//
//   Map::CPoiView view(layer, Map::CVectorPtr<Map::PoiData>(records, i), Map::CVectorPtr<Map::PoiSettings>(table, t));
//   if (view.IsVisible(zoom)) collections.AddCollectionDraw(&view, position, view.GetCollectionGroup(), priority);
//
// The record and settings lists may grow or be rebuilt in place while the view exists. Engine thread only.
class CPoiView : public CCollectionDraw
{
public:
    CPoiView(CPoisGroup& group, CVectorPtr<PoiData> data, CVectorPtr<PoiSettings> settings)
        : m_Data(data), m_pGroup(&group), m_Settings(settings)
    {
    }

    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) override;

    // The type is enabled and the zoom level strictly above its threshold.
    bool IsVisible(float zoomLevel) const { return m_Settings->mEnabled && zoomLevel > m_Settings->mZoomLevelMax; }
    int32_t GetPriority() const { return m_Settings->mPriority; }
    ECollectionGroup GetCollectionGroup() const { return m_Settings->mCollectionGroup; }
    const PoiData& GetData() const { return *m_Data; }
    const PoiSettings& GetSettings() const { return *m_Settings; }

private:
    void AddPickable(C3DMapView& view, const Library::TRect<float>& rect) const;

    CCollectionAlpha m_IconAlpha;
    CCollectionAlpha m_TextAlpha;
    CVectorPtr<PoiData> m_Data;
    CPoisGroup* m_pGroup;  // not owned
    CVectorPtr<PoiSettings> m_Settings;
};

// What a view holds beyond itself: the bytes of its type's icon name; a record holds nothing.
size_t GetMemorySize(const PoiData& data);
size_t GetMemorySize(const CPoiView& view);
}  // namespace Map
