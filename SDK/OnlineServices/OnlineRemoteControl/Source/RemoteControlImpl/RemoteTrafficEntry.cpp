#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/RemoteTrafficEntry.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include "PAL/System/CLowTime.h"

namespace Online
{
namespace
{
constexpr uint16_t kUserTrafficEventCode = 240;
constexpr uint32_t kDrivesOnTheRight = 2;

MapReader::ERoadOrientation Orientation(const Traffic::CTrafficEntry& entry,
                                        const Search::IReverseSearchResult& selection,
                                        const MapReader::IMapManager& maps)
{
    const std::vector<Library::LONGPOSITION>& polyline = entry.m_vecPolyline;
    const int side = polyline.empty() ? 0
                                      : Library::LONGPOSITION::GetSide(polyline.front(), polyline.back(),
                                                                       selection.GetReferencedPosition());
    const std::shared_ptr<const MapReader::IMap> map = maps.GetMap(entry.m_iso);
    const uint32_t drivingSide = map ? map->GetDrivingSide() : 0;
    return (side == 1) == (drivingSide == kDrivesOnTheRight) ? MapReader::OrientationSet : MapReader::OrientationClear;
}
}  // namespace

std::shared_ptr<Traffic::CTrafficEntry> TrafficEntryBySelection(const Search::IReverseSearchResult& selection,
                                                                const MapReader::IMapManager& maps)
{
    const std::shared_ptr<MapReader::IRoadExtended> road = selection.GetRoadData();
    if (!road)
        return nullptr;
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    entry->m_nId = static_cast<uint32_t>(-1);
    entry->m_nExtent = 1;
    entry->m_nEventCode = kUserTrafficEventCode;
    entry->m_nUpdateTime = CLowTime::TimeGetTickApp();
    entry->SetValid(true);
    entry->m_strLocationText = "User added traffic";
    entry->m_nStartOffset = 0;
    // The time to drive the road at 10 km/h.
    entry->m_dDelay = static_cast<float>(road->GetRoadLength()) * 3.6 / 10.0;
    entry->m_iso = road->GetIso();
    if (const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry())
        entry->m_vecPolyline = *geometry;
    entry->m_rcBoundary = road->GetArea();
    MapReader::ERoadOrientation orientation = Orientation(*entry, selection, maps);
    entry->SetRoadInfo({road}, {orientation});
    return entry;
}
}  // namespace Online
