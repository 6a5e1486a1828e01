#pragma once

#include "Map/Source/Map/MapModel/CMapObject.h"

#include <mutex>

namespace Map
{
// The objects of one kind in a map model: an object with id 0 is added and given an id (written into it); one with
// an id updates the stored copy. Both operations return the model's status.
template <class T> class IMapObjectHandler
{
public:
    virtual ~IMapObjectHandler() = default;
    virtual int AddObjectImpl(T& object) = 0;
    virtual int ClearObjectImpl(int id) = 0;
};

// The user map objects of a map view, which the map facade owns. Its mutex guards the objects: whoever adds, updates
// or removes one holds it.
//
//   std::lock_guard lock(model.GetMutex());
//   model.Circles().AddObjectImpl(circle);
class ISDKMapModel
{
public:
    virtual ~ISDKMapModel() = default;
    virtual std::recursive_mutex& GetMutex() = 0;
    virtual IMapObjectHandler<CMapCircle>& Circles() = 0;
};
}  // namespace Map
