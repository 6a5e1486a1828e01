#pragma once

#include "Core/Map/Model/MapObjectHandler.h"

#include <cstdint>

namespace Map
{
class ISDKMapModel;
}  // namespace Map

namespace Morva::Map
{
// The handler of one kind over the engine map model it is bound to (none until then): each call converts the
// object and calls the engine model on the caller's thread, holding the model's lock around that one call.
// Instantiated in CMapObjectHandler.cpp for the six kinds of MapModel.
template <class T> class CMapObjectHandler : public virtual MapObjectHandler<T>
{
public:
    EMapObjectResult AddObjectImpl(T& object) override;
    EMapObjectResult ClearObjectImpl(std::int32_t identifier, typename T::Tag) override;

protected:
    // Not owned; null unbinds.
    void Bind(::Map::ISDKMapModel* model) { m_pModel = model; }

private:
    ::Map::ISDKMapModel* m_pModel = nullptr;
};
}  // namespace Morva::Map
