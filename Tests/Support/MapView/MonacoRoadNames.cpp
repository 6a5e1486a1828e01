/*
 * Reads the road tiles around Monaco one after another and cuts each one's street names and
 * shields into render tiles. The reader answers with futures, and each is waited for before the
 * next request, so the whole runs in sequence.
 */
#include "Support/MapView/MonacoRoadNames.h"

#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesSplitting.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/Library/FutureTestHelpers.h"

#include <memory>
#include <utility>

namespace MorvaTest
{
std::vector<Map::RoadNamesTile> SplitMonacoRoadNames(MapReader::CSDKMapReader& reader, int level, int32_t tileSide)
{
    std::vector<Map::RoadNamesTile> split;
    // Left, top, right, bottom in 1e-5 degree: 7 to 8 degrees east and 43 to 44 north, with the
    // top the larger number.
    const Library::LONGRECT everywhere(700000, 4400000, 800000, 4300000);
    const CRoadSignSettings::Ptr settings = reader.GetRoadSignSettings();
    auto tiles = TakeInTime(reader.GetRoads(everywhere, MapReader::Lod(level), MapReader::TElementType::Railway));
    while (const std::shared_ptr<MapReader::IRoadTile> tile = tiles->GetNext())
    {
        MapReader::RoadEnumerator roads = TakeInTime(tile->GetData(static_cast<MapReader::ERoadType>(0x7FF)));
        // A tile without road data adds nothing, and its names are not asked for.
        if (!roads)
            continue;
        const MapReader::NamesResult names =
            TakeInTime(tile->GetNames(roads, {MapReader::IName::StreetName, MapReader::IName::FirstFurtherName}));
        std::vector<Map::CTile> cells;
        Map::Detail::GetIntersectedTiles(tile->GetArea(), MapReader::Lod(level), cells, tileSide, tileSide);
        // Results are appended tile by tile without merging, so a render tile touched by two road
        // tiles can occur twice.
        for (Map::RoadNamesTile& cell : Map::SplitRoadNames(*tile, cells, roads, names, settings))
            split.push_back(std::move(cell));
    }
    return split;
}
}  // namespace MorvaTest
