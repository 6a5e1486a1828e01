#pragma once

#include "Library/Source/Codes/CIso.h"

#include <cstdint>
#include <optional>

namespace MapReader
{
class IMapServices;

// The version word of the header of a map loaded in the services, which the ids of its tiles carry; none when the
// map is not loaded.
std::optional<uint32_t> GetMapVersion(IMapServices& services, const Library::CIso& iso);
}  // namespace MapReader
