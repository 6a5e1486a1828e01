/*
 * Adds, replaces and removes map objects of one kind by handing the engine model a converted
 * record. EngineKind picks the record's type at compile time, and the engine's answer is
 * translated back into the public result.
 */
#include "Core/Map/Model/CMapObjectHandler.h"

#include "Core/Map/Objects/MapObjectConversions.h"

#include "Map/Source/Map/MapModel/ISDKMapModel.h"

#include <mutex>

namespace Morva::Map
{
namespace
{
// The engine record of each public kind.
template <class T> struct EngineKind;
template <> struct EngineKind<MapMarker>
{
    using Type = ::Map::CMapMarker;
};
template <> struct EngineKind<MapRoute>
{
    using Type = ::Map::CMapRoute;
};
template <> struct EngineKind<MapCircle>
{
    using Type = ::Map::CMapCircle;
};
template <> struct EngineKind<MapPolyline>
{
    using Type = ::Map::CMapPolyline;
};
template <> struct EngineKind<ClusterLayer>
{
    using Type = ::Map::CClusterLayer;
};
template <> struct EngineKind<MapSmartLabel>
{
    using Type = ::Map::MapSmartLabel;
};

EMapObjectResult PublicResult(::Map::EMapObjectResult result)
{
    return TypeLinkerTempl<::Map::EMapObjectResult, EMapObjectResult>()(result);
}
}  // namespace

template <class T> EMapObjectResult CMapObjectHandler<T>::AddObjectImpl(T& object)
{
    if (m_pModel == nullptr)
        return EMapObjectResult::NoEngineModel;
    using Engine = typename EngineKind<T>::Type;
    // Converted before the lock is taken, so the model is held only for its own call.
    Engine record = TypeLinkerTempl<T, Engine>()(object);
    ::Map::EMapObjectResult result;
    {
        const std::lock_guard lock(m_pModel->m_lock);
        result = m_pModel->AddObjectImpl(record);
    }
    // Copied back whatever the result, so the object carries the identifier the record has after
    // the call.
    object.identifier = record.GetId();
    return PublicResult(result);
}

template <class T> EMapObjectResult CMapObjectHandler<T>::ClearObjectImpl(std::int32_t identifier, typename T::Tag)
{
    if (m_pModel == nullptr)
        return EMapObjectResult::NoEngineModel;
    // 0 marks an object on no map, so it is answered without taking the lock.
    if (identifier == 0)
        return EMapObjectResult::NotFound;
    const std::lock_guard lock(m_pModel->m_lock);
    // The tag holds no data; its type alone tells the model which kind is meant.
    return PublicResult(m_pModel->ClearObjectImpl(identifier, typename EngineKind<T>::Type::Tag{}));
}

// The member bodies are visible only here, so a further kind needs a line here, an EngineKind
// specialization and its extern declaration beside CMapModel.
template class CMapObjectHandler<MapMarker>;
template class CMapObjectHandler<MapRoute>;
template class CMapObjectHandler<MapCircle>;
template class CMapObjectHandler<MapPolyline>;
template class CMapObjectHandler<ClusterLayer>;
template class CMapObjectHandler<MapSmartLabel>;
}  // namespace Morva::Map
