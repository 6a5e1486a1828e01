/*
 * Builds one small map, loads it through the real map manager and makes routes over it by hand,
 * without computing them. The constructor does the costly work once: it writes the map, loads it,
 * then starts the thread pool, the search module and the road locator. Maps and Route only work on
 * that finished state, and each call of Route returns a new route, so a caller may change its own.
 */
#include "Fuzz/Support/Routes/PictureRoute.h"

#include "Fuzz/Support/FuzzRoots.h"

#include "Context/Source/ContextRouting/CSearchRoadLocator.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/BuiltMaps/PictureMap.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// The letters are the junctions, and a road is named by its two ends. Route asks for "AB" and
// "BC", so both must remain in the picture.
const char* const kPicture = "A-------B-------C";
}  // namespace

// Everything the routes depend on, kept together. It lives as long as the CPictureRoute that is
// never destroyed, so the references handed out from it hold until the process ends.
struct CPictureRoute::SMap
{
    MorvaTest::BuiltMaps::MapPicture picture;
    MorvaTest::BuiltMaps::PictureMap map;
    std::shared_ptr<MapReader::MapManagerImpl> manager;
    std::unique_ptr<Search::CSDKSearch> search;
    // The routes made read the map through it; made once the map manager runs.
    mutable std::optional<RouteCompute::MapReaderServiceProvider> provider;
    Routing::CRoutingSettings settings{false};

    Library::LONGPOSITION Junction(char letter) const
    {
        // The picture is read again on each call, so this needs only the picture and not the
        // loaded map.
        const MapBuilder::GeoPoint position =
            MorvaTest::BuiltMaps::JunctionPosition(MorvaTest::BuiltMaps::ReadPicture(picture), letter);
        return {position.x, position.y};
    }
    std::shared_ptr<MapReader::IRoadExtended> Road(const std::string& letters) const
    {
        // The builder's road id and the country code together make the key under which the
        // manager's facade finds the road. This works only once the map "deu" is loaded.
        CGraphElement element;
        element.m_nRoadOffset = map.RoadId(letters);
        element.SetIso(Library::CIso("deu"));
        return manager->Facade().GetExtendedRoad(element.GetRoadId()).GetValue();
    }
    Routing::CComputeRequest RequestAt(char junction, const std::string& road) const
    {
        // Both positions are the junction itself, so the request sits exactly at an end of its
        // road.
        return Routing::CComputeRequest(Road(road), Junction(junction), Junction(junction), 0, Routing::Exact,
                                        Routing::CarBasic, Library::Heading::Invalid, Root::CString(), 0.0,
                                        Library::LONGRECT::Invalid);
    }
};

const CPictureRoute& CPictureRoute::Get()
{
    // Never destroyed: the engine's threads are stopped at the exit, before the objects they use go.
    static const CPictureRoute* const route = new CPictureRoute;
    return *route;
}

CPictureRoute::CPictureRoute() : m_pMap(std::make_unique<SMap>())
{
    SMap& map = *m_pMap;
    map.picture.picture = kPicture;
    map.map = MorvaTest::BuiltMaps::BuildPictureMap(map.picture);
    map.settings.m_eVehicle = Routing::CarBasic;
    const CFuzzRoots& roots = CFuzzRoots::Get();
    // The files have to be in place before the load below. "maps" is a real path here, but
    // relative to the writable root when given to LoadOfflineMaps.
    MapWriter::WriteMapFolder(roots.Writable("maps"), map.map.build.folder);
    map.manager = MapReader::MapManagerImpl::Create();
    map.manager->Initialize();
    // Without the map every later road lookup would be pointless, so a failed load ends the
    // process.
    if (!map.manager->LoadOfflineMaps(Root::CFilePath("maps"), {Library::CIso("deu")}))
        std::abort();
    // Maps already works inside the constructor because m_pMap is set in the initialiser list and
    // the manager is loaded by now.
    map.provider.emplace(Maps());
    // The order counts: the pool manager is initialised before its common pool is handed to the
    // search module, and the search module before its reverse geocoder is taken.
    Library::CThreadPoolManager::Initialize();
    map.search = std::make_unique<Search::CSDKSearch>(*map.manager, map.manager->Facade(),
                                                      Library::CThreadPoolManager::CommonThreadPool());
    map.search->Initialize();
    Routing::RoadLocatorService::Provide(
        std::make_shared<Context::CSearchRoadLocator>(*map.search->GetReverseGeocoder()));
}

RouteCompute::RoutingMaps CPictureRoute::Maps() const
{
    const std::shared_ptr<MapReader::MapManagerImpl>& manager = m_pMap->manager;
    return RouteCompute::RoutingMaps{manager->Facade(), *manager, MapReader::SharedGraphReader(), manager};
}

std::shared_ptr<Routing::IRoute> CPictureRoute::Route() const
{
    const SMap& map = *m_pMap;
    // Three requests, at A, B and C, bound the two parts A to B and B to C. The one at C names
    // road BC, since no road begins there.
    auto route = std::make_shared<RouteCompute::CRoute>(
        *map.provider, Routing::Offline,
        std::vector{map.RequestAt('A', "AB"), map.RequestAt('B', "BC"), map.RequestAt('C', "BC")}, map.settings, false);
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        const auto& part = route->At(i);
        // The letters serve twice: "BC" selects the road, and its characters give the start B and
        // the end C of the geometry.
        const std::string road = i == 0 ? "AB" : "BC";
        auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(
            RouteCompute::GraphElementOfRoad(*map.Road(road)));
        element->SetGeometry({map.Junction(road[0]), map.Junction(road[1])});
        part->AppendElement(std::move(element));
        auto end = std::make_unique<Routing::CJunctionEntry>();
        end->type = Routing::CJunctionBaseData::JTEnd;
        end->position = map.Junction(road[1]);
        part->AppendJunction(std::move(end));
        // The first part is 80 long and the second 81, so that the two can be told apart.
        part->SetLength(80.0 + static_cast<double>(i));
        part->SetDuration(8.0);
        part->Validate();
    }
    // One part passed and one still ahead gives the route both states.
    route->At(0)->SetPassed();
    Routing::RouteExtendedInfo settled;
    // The record's ends match the second part, B to C; At(1) relies on the route having two parts.
    settled.fromPosition = {map.Junction('B').lX, map.Junction('B').lY, 0};
    settled.toPosition = {map.Junction('C').lX, map.Junction('C').lY, 0};
    settled.endRoadID = 7;
    route->At(1)->CreateForwardDebugInfo()->AddOrModifyExtendedInfo(settled);
    return route;
}
}  // namespace MorvaFuzz
