#pragma once

#include <string_view>
#include <utility>
#include <vector>

// Whether a barrier node stops cars: a bollard, a block or a stile does unless its access tags let cars through, a
// gate or a lift gate only when its access tags close it (no, private, ...).
//
//   if (BarrierStopsCars({{"barrier", "bollard"}}))  // true
namespace MapBuilder
{
bool BarrierStopsCars(const std::vector<std::pair<std::string_view, std::string_view>>& tags);
}  // namespace MapBuilder
