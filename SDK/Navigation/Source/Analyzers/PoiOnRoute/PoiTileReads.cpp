/*
 * Gives the two POI analyzers their first step, from a rectangle to the tile reads, and turns a
 * name future into one of text.
 */
#include "Navigation/Source/Analyzers/PoiOnRoute/PoiTileReads.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"

#include "Library/Source/Async/WhenAll.h"

namespace Navigation
{
Library::CFuture<std::vector<PoiRead>> ReadPoiTiles(MapReader::ISDKMapReader& reader, const Library::LONGRECT& rect,
                                                    Library::IExecutor& executor)
{
    return reader.GetPois(rect, MapReader::Lod::FromNew(0))
        .Then(
            "PoiTiles",
            [](Library::CFuture<MapReader::ISDKMapReader::PoiTiles> found)
            {
                MapReader::ISDKMapReader::PoiTiles tiles = found.GetValue();
                std::vector<PoiRead> reads;
                // No enumerator counts as no tiles and gives an empty list.
                while (const MapReader::IPoiTile::Ptr tile = tiles ? tiles->GetNext() : nullptr)
                    reads.push_back(tile->GetData({MapReader::EPoiType::Unknown}));
                // Waits for every read but keeps each as its own future, so a failed one throws
                // only when a caller takes its value.
                return Library::WhenAll(reads.begin(), reads.end());
            },
            executor);
}

Library::CFuture<Root::CString> NameText(Library::CFuture<MapReader::IName::Ptr> name, Library::IExecutor& pool)
{
    return name.Then(
        "PoiNameText", [](Library::CFuture<MapReader::IName::Ptr> read) { return read.GetValue()->ToString(); }, pool);
}
}  // namespace Navigation
