#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include "Library/Source/Codes/CIso.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace MapReader::CompactGraphDetail
{
// The junctions of one map and level read from seeds on: each junction once, and every junction a road read leads
// to. By record offset; a junction that reads as nothing holds null.
using Junctions = std::map<uint32_t, std::shared_ptr<CAdjacentBuffer>>;
using ReadJunction = std::function<std::shared_ptr<CAdjacentBuffer>(uint32_t offset)>;

Junctions WalkJunctions(const std::vector<uint32_t>& seeds, const ReadJunction& read);
}  // namespace MapReader::CompactGraphDetail
