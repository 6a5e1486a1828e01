#pragma once

#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapReaderFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace MapReader
{
class IMapServices;
enum class EMapDrivingSide : uint32_t;
}  // namespace MapReader

namespace RouteCompute
{
class MapTraits;
class SearchJunctions;

// The synchronous map access of one route computation: each query calls the map reader facade and blocks the
// calling thread until the reader answers. A failed read, and one that has not answered within kMapReadDeadline,
// becomes MapReadError (a std::logic_error) with a text that names the read and ends "maps are not available?"; a
// read that answers nothing returns null. The provider owns the graph-reading context of its adjacency reads, so
// one provider serves one thread at a time, never one the map reader itself needs. Its junction reads go through
// the map reader's shared junction cache: a search finds the junctions that earlier searches, its own walks and the
// map reader's other users read, instead of decoding them again.
//
//   RouteCompute::MapReaderServiceProvider provider(maps);
//   const auto junction = provider.GetAdjacentElements(start);   // waits
class MapReaderServiceProvider
{
public:
    using ExtendedRoadsById = std::unordered_map<MapReader::CObjectId, std::shared_ptr<MapReader::IRoadExtended>>;

    // Reads the maps given, which outlive the provider; throws the graph reader's errors of a context that cannot be
    // set up.
    explicit MapReaderServiceProvider(const RoutingMaps& maps);
    ~MapReaderServiceProvider();
    MapReaderServiceProvider(const MapReaderServiceProvider&) = delete;
    MapReaderServiceProvider& operator=(const MapReaderServiceProvider&) = delete;

    std::shared_ptr<CAdjacentBuffer> GetAdjacentElements(const MapReader::CAdjacentBufferStart& start);
    std::shared_ptr<CAdjacentBuffer> GetAdjacentElementsForMap(const MapReader::CAdjacentBufferStart& start);
    // Shared with the other readers of the same manoeuvres until maps change.
    std::shared_ptr<const MapReader::ProhibitedManeuver>
    GetProhibitedManeuver(int offset, const Library::CIso& iso, const MapReader::CObjectId& road, bool backward);
    std::shared_ptr<MapReader::IRoadExtended> GetExtendedRoad(const MapReader::CObjectId& road);
    std::shared_ptr<MapReader::IRoadExtended> GetExtendedRoad(const std::shared_ptr<MapReader::IRoadSimple>& road);
    std::shared_ptr<MapReader::IRoadSimple> GetSimpleRoad(const MapReader::CObjectId& road);
    ExtendedRoadsById GetExtendedRoads(const std::vector<std::shared_ptr<MapReader::IRoadSimple>>& roads);
    bool ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to);
    // Where a path from the map iso enters the element's map: the level-0 junction offset, in the element's map, of
    // the border junction at the element's from position; -1 when the maps do not meet there.
    int32_t GetIDOfConnectionWithMap(const CGraphElement& element, const Library::CIso& iso);
    // The element's direction change at time (engine seconds); a failed read throws MapReadError
    // "Direction in time returned error!".
    CGraphElement::DirectionChange GetDirectionAtTime(const CGraphElement& element, uint32_t time);
    // The names a level-0 element's road is known by (the ids of its street names and first further name), empty for
    // a road without. Roads of one name share them whatever lanes and signs their side data holds, which the
    // element's name offset (of its side-data record) does not tell apart. Read once per side-data record until
    // maps change.
    const std::vector<MapReader::CObjectId>& RoadNames(const CGraphElement& element);
    // The shape point of a level-0 element's road next to the element's from (or to) position, for the heading of the
    // road there; none where that position is not an end of the road's shape. A failed read throws MapReadError.
    std::optional<Library::LONGPOSITION> ShapePointNextTo(const CGraphElement& element, bool toEnd);

    // These do not wait on a future of their own. The driving side is 0 and the provider answer false for a
    // country without a loaded map. The driving side, the provider and the levels' interconnection are asked once
    // per map until maps change.
    uint32_t GetDrivingSide(const Library::CIso& iso) const;
    bool IsOsmProvider(const Library::CIso& iso) const;
    bool WorkElementInGraphRoadLevelRange(CGraphElement* element, unsigned char level);
    bool LevelInterconnected(const Library::CIso& iso, unsigned char level);
    // Changes whenever maps are loaded or released: a junction read before may belong to a map that has gone.
    uint64_t GetMapsGeneration() const;
    // The loaded maps' services, for the graph elements' speed-profile reads.
    std::shared_ptr<MapReader::IMapServices> GetMapServices() const;
    // What it reads, for the steps of a computation that read the maps without waiting.
    const RoutingMaps& Maps() const { return m_maps; }
    // The junctions its searches read, kept from one search to the next: the legs of a route, a search again on
    // level 0 and the walks of each search meet the same junctions, and a read there costs a lookup in the map
    // reader's shared cache.
    const std::shared_ptr<SearchJunctions>& Junctions();

private:
    MapTraits& Traits() const;

    const RoutingMaps m_maps;
    std::unique_ptr<MapReader::GraphReaderContext> m_pContext;
    const std::unique_ptr<MapTraits> m_pTraits;
    std::shared_ptr<SearchJunctions> m_pJunctions;  // made at the first search
    std::unordered_map<uint64_t, std::vector<MapReader::CObjectId>> m_roadNames;  // by map and side-data record
    uint64_t m_nRoadNamesGeneration = 0;                                          // of the maps they were read from
};
}  // namespace RouteCompute
