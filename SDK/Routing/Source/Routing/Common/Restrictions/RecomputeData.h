#pragma once

#include "Library/Source/Codes/CIso.h"

#include <unordered_map>

namespace RouteCompute
{
// What a partial recompute knows of one element of the route it replaces.
struct RecomputeData
{
    Library::CIso m_iso;  // the element's country
};

// The elements of the route being recomputed, by road offset.
using RecomputeRoute = std::unordered_map<unsigned int, RecomputeData>;
}  // namespace RouteCompute
