#pragma once

#include "Map/Source/Map/MapModel/CClusterLayer.h"
#include "Map/Source/Map/MapModel/CMapCircle.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"
#include "Map/Source/Map/MapModel/CMapPolyline.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/IMapObjectHandler.h"
#include "Map/Source/Map/MapModel/MapSmartLabel.h"

#include <mutex>

namespace Map
{
// The user map objects of one map view. The public interface writes records on the application's thread; the
// layers take changed records over and purge removed ones in their frames on the engine thread. The model notifies
// nobody: records carry their changed and removed flags. Whoever touches the records holds `m_lock`.
//
//   Map::CMapMarker marker(base, color);
//   {
//       const std::lock_guard lock(model.m_lock);
//       model.AddObjectImpl(marker);  // marker.m_id is now the marker's id
//   }
class ISDKMapModel : public virtual IMapObjectHandler<CMapMarker>,
                     public virtual IMapObjectHandler<CMapRoute>,
                     public virtual IMapObjectHandler<CMapCircle>,
                     public virtual IMapObjectHandler<CMapPolyline>,
                     public virtual IMapObjectHandler<CClusterLayer>,
                     public virtual IMapObjectHandler<MapSmartLabel>
{
public:
#define MORVA_MAP_MODEL_KIND(T)                                                                                        \
    using IMapObjectHandler<T>::AddObjectImpl;                                                                         \
    using IMapObjectHandler<T>::ClearObjectImpl;                                                                       \
    using IMapObjectHandler<T>::FindObjectImpl;                                                                        \
    using IMapObjectHandler<T>::GetObjects;
    MORVA_MAP_MODEL_KIND(CMapMarker)
    MORVA_MAP_MODEL_KIND(CMapRoute)
    MORVA_MAP_MODEL_KIND(CMapCircle)
    MORVA_MAP_MODEL_KIND(CMapPolyline)
    MORVA_MAP_MODEL_KIND(CClusterLayer)
    MORVA_MAP_MODEL_KIND(MapSmartLabel)
#undef MORVA_MAP_MODEL_KIND

    std::mutex m_lock;
};
}  // namespace Map
