#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"
#include "Map/Source/Map/Groups/World/Roads/RoadTileGeometry.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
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
        // How far along its road the piece begins, in the units of floating V.
        float along = 0.0f;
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

    using RoadList = std::vector<size_t>;
    // The roads (by index) that start or end at each position.
    using Ends = std::unordered_map<Library::LONGPOSITION, RoadList>;

    void Preprocess(MapReader::RoadEnumerator& roads);
    // A road of fewer than two points has no ribbon: it is neither listed nor cut.
    bool Usable(size_t road) const;
    // The road's second point when it starts at the position, else its second-to-last.
    Library::LONGPOSITION Neighbour(size_t road, const Library::LONGPOSITION& at) const;
    // The two roads ending at the position that continue most nearly straight on (within 120 degrees), the most
    // important class first, join into each other.
    void JoinAt(const Library::LONGPOSITION& at, const RoadList& listed);
    std::optional<std::pair<size_t, size_t>> StraightestPair(const Library::LONGPOSITION& at,
                                                             const RoadList& byClass) const;
    // Appends the roads that are neither ramps nor roundabouts to the order, in connected groups of one class.
    void GroupByClass(const Ends& ends, const std::vector<bool>& special);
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
