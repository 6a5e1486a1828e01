/*
 * Declares the one object through which the SDK's map queries pass. Most members answer with a
 * future and hold no state of their own: they read through the manager's services, or through a
 * shared graph reader for the road graph. The only data kept here are the reference to the manager
 * and the road sign settings, which are made on first use under their own mutex. The static
 * members can be called without an instance at hand, but Services still needs a running map reader
 * to be registered with the locators.
 */
#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContext.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "MapReader/Source/MapReader/MapContent/IconImage.h"
#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"
#include "MapReader/Source/MapReader/MapObjects/ExitTile.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/TimeZone.h"
#include "MapReader/Source/MapReader/MapObjects/TmcRoads.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"
#include "MapReader/Source/MapReaderImpl/GraphElementFilter.h"
#include "Root/Source/String/CString.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace MapReader
{
// A forward declaration is enough, as this header only holds and passes a reference; code that
// calls into the manager needs its full definition.
class MapManagerImpl;

// The facade behind ISDKMapReader. The map manager owns it from its Initialize to its Deinitialize and provides it
// to the service locators; destroying it disconnects the receivers of its signal.
class CSDKMapReader : public ISDKMapReader
{
public:
    // Only stores the reference, without reading or loading anything. The manager has to outlive
    // this object.
    explicit CSDKMapReader(MapManagerImpl& manager) : m_manager(manager) {}

    // The same object as ISDKMapReader::SharedInstance(), with the members the map reader keeps to itself; throws
    // like it.
    static CSDKMapReader* SharedPrivateInstance();
    // What the queries read through and hand to the objects they make: the running map manager's services.
    static MapServicesPtr Services();

    // Returns a mutable manager even from a const reader, because the constness of the reader does
    // not extend to what its reference refers to. Services gets its shared pointer through here.
    MapManagerImpl& Manager() const { return m_manager; }

    // The three height map queries each take a new list of the loaded maps, so their answers can
    // change from call to call as maps come and go.
    HeightmapResult LoadHeightmapCell(int level, int x, int y, IHeightmapCell& cell) override;
    bool IsHeightmapAvailable(int level, int x, int y) override;
    HeightmapDescriptor GetHeightmapDescriptor() override;

    // The first call builds the settings and later calls return the same object. A caller may keep
    // the pointer for as long as it likes, since it shares ownership.
    std::shared_ptr<const CRoadSignSettings> GetRoadSignSettings() override;
    // Returns the same default-constructed table on each call, whatever maps are loaded. The table
    // is static, so the reference does not depend on the life of this reader.
    const SpeedLimitTable& GetSpeedLimitInfo() const override;

    Library::CFuture<RoadTiles> GetRoads(const Library::LONGRECT& rect, const Lod& lod,
                                         TElementType::EType type) override;
    Library::CFuture<TimeZones> GetTimeZones(const Library::LONGRECT& rect, const Lod& lod) override;
    std::pair<Lod, Lod> GetRoadLodRange() override;
    std::pair<Lod, Lod> GetBorderLodRange() override;

    Library::CFuture<IRoadSimple::Ptr> GetSimpleRoad(const CObjectId& roadId) override;
    Library::CFuture<IRoadExtended::Ptr> GetExtendedRoad(const CObjectId& roadId) override;
    Library::CFuture<ExtendedRoadsById> GetExtendedRoads(const std::vector<CObjectId>& roadIds) override;
    Library::CFuture<IRoadExtended::Ptr> GetExtendedRoad(const IRoadSimple::Ptr& road) override;
    Library::CFuture<ExtendedRoadsById> GetExtendedRoads(const std::vector<IRoadSimple::Ptr>& roads) override;

    // Covers the loaded maps and the world map. One map whose file is refused, or one failed read,
    // fails the whole answer, so a caller never gets a partial list without knowing it.
    Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> GetAreas(const Library::LONGRECT& rect,
                                                                            const Lod& lod) override;
    Library::CFuture<ICityCenter::Ptr> GetCityCenter(const CObjectId& id) override;
    // The level is part of the interface but is not used here; the same holds for GetLandMarks.
    Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCityTile>>> Get2DCity(const Library::LONGRECT& rect,
                                                                               const Lod& lod) override;
    Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMarkTile>>> GetLandMarks(const Library::LONGRECT& rect,
                                                                                    const Lod& lod) override;

    // The level comes by value here and in GetBorders, but by const reference in the other tile
    // queries. With override, the signature has to match the one in ISDKMapReader or the build
    // fails.
    Library::CFuture<Root::Enumerator<IBrunnelTile::Ptr>> GetBrunnels(const Library::LONGRECT& rect, Lod lod) override;
    Library::CFuture<Root::Enumerator<IExitTile::Ptr>> GetExits(const Library::LONGRECT& rect, const Lod& lod) override;
    Library::CFuture<Root::Enumerator<IAddressPointTile::Ptr>> GetAddressPoints(const Library::LONGRECT& rect,
                                                                                const Lod& lod) override;
    Library::CFuture<Root::Enumerator<ICityCenterTile::Ptr>> GetCityCenters(const Library::LONGRECT& rect,
                                                                            const Lod& lod) override;
    Library::CFuture<Root::Enumerator<IBorderTile::Ptr>> GetBorders(const Library::LONGRECT& rect, Lod lod) override;

    // Tries the cheapest source first: the list kept for this request, then the cached junction,
    // then a read. When the junction is at hand the list is put together on the calling thread,
    // and an exception thrown there still comes back as a failed future. A junction without a
    // buffer gives an empty list.
    Library::CFuture<std::vector<IGraphElement::Ptr>> GetAdjacentElements(const CAdjacentBufferStart& start) override;
    GraphReaderContext CreateGraphReaderContext() override;
    // The context may be null, and the shared cache is then used. Only a context whose UseCache()
    // is false makes the read bypass the cache.
    Library::CFuture<AdjacentBufferPtr> GetAdjacentElementsOld(const CAdjacentBufferStart& start,
                                                               GraphReaderContext* context) override;
    // Takes a null context as well, but unlike GetAdjacentElementsOld it makes no cache choice
    // here and just hands the context on.
    Library::CFuture<AdjacentBufferPtr> GetAdjacentElementsForMapOld(const CAdjacentBufferStart& start,
                                                                     GraphReaderContext* context) override;
    Library::CFuture<ProhibitedManeuver::Ptr> GetProhibitedManeuver(int offset, const Library::CIso& iso,
                                                                    const CObjectId& road, bool inverse) override;
    // The result is shared and const, so holders must not change it. The junction filters work
    // with this form and look for manoeuvres the graph reader already keeps before they start a
    // read.
    Library::CFuture<std::shared_ptr<const ProhibitedManeuver>>
    GetSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse) override;
    // Compares the road class of the element with the highest class of the level: with a highest
    // class of 3, class 3 passes and class 4 does not. A null element gives false, as does a map
    // without a graph or a level it does not have. The call blocks until the graph header is read.
    bool WorkElementInGraphRoadLevelRange(CGraphElement* element, unsigned char level) override;
    // Blocks on the graph header too. False can mean that the level is not interconnected, but
    // also that the map is not loaded or has no such level: a graph of four levels answers for 0
    // to 3, and 4 gives false.
    bool LevelInterconnected(const Library::CIso& iso, unsigned char level) override;
    // The element works out the answer itself; the reader only supplies the services.
    Library::CFuture<CGraphElement::DirectionChange> GetDirectionAtTime(const CGraphElement& element,
                                                                        uint32_t time) override;
    Library::CFuture<int32_t> GetIDOfConnectionWithMap(const CGraphElement& element, const Library::CIso& iso) override;
    Library::CFuture<bool> ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to) override;
    // Road index of the junction with the request's filters; ready unless its prohibited turns are to be read.
    static Library::CFuture<GraphElmentWithDir> GetGraphElement(const CAdjacentBufferStart& start,
                                                                const AdjacentBufferPtr& buffer, unsigned char index);

    Library::CFuture<NamedRoads> GetNamedRoads(const Library::LONGRECT& rect, const std::vector<CObjectId>& roadTileIds,
                                               const std::vector<CObjectId>& nameIds) override;
    // The offsets are bare numbers without a map of their own, so they have to belong to the one
    // iso given.
    Library::CFuture<NamedRoads> GetNamedRoads(const Library::CIso& iso, const Library::LONGRECT& rect,
                                               const std::set<unsigned int>& tileOffsets,
                                               const std::set<unsigned int>& nameOffsets) override;
    Library::CFuture<std::shared_ptr<const IName>> GetName(const Library::CIso& iso, int nameOffset) override;
    Library::CFuture<std::vector<std::shared_ptr<const IName>>> GetNames(const Library::CIso& iso,
                                                                         const std::vector<int>& nameOffsets) override;

    CObjectId RoadIdFromTmc(const Library::CIso& iso, uint32_t locationId) override;
    Library::CFuture<CTmcRoads> GetRoadsForTmcFast(const CObjectId& tmcRoadId) override;
    Library::CFuture<std::vector<uint32_t>> GetTmcPathIds(const CObjectId& tmcRoadId, uint8_t maxCount) override;
    Library::CFuture<ISpeedCamerasProvider::Cameras> GetSpeedCameras(const Library::LONGRECT& rect) override;
    std::shared_ptr<CSpeedCamera> GetSpeedCamera(const CObjectId& id) override;
    Library::CFuture<PoiTiles> GetPois(const Library::LONGRECT& rect, const Lod& lod) override;
    Library::CFuture<IPoi::Ptr> GetPoi(const CObjectId& id) override;
    // Takes the set by rvalue reference: pass a temporary or move a set in, and do not count on
    // its content afterwards.
    Library::CFuture<PoiIcons> GetIcons(std::set<CObjectId>&& iconIds) override;
    EPoiGroup GetPoiCategoryGroup(EPoiType type) override;
    Library::CFuture<CObjectId> MakePoiId(const Library::CIso& iso, unsigned int offset) override;

    // Whether the map of the handle is loaded and the handle holds records of the type.
    static bool RoadElementExists(const MapRectangleHandle* rect, TElementType::EType type);
    // The road-level rectangles, then the area rectangles of the country maps, meeting rect at the level.
    static Library::CFuture<std::vector<MapRectangleHandle>> GetAllRectangleRecords(const Lod& lod,
                                                                                    const Library::LONGRECT& rect);

private:
    // GetRoads over the rectangles keep picks (all without it), chosen before their headers are read.
    Library::CFuture<RoadTiles> GetRoadsOf(const Library::LONGRECT& rect, const Lod& lod, TElementType::EType type,
                                           std::function<bool(const MapRectangle&)> keep);
    // The named roads of the tiles roadTileIds takes (every tile when it is empty).
    Library::CFuture<NamedRoads> ReadNamedRoads(Library::CFuture<RoadTiles> tiles, const Library::LONGRECT& rect,
                                                std::vector<CObjectId> roadTileIds, std::vector<CObjectId> nameIds);

    // Set once by the constructor and never pointed elsewhere; not owned.
    MapManagerImpl& m_manager;
    // Guards m_pRoadSignSettings and is held while the settings are built, so other callers wait
    // for that load. It is not recursive: a call to GetRoadSignSettings from within the build on
    // the same thread would lock up.
    std::mutex m_roadSignsMutex;
    // Null until the first successful GetRoadSignSettings; read and written only under the mutex.
    std::shared_ptr<const CRoadSignSettings> m_pRoadSignSettings;
};
}  // namespace MapReader
