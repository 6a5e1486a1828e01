#pragma once

#include "MapBuilder/Extract/UrbanArea.h"

#include <cstdint>
#include <vector>

// What the guidance data of the map takes from an extract besides its roads: the built-up areas.
namespace MapBuilder
{
struct GuidanceExtract
{
    std::vector<UrbanArea> urbanAreas;  // closed ways by id, then relations by id
    uint64_t brokenAreas = 0;           // relations with a member outside the extract or a ring that does not close
};
}  // namespace MapBuilder
