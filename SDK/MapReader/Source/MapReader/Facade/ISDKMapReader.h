#pragma once

// The map reader facade: names and the public types only, so that including it compiles no reader. Code that
// uses a result includes the header of its type (MapObjects/IRoadTile.h, Poi/IPoiTile.h, Library's CFuture.h...).
#include "Library/Source/Async/CFutureFwd.h"
#include "MapReader/Source/MapReader/Facade/SpeedLimitInfo.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Heightmap.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/MapReaderFwd.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace MapReader
{
class IMapReaderSignals
{
public:
    virtual ~IMapReaderSignals() = default;

    // The rectangle in which speed-camera data changed; emitted on the engine thread.
    sigslot::signal<const Library::LONGRECT&> SpeedCamDataChanged;
};

// The one entry through which the other modules read map data. It exists while the map manager is initialised.
//
//   MapReader::ISDKMapReader* reader = MapReader::ISDKMapReader::SharedInstance();
//   reader->SpeedCamDataChanged.connect(&layer, &CSpeedCamLayer::OnSpeedCamDataChanged);
class ISDKMapReader : public IMapReaderSignals
{
public:
    // Throws std::runtime_error "MapReaderServiceLocator: no service" while the map manager is not initialised.
    static ISDKMapReader* SharedInstance();

    // Terrain cells of the loaded maps' height maps, read synchronously on the calling thread. A level counts only
    // for the maps whose terrain file has it; the maps are tried in the map manager's order.
    virtual HeightmapResult LoadHeightmapCell(int level, int x, int y, IHeightmapCell& cell) = 0;
    virtual bool IsHeightmapAvailable(int level, int x, int y) = 0;
    virtual HeightmapDescriptor GetHeightmapDescriptor() = 0;

    // The shield rules of "roadsigns.xml", read on the first call from any thread and kept until the map manager's
    // Deinitialize.
    virtual std::shared_ptr<const CRoadSignSettings> GetRoadSignSettings() = 0;
    // The legal speed limits by country: one table for the process, which the engine leaves empty; callers apply
    // their own rules where it has no record.
    virtual const SpeedLimitTable& GetSpeedLimitInfo() const = 0;

    using RoadTiles = Root::Enumerator<std::shared_ptr<IRoadTile>>;
    using TimeZones = Root::Enumerator<std::shared_ptr<ITimeZone>>;
    using ExtendedRoadsById = std::unordered_map<CObjectId, std::shared_ptr<IRoadExtended>>;
    // The road tiles of every element type from 0 up to type that the road-level rectangles of the loaded maps
    // meeting rect hold at the level: per rectangle in reader order, one tile per type present, types ascending.
    virtual Library::CFuture<RoadTiles> GetRoads(const Library::LONGRECT& rect, const Lod& lod,
                                                 TElementType::EType type) = 0;
    // Each distinct time zone (code, daylight saving, offset) of the road-level and area rectangles meeting rect,
    // in the order of its first rectangle.
    virtual Library::CFuture<TimeZones> GetTimeZones(const Library::LONGRECT& rect, const Lod& lod) = 0;
    // (Lod 0, Lod 3) both.
    virtual std::pair<Lod, Lod> GetRoadLodRange() = 0;
    virtual std::pair<Lod, Lod> GetBorderLodRange() = 0;
    // Level-0 roads by id; a null road for an id that is no level-0 road id.
    virtual Library::CFuture<std::shared_ptr<IRoadSimple>> GetSimpleRoad(const CObjectId& roadId) = 0;
    virtual Library::CFuture<std::shared_ptr<IRoadExtended>> GetExtendedRoad(const CObjectId& roadId) = 0;
    // One side-data read per map; one failed read fails the whole result.
    virtual Library::CFuture<ExtendedRoadsById> GetExtendedRoads(const std::vector<CObjectId>& roadIds) = 0;
    // Roads the road readers made; null and foreign roads fail with std::invalid_argument.
    virtual Library::CFuture<std::shared_ptr<IRoadExtended>>
    GetExtendedRoad(const std::shared_ptr<IRoadSimple>& road) = 0;
    virtual Library::CFuture<ExtendedRoadsById>
    GetExtendedRoads(const std::vector<std::shared_ptr<IRoadSimple>>& roads) = 0;

    // The land-use area tiles of the loaded maps and the world map whose leaves meet rect at lod; no geometry is
    // read until a tile is asked for its rectangles.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> GetAreas(const Library::LONGRECT& rect,
                                                                                    const Lod& lod) = 0;
    // The 2D-city tiles of the loaded country maps whose leaves meet rect, at every level of detail alike.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCityTile>>> Get2DCity(const Library::LONGRECT& rect,
                                                                                       const Lod& lod) = 0;
    // The landmark tiles of the loaded country maps whose leaves meet rect, at every level of detail alike.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMarkTile>>>
    GetLandMarks(const Library::LONGRECT& rect, const Lod& lod) = 0;

    // Tiles of the objects beside the roads, one per rectangle that holds the kind, in rectangle order; only the
    // tiles' positions are read here, their objects when a tile is asked. Bridges, tunnels, exits and address
    // points exist at Lod 0 alone: any other Lod answers empty at once. One failed rectangle read fails the query.
    // From the road-level, then the area rectangles of the loaded maps.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IBrunnelTile>>> GetBrunnels(const Library::LONGRECT& rect,
                                                                                          Lod lod) = 0;
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IExitTile>>> GetExits(const Library::LONGRECT& rect,
                                                                                    const Lod& lod) = 0;
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IAddressPointTile>>>
    GetAddressPoints(const Library::LONGRECT& rect, const Lod& lod) = 0;
    // At every Lod; a slot that ends where it starts holds none. A rectangle of a map unloaded meanwhile is left out.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<ICityCenterTile>>>
    GetCityCenters(const Library::LONGRECT& rect, const Lod& lod) = 0;
    // The city centre of a city-centre id, read on the reader pool; null for an id of another kind, a map that is
    // not loaded or an offset past the end of the file. Fails with MapReader::no_map without the map's file of
    // the id's level and with the errors of a failed read. An unset id throws std::logic_error at once.
    virtual Library::CFuture<std::shared_ptr<ICityCenter>> GetCityCenter(const CObjectId& id) = 0;
    // From the world map's area rectangles alone; empty without the world map.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IBorderTile>>> GetBorders(const Library::LONGRECT& rect,
                                                                                        Lod lod) = 0;

    // The roads that meet at the junction of start, in the junction's order, without those the request filters
    // out: by its direction mode, its excluded roads and the turns prohibited from the road it arrives on. A
    // junction that cannot be read is an empty list; a failed read fails the list.
    virtual Library::CFuture<std::vector<std::shared_ptr<IGraphElement>>>
    GetAdjacentElements(const CAdjacentBufferStart& start) = 0;
    // A context without pools; its owner sets it up once before handing it to the junction queries.
    virtual GraphReaderContext CreateGraphReaderContext() = 0;
    // The junction as read, unfiltered: through the shared cache unless the context keeps out of it, or from its
    // map alone.
    virtual Library::CFuture<AdjacentBufferPtr> GetAdjacentElementsOld(const CAdjacentBufferStart& start,
                                                                       GraphReaderContext* context) = 0;
    virtual Library::CFuture<AdjacentBufferPtr> GetAdjacentElementsForMapOld(const CAdjacentBufferStart& start,
                                                                             GraphReaderContext* context) = 0;
    virtual Library::CFuture<std::shared_ptr<ProhibitedManeuver>>
    GetProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse) = 0;
    // The same reading, shared with the later requests for it until maps change, for reading only: a search asks
    // for the manoeuvres of the same junctions again and again.
    virtual Library::CFuture<std::shared_ptr<const ProhibitedManeuver>>
    GetSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse) = 0;
    // Whether the element's road class lies within the graph level's; false for a map without a usable graph or a
    // level past its level table. Waits for the map's graph header.
    virtual bool WorkElementInGraphRoadLevelRange(CGraphElement* element, unsigned char level) = 0;
    // Whether the graph level links up with the levels below it; false as above.
    virtual bool LevelInterconnected(const Library::CIso& iso, unsigned char level) = 0;
    // Whether the element's direction of traffic at time (engine seconds) differs from its usual one: ready at once
    // for time 0 or an element without time-dependent directions; a failed road read fails it.
    virtual Library::CFuture<CGraphElement::DirectionChange> GetDirectionAtTime(const CGraphElement& element,
                                                                                uint32_t time) = 0;
    // The junction offset, in the element's own map, of the border junction at its from position that the map iso
    // lists on level 0: where a path coming from iso enters the element's map. -1 when there is none.
    virtual Library::CFuture<int32_t> GetIDOfConnectionWithMap(const CGraphElement& element,
                                                               const Library::CIso& iso) = 0;
    // Whether the loaded offline maps join the two maps at their borders.
    virtual Library::CFuture<bool> ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to) = 0;

    using NamedRoads = std::vector<std::shared_ptr<IRoadExtended>>;
    // The level-0 roads of the road tiles given by id (element types 0 to 4) whose first or last point lies in rect
    // (edges included) and that carry one of the name ids as a street name; in tile order, then road order. An
    // inverted rect gives an empty list at once; a failed read fails the result.
    virtual Library::CFuture<NamedRoads> GetNamedRoads(const Library::LONGRECT& rect,
                                                       const std::vector<CObjectId>& roadTileIds,
                                                       const std::vector<CObjectId>& nameIds) = 0;
    // The same with the tiles and names of a map by their offsets: the tiles of every road element type at each
    // tile offset, the names in the map's name file.
    virtual Library::CFuture<NamedRoads> GetNamedRoads(const Library::CIso& iso, const Library::LONGRECT& rect,
                                                       const std::set<unsigned int>& tileOffsets,
                                                       const std::set<unsigned int>& nameOffsets) = 0;
    // The name record at the offset of the map's name file, read through its multilingual table (UTF-16 records
    // included), with the record's language; the empty name for the offset -1. Fails with no_map for a map that is
    // not loaded, no_file_handle for one without name file and CFile::read_error for a record that cannot be read.
    virtual Library::CFuture<std::shared_ptr<const IName>> GetName(const Library::CIso& iso, int nameOffset) = 0;
    // The name records at the offsets, in their order, read as GetName reads one but in one batch, each with the
    // map's code as its language; empty for no offsets. Fails as GetName does, the whole list for one record that
    // cannot be read (the offset -1 among others).
    virtual Library::CFuture<std::vector<std::shared_ptr<const IName>>>
    GetNames(const Library::CIso& iso, const std::vector<int>& nameOffsets) = 0;

    // TMC locations of the maps' traffic files. A location id (packed as CTrafficElement::EncodeId does) travels
    // as a road id of its map that names no real road: RoadIdFromTmc makes it, the two queries take it back.
    virtual CObjectId RoadIdFromTmc(const Library::CIso& iso, uint32_t locationId) = 0;
    // The location's level-0 roads that can be read, in the traffic file's order, each with its orientation, with
    // the location's points and rectangle; read once the map's graph header is. Empty at once for an id that is
    // no road id or names a map that is not loaded; empty for a map without traffic file and for a location the
    // file does not hold or holds without detail block. A failed read of the location or of one of its roads
    // fails the result.
    virtual Library::CFuture<CTmcRoads> GetRoadsForTmcFast(const CObjectId& tmcRoadId) = 0;
    // The location's id, then the ids along its chain in the traffic file, at most max(1, maxCount); empty as
    // above.
    virtual Library::CFuture<std::vector<uint32_t>> GetTmcPathIds(const CObjectId& tmcRoadId, uint8_t maxCount) = 0;

    // The speed cameras of the offline database and of every registered camera source inside rect, borders
    // included; fails when a source cannot be read.
    virtual Library::CFuture<std::vector<CSpeedCamera>> GetSpeedCameras(const Library::LONGRECT& rect) = 0;
    // The first source's camera of a speed-camera id, else null; answers at once.
    virtual std::shared_ptr<CSpeedCamera> GetSpeedCamera(const CObjectId& id) = 0;

    using PoiTiles = Root::Enumerator<std::shared_ptr<IPoiTile>>;
    using PoiIcons = std::map<CObjectId, std::shared_ptr<IconImage>>;
    // The POI tiles of every registered POI provider, in ascending provider id; one failed provider fails all.
    virtual Library::CFuture<PoiTiles> GetPois(const Library::LONGRECT& rect, const Lod& lod) = 0;
    // The POI of an id from the provider that made it; a null POI for an id no registered provider owns, an
    // empty or unset id included.
    virtual Library::CFuture<std::shared_ptr<IPoi>> GetPoi(const CObjectId& id) = 0;
    // The images of the icon ids, one request per provider; ids no provider answers are absent, and of two answers
    // for one id the provider of the lower id wins. One failed provider fails all.
    virtual Library::CFuture<PoiIcons> GetIcons(std::set<CObjectId>&& iconIds) = 0;
    // From the category-to-group table of the map reader settings; Unknown for a category without a group.
    virtual EPoiGroup GetPoiCategoryGroup(EPoiType type) = 0;
    // The id of the POI record at offset of the map's POI tree file (PoiReader::MakePoiId); fails as the reader of
    // the file's format does.
    virtual Library::CFuture<CObjectId> MakePoiId(const Library::CIso& iso, unsigned int offset) = 0;
};
}  // namespace MapReader
