#include "Map/Source/Map/Groups/World/MapObjects/CClusterObject.h"

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"
#include "Map/Source/Map/Groups/World/MapObjects/CMarkerObject.h"

#include "Root/Source/Log/Log.h"

namespace Map
{
void CClusterObject::SetSourceObject(std::shared_ptr<const CClusterLayer> record)
{
    m_previous = std::move(m_current);
    m_current = std::move(record);
    m_dirty = true;
}

void CClusterObject::Refresh(CCanvasView& canvas,
                             const std::unordered_map<uint64_t, std::unique_ptr<CMarkerObject>>& markers)
{
    if (!m_dirty)
        return;
    if (!m_region)
    {
        m_region = canvas.CreateCollectionRegion();
        // A region has no area until the canvas's next reset: without this frame's area and collision switch the
        // layer's markers would be hidden in the frame that makes it.
        // (The table may grow for the new region: it is taken first.)
        CCollectionRegion& own = canvas.GetCollectionRegion(m_region->GetKey());
        const CCollectionRegion& labels = canvas.GetCollectionRegion(0ul);
        own.m_Bounds = labels.m_Bounds;
        own.m_bCollisionsEnabled = labels.m_bCollisionsEnabled;
    }
    for (const CMapMarker::Id id : m_current->m_markerIds)
    {
        const auto marker = markers.find(CMapObjectsGroup::MapObjectKey(EMapObjectType::Marker, MapReader::Lod(0), id));
        if (marker != markers.end())
            marker->second->m_cluster = this;
        else
            MORVA_LOG(Error) << "Invalid marker id:" << id << " in cluster array.";
    }
    m_dirty = false;
}
}  // namespace Map
