#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapReaderWrapper.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Map
{
// The map tiles a point layer shows for the area: those of the cells of the reader's grid that the area touches, in
// ascending id order and each once. A cell already read gives its tiles that meet the area (all of them, and no
// further cell, when the cell is the area); a cell not yet read is queried (once at a time) and gives nothing until
// its answer is cached. The query gets the cell shrunk by one unit on every side, as a tile that only touches the
// cell along an edge belongs to the neighbour.
//
//   const auto tiles = Map::TilesOfArea(reader, area, lod,
//       [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level) { return maps.GetPois(cell, level); });
template <class TILE>
std::vector<std::shared_ptr<TILE>>
TilesOfArea(CMapReaderWrapper<std::shared_ptr<TILE>>& reader, const Library::LONGRECT& area, const MapReader::Lod& lod,
            const typename CMapReaderWrapper<std::shared_ptr<TILE>>::ReadFunction& query)
{
    using Reader = CMapReaderWrapper<std::shared_ptr<TILE>>;
    std::vector<CTile> cells;
    Detail::GetIntersectedTiles(area, lod, cells, reader.GetTileWidth(), reader.GetTileHeight());
    const typename Reader::ReadFunction inside = [&query](const Library::LONGRECT& cell, const MapReader::Lod& level)
    {
        Library::LONGRECT shrunk = cell;
        if (int64_t{cell.lRight} - cell.lLeft >= 2 && int64_t{cell.lTop} - cell.lBottom >= 2)
            shrunk.GrowBy(-1, -1);
        return query(shrunk, level);
    };
    std::vector<std::shared_ptr<TILE>> tiles;
    for (const CTile& cell : cells)
    {
        const typename Reader::Tiles found = reader.Read(cell, inside);
        if (!found)
            continue;
        if (cell.GetRect() == area)
        {
            tiles.insert(tiles.end(), found->begin(), found->end());
            break;
        }
        for (const std::shared_ptr<TILE>& tile : *found)
            if (tile->GetArea().Intersects(area))
                tiles.push_back(tile);
    }
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a->GetId() < b->GetId(); });
    tiles.erase(
        std::unique(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a->GetId() == b->GetId(); }),
        tiles.end());
    return tiles;
}
}  // namespace Map
