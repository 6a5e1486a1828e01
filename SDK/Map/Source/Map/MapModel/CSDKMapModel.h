#pragma once

#include "Map/Source/Map/MapModel/CMapObjectHandler.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"

#include <memory>

namespace Map
{
// The map model of one engine map view: six vectors of records and the model lock, created empty and destroyed
// with its last owner.
//
//   std::shared_ptr<Map::ISDKMapModel> model = Map::CSDKMapModel::Create();
class CSDKMapModel : public CMapObjectHandler<CMapMarker>,
                     public CMapObjectHandler<CMapRoute>,
                     public CMapObjectHandler<CMapCircle>,
                     public CMapObjectHandler<CMapPolyline>,
                     public CMapObjectHandler<CClusterLayer>,
                     public CMapObjectHandler<MapSmartLabel>,
                     public virtual ISDKMapModel
{
public:
    static std::shared_ptr<ISDKMapModel> Create();

    using ISDKMapModel::AddObjectImpl;
    using ISDKMapModel::ClearObjectImpl;
    using ISDKMapModel::FindObjectImpl;
    using ISDKMapModel::GetObjects;
};
}  // namespace Map
