#pragma once

// The application's own objects on one map view: markers, routes, circles, polylines, cluster layers of markers and
// smart labels, one handler per kind, reached through the view's GetMapModel(). Called on the application's main
// thread; the engine takes each change over in its next frame. Every call answers NoEngineModel until the view is
// ready (ViewCreated) and after its engine view is gone.
//
//   Morva::Map::MapModel& model = *view->GetMapModel();
//   Morva::Map::MapMarker pin({43.7320, 7.4190}, pinImage);
//   if (model.AddObjectImpl(pin) == Morva::Map::EMapObjectResult::Success) ... pin.identifier ...
//   model.ClearObjectImpl(pin.identifier, Morva::Map::MapMarker::Tag{});

#include "Core/Map/Model/MapObjectHandler.h"
#include "Core/Map/Objects/ClusterLayer.h"
#include "Core/Map/Objects/MapCircle.h"
#include "Core/Map/Objects/MapMarker.h"
#include "Core/Map/Objects/MapPolyline.h"
#include "Core/Map/Objects/MapRoute.h"
#include "Core/Map/Objects/MapSmartLabel.h"

namespace Morva::Map
{
class MapModel : public virtual MapObjectHandler<MapMarker>,
                 public virtual MapObjectHandler<MapRoute>,
                 public virtual MapObjectHandler<MapCircle>,
                 public virtual MapObjectHandler<MapPolyline>,
                 public virtual MapObjectHandler<ClusterLayer>,
                 public virtual MapObjectHandler<MapSmartLabel>
{
public:
#define MORVA_MAP_MODEL_KIND(T)                                                                                        \
    using MapObjectHandler<T>::AddObjectImpl;                                                                          \
    using MapObjectHandler<T>::ClearObjectImpl;
    MORVA_MAP_MODEL_KIND(MapMarker)
    MORVA_MAP_MODEL_KIND(MapRoute)
    MORVA_MAP_MODEL_KIND(MapCircle)
    MORVA_MAP_MODEL_KIND(MapPolyline)
    MORVA_MAP_MODEL_KIND(ClusterLayer)
    MORVA_MAP_MODEL_KIND(MapSmartLabel)
#undef MORVA_MAP_MODEL_KIND

protected:
    MapModel() = default;
};
}  // namespace Morva::Map
