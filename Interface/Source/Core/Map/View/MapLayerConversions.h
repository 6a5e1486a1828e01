#pragma once

// The public names of MapLayers.h to and from the engine's numbers: the same numbers where both have them; any other
// becomes 0 (the engine's debug layer, 21, has no public name).

#include "Core/Map/View/MapLayers.h"
#include "Core/Private/TypeLinker.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/MapView/ISDKMapView.h"

namespace Morva
{
template <> struct TypeLinkerTempl<Map::EUnits, ::Map::ISDKMapView::EUnits>
{
    ::Map::ISDKMapView::EUnits operator()(Map::EUnits units) const;
};

template <> struct TypeLinkerTempl<Map::EGeometryGroup, ::Map::EGeometryGroup>
{
    ::Map::EGeometryGroup operator()(Map::EGeometryGroup group) const;
};

template <> struct TypeLinkerTempl<::Map::EGeometryGroup, Map::EGeometryGroup>
{
    Map::EGeometryGroup operator()(::Map::EGeometryGroup group) const;
};

template <> struct TypeLinkerTempl<::Map::EDataState, Map::EDataState>
{
    Map::EDataState operator()(::Map::EDataState state) const;
};
}  // namespace Morva
