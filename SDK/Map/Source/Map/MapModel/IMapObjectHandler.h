#pragma once

#include "Map/Source/Map/MapModel/EMapObjectResult.h"

#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Map
{
// The records of one kind T in a map model. None of the operations takes the model lock: the caller holds it
// around each call, and for as long as it uses the vector that GetObjects hands out. The tag only selects the kind.
template <class T> class IMapObjectHandler
{
public:
    virtual ~IMapObjectHandler() = default;

    // A record with an id below 1 is added: it gets the kind's next id, which is written back into `object`. One
    // with an id replaces the held record of that id, field by field.
    virtual EMapObjectResult AddObjectImpl(T& object) = 0;
    // Marks the record removed; its layer purges it in its next frame.
    virtual EMapObjectResult ClearObjectImpl(int32_t id, typename T::Tag) = 0;
    // A copy of the record (also of a removed one), or a default record with NotFound.
    virtual std::pair<EMapObjectResult, T> FindObjectImpl(int32_t id, typename T::Tag) const = 0;
    // Every record of the kind in insertion order, removed ones included.
    virtual std::vector<T>& GetObjects(typename T::Tag) = 0;
    // As GetObjects(tag); the rectangle does not narrow the records down.
    virtual std::vector<T>& GetObjects(const Library::LONGRECT& rect, typename T::Tag) = 0;
};
}  // namespace Map
