#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/PoiTypes.h"

#include <vector>

namespace InterfaceTest
{
// Every POI of the rectangle's tiles at the finest level, of every source (the maps' and the registered content),
// as the POI layer reads them; a POI of a tile that reaches past the rectangle is taken too.
inline std::vector<MapReader::IPoi::Ptr> MapPoisIn(MapReader::ISDKMapReader& reader, const Library::LONGRECT& rect)
{
    std::vector<MapReader::IPoi::Ptr> pois;
    const MapReader::ISDKMapReader::PoiTiles tiles = reader.GetPois(rect, MapReader::Lod::FromNew(0)).GetValue();
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        const Root::Enumerator<MapReader::IPoi::Ptr> data = tile->GetData({MapReader::EPoiType::Unknown}).GetValue();
        for (auto poi = data ? data->GetNext() : nullptr; poi; poi = data->GetNext())
            pois.push_back(poi);
    }
    return pois;
}
}  // namespace InterfaceTest
