#pragma once

#include "Core/Map/Objects/MapObjectTypes.h"

#include <cstdint>

namespace Morva::Map
{
// The map objects of one kind T on a map view: added, updated and removed on the application's main thread.
template <class T> class MapObjectHandler
{
public:
    virtual ~MapObjectHandler() = default;

    // An object with identifier 0 is added and given the view's identifier, written into it; one with an
    // identifier replaces the object of that identifier (NotFound when the view has none: the identifier stays).
    virtual EMapObjectResult AddObjectImpl(T& object) = 0;
    // Removes the object of that identifier; NotFound for 0 and for one the view does not hold.
    virtual EMapObjectResult ClearObjectImpl(std::int32_t identifier, typename T::Tag) = 0;
};
}  // namespace Morva::Map
