#pragma once

#include "Core/Map/Model/CMapObjectHandler.h"
#include "Core/Map/Model/MapModel.h"

namespace Map
{
class ISDKMapModel;
}  // namespace Map

namespace Morva::Map
{
// The map model a map view holds from its creation: bound to its engine view's model once the view is set up, and
// unbound before the engine view goes. Bound and used on the main thread.
class CMapModel final : public virtual MapModel,
                        public CMapObjectHandler<MapRoute>,
                        public CMapObjectHandler<MapMarker>,
                        public CMapObjectHandler<MapCircle>,
                        public CMapObjectHandler<MapPolyline>,
                        public CMapObjectHandler<ClusterLayer>,
                        public CMapObjectHandler<MapSmartLabel>
{
public:
    // Every handler; null unbinds them.
    void Bind(::Map::ISDKMapModel* model);
};

extern template class CMapObjectHandler<MapMarker>;
extern template class CMapObjectHandler<MapRoute>;
extern template class CMapObjectHandler<MapCircle>;
extern template class CMapObjectHandler<MapPolyline>;
extern template class CMapObjectHandler<ClusterLayer>;
extern template class CMapObjectHandler<MapSmartLabel>;
}  // namespace Morva::Map
