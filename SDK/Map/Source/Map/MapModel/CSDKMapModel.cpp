/*
 * Instantiates the record handler once for each kind, matching the header's extern declarations,
 * and creates the model that combines them.
 */
#include "Map/Source/Map/MapModel/CSDKMapModel.h"

namespace Map
{
template class CMapObjectHandler<CMapMarker>;
template class CMapObjectHandler<CMapRoute>;
template class CMapObjectHandler<CMapCircle>;
template class CMapObjectHandler<CMapPolyline>;
template class CMapObjectHandler<CClusterLayer>;
template class CMapObjectHandler<MapSmartLabel>;

std::shared_ptr<ISDKMapModel> CSDKMapModel::Create()
{
    return std::make_shared<CSDKMapModel>();
}
}  // namespace Map
