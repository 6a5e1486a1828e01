/*
 * Forwards the queries of a computation to the map reader and waits in AwaitMapRead for those
 * answered later, handing it the text that names the read. Three stores spare repeated work: the
 * traits of each map, the road names of each side-data record and the junctions of the searches.
 * Traits and names are checked against the maps generation on use and emptied when it has changed,
 * so that answers from released maps are not given again. The two adjacency reads share the
 * context that the constructor sets up.
 */
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "Routing/Source/Routing/Common/MapAccess/AwaitMapRead.h"
#include "Routing/Source/Routing/Common/MapAccess/Internal/MapTraits.h"
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphReader.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContext.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <stdexcept>

namespace RouteCompute
{
namespace
{
// The block size of the context's two memory pools, which serve the reads that keep out of the shared cache.
constexpr double kContextBlockBytes = 8e6;
}  // namespace

// The context is created through the member m_maps, which therefore has to stay declared before
// m_pContext: members are initialised in the order of their declaration, not of this list.
MapReaderServiceProvider::MapReaderServiceProvider(const RoutingMaps& maps)
    : m_maps(maps),
      m_pContext(std::make_unique<MapReader::GraphReaderContext>(m_maps.facade.CreateGraphReaderContext())),
      m_pTraits(std::make_unique<MapTraits>())
{
    m_pContext->PimplSetupCaller(units::data::byte_t(kContextBlockBytes));
    m_pContext->Pimpl()->SetUseCache(true);
}

// Defined here because the header only forward-declares MapTraits, and a unique_ptr can destroy
// its object only where the type is complete.
MapReaderServiceProvider::~MapReaderServiceProvider() = default;

std::shared_ptr<CAdjacentBuffer> MapReaderServiceProvider::GetAdjacentElements(
    const MapReader::CAdjacentBufferStart& start)
{
    // The context is lent as a raw pointer and stays owned by the provider. This read and the one
    // for a single map are the ones that use it, which is what ties a provider to one thread at a
    // time.
    return AwaitMapRead(m_maps.facade.GetAdjacentElementsOld(start, m_pContext.get()),
                        "Reading of adjacent elements failed, maps are not available?");
}

std::shared_ptr<CAdjacentBuffer> MapReaderServiceProvider::GetAdjacentElementsForMap(
    const MapReader::CAdjacentBufferStart& start)
{
    return AwaitMapRead(m_maps.facade.GetAdjacentElementsForMapOld(start, m_pContext.get()),
                        "Reading of adjacent elements for map failed, maps are not available?");
}

std::shared_ptr<const MapReader::ProhibitedManeuver> MapReaderServiceProvider::GetProhibitedManeuver(
    int offset, const Library::CIso& iso, const MapReader::CObjectId& road, bool backward)
{
    return AwaitMapRead(m_maps.facade.GetSharedProhibitedManeuver(offset, iso, road, backward),
                        "Reading of prohibited maneuver failed, maps are not available?");
}

std::shared_ptr<MapReader::IRoadExtended> MapReaderServiceProvider::GetExtendedRoad(const MapReader::CObjectId& road)
{
    return AwaitMapRead(m_maps.facade.GetExtendedRoad(road),
                        "Reading of extended road failed, maps are not available?");
}

std::shared_ptr<MapReader::IRoadExtended> MapReaderServiceProvider::GetExtendedRoad(
    const std::shared_ptr<MapReader::IRoadSimple>& road)
{
    return AwaitMapRead(m_maps.facade.GetExtendedRoad(road),
                        "Reading of extended road from simple road failed, maps are not available?");
}

std::shared_ptr<MapReader::IRoadSimple> MapReaderServiceProvider::GetSimpleRoad(const MapReader::CObjectId& road)
{
    return AwaitMapRead(m_maps.facade.GetSimpleRoad(road), "Reading of simple road failed, maps are not available?");
}

MapReaderServiceProvider::ExtendedRoadsById MapReaderServiceProvider::GetExtendedRoads(
    const std::vector<std::shared_ptr<MapReader::IRoadSimple>>& roads)
{
    return AwaitMapRead(m_maps.facade.GetExtendedRoads(roads),
                        "Conversion of simple roads to extended roads failed, maps are not available?");
}

bool MapReaderServiceProvider::ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to)
{
    return AwaitMapRead(m_maps.facade.ExistOfflineMapConnection(from, to),
                        "Searching for offline map connection failed, maps are not available?");
}

int32_t MapReaderServiceProvider::GetIDOfConnectionWithMap(const CGraphElement& element, const Library::CIso& iso)
{
    return AwaitMapRead(m_maps.facade.GetIDOfConnectionWithMap(element, iso),
                        "Reading of map connection failed, maps are not available?");
}

CGraphElement::DirectionChange MapReaderServiceProvider::GetDirectionAtTime(const CGraphElement& element,
                                                                          uint32_t time)
{
    return AwaitMapRead(m_maps.facade.GetDirectionAtTime(element, time), "Direction in time returned error!");
}

uint32_t MapReaderServiceProvider::GetDrivingSide(const Library::CIso& iso) const
{
    // The lambda runs only when this map has no answer yet. The 0 of a country without a map is
    // remembered like any other answer, and is asked again once loading the map has changed the
    // generation.
    return Traits().DrivingSide(iso,
                                [this, &iso]
                                {
                                    const std::shared_ptr<const MapReader::IMap> map = m_maps.manager.GetMap(iso);
                                    return map ? map->GetDrivingSide() : 0;
                                });
}

bool MapReaderServiceProvider::IsOsmProvider(const Library::CIso& iso) const
{
    return Traits().Osm(iso,
                        [this, &iso]
                        {
                            const std::shared_ptr<const MapReader::IMap> map = m_maps.manager.GetMap(iso);
                            return map && map->IsOsmProvider();
                        });
}

bool MapReaderServiceProvider::WorkElementInGraphRoadLevelRange(CGraphElement* element, unsigned char level)
{
    // Neither waits nor remembers: the element is passed by pointer and the call goes to the
    // facade each time.
    return m_maps.facade.WorkElementInGraphRoadLevelRange(element, level);
}

bool MapReaderServiceProvider::LevelInterconnected(const Library::CIso& iso, unsigned char level)
{
    // Capturing by reference is enough, as the lambda is called, if at all, before Interconnected
    // returns.
    return Traits().Interconnected(iso, level, [&] { return m_maps.facade.LevelInterconnected(iso, level); });
}

// The returned reference survives later insertions, because an unordered_map does not move its
// elements, but not the clearing after a change of maps. A caller that keeps the names across such
// a change must copy them.
const std::vector<MapReader::CObjectId>& MapReaderServiceProvider::RoadNames(const CGraphElement& element)
{
    if (m_nRoadNamesGeneration != GetMapsGeneration())
    {
        m_roadNames.clear();
        m_nRoadNamesGeneration = GetMapsGeneration();
    }
    // The map fills the upper 32 bits and the name offset the lower ones, so equal offsets in two
    // maps stay apart: map 5 with offset 7 gives 5 * 4294967296 + 7 = 21474836487. Widening comes
    // before the shift, which would otherwise lose the map's bits.
    const uint64_t key = uint64_t{element.GetIso().GetPacked()} << 32 | element.m_nNameOffset;
    const auto [known, unread] = m_roadNames.try_emplace(key);
    if (unread)
    {
        // A road that comes back null leaves the list empty, and that empty list then serves for
        // the record until the maps change.
        if (const std::shared_ptr<MapReader::IRoadExtended> road = GetExtendedRoad(element.GetRoadId()))
            known->second = road->GetStreetNames();
    }
    return known->second;
}

std::optional<Library::LONGPOSITION> MapReaderServiceProvider::ShapePointNextTo(const CGraphElement& element,
                                                                                bool toEnd)
{
    const Library::LONGPOSITION end = toEnd ? element.GetToPosition() : element.GetFromPosition();
    const std::shared_ptr<MapReader::IRoadSimple> road = GetSimpleRoad(element.GetRoadId());
    const std::shared_ptr<const MapReader::RoadGeometry> shape = road ? road->GetGeometry() : nullptr;
    // Both neighbours below need two points; with fewer, size() - 2 would wrap round to a huge
    // index.
    if (!shape || shape->size() < 2)
        return std::nullopt;
    // The neighbour lies inwards from whichever end matches: in a shape of five points, index 1
    // from the front and index 3 from the back. The match goes by position and not by toEnd, since
    // an element may run against the order of its road's points.
    if (shape->front() == end)
        return (*shape)[1];
    if (shape->back() == end)
        return (*shape)[shape->size() - 2];
    return std::nullopt;
}

uint64_t MapReaderServiceProvider::GetMapsGeneration() const
{
    return m_maps.graph.GetMapsGeneration();
}

const std::shared_ptr<SearchJunctions>& MapReaderServiceProvider::Junctions()
{
    // Built on first use, so a provider that never searches makes none; later calls hand out the
    // same object, which is how one search finds the junctions of another.
    if (!m_pJunctions)
        m_pJunctions = std::make_shared<SearchJunctions>(*this);
    return m_pJunctions;
}

MapTraits& MapReaderServiceProvider::Traits() const
{
    // Every trait query passes through here, so the generation is compared before any remembered
    // answer is used.
    m_pTraits->Refresh(GetMapsGeneration());
    return *m_pTraits;
}

std::shared_ptr<MapReader::IMapServices> MapReaderServiceProvider::GetMapServices() const
{
    return m_maps.services;
}
}  // namespace RouteCompute
