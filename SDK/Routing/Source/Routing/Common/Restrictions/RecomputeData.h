#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"

#include <unordered_map>

namespace RouteCompute
{
// What a partial recompute knows of one element of the route it replaces.
struct RecomputeData
{
    Library::LONGPOSITION m_position;  // where the element starts
    double m_dRemainingTime = 0.0;     // seconds from the element's start to the end of the old part
    Library::CIso m_iso;               // the element's country
};

// The elements of the route being recomputed, by road offset.
using RecomputeRoute = std::unordered_map<unsigned int, RecomputeData>;
}  // namespace RouteCompute
