#pragma once

// The engine's places as public records, on whichever thread holds them, and the identifiers of the places along
// the route. A POI the map gave no valid id gets an empty one; a group of the engine's deprecated ones is Unknown,
// logged.
//
//   std::vector<PoiOnRouteInfo> current = ...;   // each made by the functor, uuid 0
//   Morva::Navigation::AssignPorUuid(previous, current);
//   previous = current;

#include "Core/Navigation/PlaceResults.h"
#include "Core/Private/TypeLinker.h"

#include "Navigation/Source/Analyzers/Results/CPoiInfo.h"

#include <cstdint>
#include <vector>

namespace Morva
{
template <> struct TypeLinkerTempl<::Navigation::CPoiInfo, Places::PoiQuickInfo>
{
    Places::PoiQuickInfo operator()(const ::Navigation::CPoiInfo& poi) const;
};

// With its distance (beyond 32 bits it saturates) and no identifier yet.
template <> struct TypeLinkerTempl<::Navigation::CPoiInfo, Navigation::PoiOnRouteInfo>
{
    Navigation::PoiOnRouteInfo operator()(const ::Navigation::CPoiInfo& poi) const;
};
}  // namespace Morva

namespace Morva::Navigation
{
// Gives every entry of current an identifier: from the first entry of previous that is the same POI as current's
// first, both lists walked on in step, each entry takes its match's identifier while the two are the same POI (same
// id, coordinates, category and group; names and distances aside); every other entry a new one. So a POI keeps its
// identifier while only POIs before it go.
void AssignPorUuid(const std::vector<PoiOnRouteInfo>& previous, std::vector<PoiOnRouteInfo>& current);
// The next identifier of the process, from any thread: 1 first.
int32_t GeneratePorUuid();
}  // namespace Morva::Navigation
