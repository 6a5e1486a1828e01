#pragma once

// The engine's warnings as public records, on whichever thread holds them (the engine thread for the scout's
// route). An engine value without a public name is logged at level Error and becomes 0.
//
//   const Morva::Navigation::SpeedLimitInfo limit = Morva::Navigation::MakeSpeedLimit(engineLimit);

#include "Core/Navigation/WarningResults.h"
#include "Core/Private/TypeLinker.h"

#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CStreetInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

namespace Morva
{
// The map's camera types 1..50 and -1 (none) to theirs; 0 and anything else is logged ("Undefined speed camera
// type") and none.
template <> struct TypeLinkerTempl<MapReader::CSpeedCamera::ERadarType, Navigation::ERadarType>
{
    Navigation::ERadarType operator()(MapReader::CSpeedCamera::ERadarType type) const;
};

// And back: 0 is -1; anything outside 0..50 is logged and -1.
template <> struct TypeLinkerTempl<Navigation::ERadarType, MapReader::CSpeedCamera::ERadarType>
{
    MapReader::CSpeedCamera::ERadarType operator()(Navigation::ERadarType type) const;
};

// Element types 0..6 keep their number; everything else is None.
template <> struct TypeLinkerTempl<MapReader::TElementType::EType, Navigation::RoadClass>
{
    Navigation::RoadClass operator()(MapReader::TElementType::EType type) const;
};
}  // namespace Morva

namespace Morva::Navigation
{
SpeedLimitInfo MakeSpeedLimit(const ::Navigation::CSpeedLimitInfo& engine);
RadarInfo MakeRadar(const ::Navigation::CRadarInfo& engine);
RailwayInfo MakeRailway(const ::Navigation::CRailwayInfo& engine);
TurnInfo MakeTurn(const ::Navigation::CTurnInfo& engine);
// A country text that is no country code leaves the country empty, logged.
StreetInfo MakeStreet(const ::Navigation::CStreetInfo& engine);
// On the engine thread, which the scout's route belongs to.
AlternativeRouteInfo MakeAlternativeRouteInfo(const ::Navigation::CScoutInfo& engine);
}  // namespace Morva::Navigation
