#pragma once

#include "Library/Source/Codes/CIso.h"

#include <cstdint>
#include <optional>

namespace MapReader
{
// The version word of a loaded map's header, which the ids of its tiles carry; none when the map is not loaded.
std::optional<uint32_t> GetMapVersion(const Library::CIso& iso);
}  // namespace MapReader
