/*
 * Points the handlers of all six object kinds at the same engine model, or at none.
 */
#include "Core/Map/Model/CMapModel.h"

namespace Morva::Map
{
void CMapModel::Bind(::Map::ISDKMapModel* model)
{
    // Each base is named because this Bind hides theirs; an unqualified call would recurse.
    CMapObjectHandler<MapRoute>::Bind(model);
    CMapObjectHandler<MapMarker>::Bind(model);
    CMapObjectHandler<MapCircle>::Bind(model);
    CMapObjectHandler<MapPolyline>::Bind(model);
    CMapObjectHandler<ClusterLayer>::Bind(model);
    CMapObjectHandler<MapSmartLabel>::Bind(model);
}
}  // namespace Morva::Map
