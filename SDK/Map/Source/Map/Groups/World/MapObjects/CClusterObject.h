#pragma once

#include "Map/Source/Map/MapModel/CClusterLayer.h"
#include "Map/Source/Map/Views/Canvas/CCanvasView.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Map
{
class CMarkerObject;

// The drawable of one cluster layer record: the collision region of the view's canvas its markers are placed in
// (made at its first refresh, given back when the object goes), its current and previous record.
class CClusterObject
{
public:
    explicit CClusterObject(std::shared_ptr<const CClusterLayer> record) : m_current(std::move(record)) {}

    void SetSourceObject(std::shared_ptr<const CClusterLayer> record);
    // After a change: the region made when missing and the listed markers linked to this object; ids no marker has
    // are logged.
    void Refresh(CCanvasView& canvas, const std::unordered_map<uint64_t, std::unique_ptr<CMarkerObject>>& markers);

    const CClusterLayer& GetRecord() const { return *m_current; }
    bool IsDirty() const { return m_dirty; }
    // None before the first refresh.
    const IRegionHandle* GetRegion() const { return m_region.get(); }

private:
    std::unique_ptr<IRegionHandle> m_region;
    std::shared_ptr<const CClusterLayer> m_current;
    std::shared_ptr<const CClusterLayer> m_previous;
    bool m_dirty = true;
};
}  // namespace Map
