#pragma once

#include "Map/Source/Map/MapModel/IMapObjectHandler.h"
#include "Map/Source/Map/MapModel/MapObjectValidity.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace Map
{
// The records of one kind held by value in insertion order and searched by id from the front, so that only the
// first of two records with one id is ever seen.
template <class T> class CMapObjectHandler : public virtual IMapObjectHandler<T>
{
public:
    EMapObjectResult AddObjectImpl(T& object) override
    {
        if (!IsValidMapObject(object))
            return EMapObjectResult::InvalidObject;
        if (object.GetId() < 1)
        {
            // One counter per kind for the whole process, so that an id is unique within its kind across views
            // written from different threads under different locks; ids are never reused.
            static std::atomic<int32_t> msIdGenerator{0};
            m_objects.push_back(object);
            const int32_t id = ++msIdGenerator;
            m_objects.back().SetId(id);
            object.SetId(id);
            return EMapObjectResult::Success;
        }
        const auto held = Find(object.GetId());
        if (held == m_objects.end() || held->m_removed)
            return EMapObjectResult::NotFound;
        *held = object;
        return EMapObjectResult::Success;
    }

    EMapObjectResult ClearObjectImpl(int32_t id, typename T::Tag) override
    {
        const auto held = Find(id);
        if (held == m_objects.end())
            return EMapObjectResult::NotFound;
        held->m_removed = true;
        return EMapObjectResult::Success;
    }

    std::pair<EMapObjectResult, T> FindObjectImpl(int32_t id, typename T::Tag) const override
    {
        const auto held =
            std::find_if(m_objects.begin(), m_objects.end(), [id](const T& object) { return object.GetId() == id; });
        if (held == m_objects.end())
            return {EMapObjectResult::NotFound, T{}};
        return {EMapObjectResult::Success, *held};
    }

    std::vector<T>& GetObjects(typename T::Tag) override { return m_objects; }
    std::vector<T>& GetObjects(const Library::LONGRECT& /*rect*/, typename T::Tag) override { return m_objects; }

private:
    typename std::vector<T>::iterator Find(int32_t id)
    {
        return std::find_if(m_objects.begin(), m_objects.end(), [id](const T& object) { return object.GetId() == id; });
    }

    std::vector<T> m_objects;
};

extern template class CMapObjectHandler<CMapMarker>;
extern template class CMapObjectHandler<CMapRoute>;
extern template class CMapObjectHandler<CMapCircle>;
extern template class CMapObjectHandler<CMapPolyline>;
extern template class CMapObjectHandler<CClusterLayer>;
extern template class CMapObjectHandler<MapSmartLabel>;
}  // namespace Map
