#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/RoadTileGeometry.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Map
{
// One call's splitting of the roads of a map tile into the ribbons of its render tiles, in three stages: the order
// in which roads are cut and the neighbour each road end joins into; the pieces of each road in each tile (densified
// at the grid at level 0); and each tile's ribbons by road type.
class CRoadDataSplitter
{
public:
    explicit CRoadDataSplitter(const std::vector<CTile>& tiles);

    std::vector<RoadGeometryTile> Process(MapReader::RoadEnumerator& roads);

private:
    // One road piece in one tile.
    struct TRoadPart
    {
        std::vector<Library::LONGPOSITION> points;
        CRoadType::EType type = CRoadType::RtOther;
        uint32_t direction = 0;
        uint32_t caps = 0;
        Library::LONGPOSITION previous;
        Library::LONGPOSITION next;
    };
    struct TileList
    {
        CTile tile;
        std::vector<TRoadPart> parts;
    };
    struct JoinPoints
    {
        Library::LONGPOSITION previous;
        Library::LONGPOSITION next;
    };
    struct RoadEntry
    {
        const MapReader::IRoadExtended* road = nullptr;
        std::shared_ptr<const MapReader::RoadGeometry> points;
    };

    void Preprocess(MapReader::RoadEnumerator& roads);
    void Cut(size_t road);
    void AddPart(TileList& list, TRoadPart part);
    RoadGeometryTile Build(const TileList& list) const;

    std::vector<JoinPoints> m_joins;
    std::vector<size_t> m_order;
    std::vector<RoadEntry> m_roads;
    std::vector<TileList> m_tiles;
    std::vector<Library::LONGPOSITION> m_clip;
    std::vector<Library::LONGPOSITION> m_densified;
};
}  // namespace Map
