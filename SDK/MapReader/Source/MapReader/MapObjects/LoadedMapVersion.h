#pragma once

#include <cstdint>

namespace Library
{
class CIso;
}  // namespace Library

namespace MapReader
{
class IMapServices;

// The version word of the header of the map loaded in the services that tile ids carry; 0 when the map is not loaded,
// so that a tile made for a map unloaded meanwhile still has an id (its reads then fail or come back empty).
uint32_t LoadedMapVersion(IMapServices& services, const Library::CIso& iso);
}  // namespace MapReader
