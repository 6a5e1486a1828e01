#pragma once

// Reading the fuel-prices service's answers. Around a position the answer is an array of stations; along a route it
// holds one array of stations per requested point, of which the one nearest to the point is kept. Positions are in
// 1e-5 degree units, as texts. Stations without an id or a valid position, and prices without a known fuel kind, a
// currency or an amount above 0, are left out.
//
//   bool ok = false;
//   std::vector<Online::CPetrolStation> stations = Online::ReadStationsAlongRoute(body, points, ok);

#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CPetrolStation.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <vector>

namespace Online
{
// ok false, and no stations, for a body that is no JSON.
std::vector<CPetrolStation> ReadStationsNearPosition(const Root::CString& body, bool& ok);
// At most one station per point, in point order; none, with an error logged, when the answer's entries are not as
// many as the points.
std::vector<CPetrolStation> ReadStationsAlongRoute(const Root::CString& body,
                                                   const std::vector<Library::LONGPOSITION>& points, bool& ok);
}  // namespace Online
