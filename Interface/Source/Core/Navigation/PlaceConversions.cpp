/*
 * Turns engine POIs into public records and numbers the POIs of successive lists along the route.
 * The on-route functor builds on the quick-info one and adds the distance, leaving uuid at 0.
 * AssignPorUuid then works on finished lists: it carries identifiers over from the previous list
 * and draws the remaining ones from the process-wide counter in GeneratePorUuid.
 */
#include "Core/Navigation/PlaceConversions.h"

#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace Morva
{
namespace
{
// Serializing an invalid id throws.
ObjectId IdOf(const MapReader::CObjectId& id)
{
    return id.IsValid() ? ObjectId(id.Serialize().GetBytes()) : ObjectId();
}
}  // namespace

Places::PoiQuickInfo TypeLinkerTempl<::Navigation::CPoiInfo, Places::PoiQuickInfo>::operator()(
    const ::Navigation::CPoiInfo& poi) const
{
    return Places::PoiQuickInfo(IdOf(poi.m_poiId),
                                TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(poi.m_position),
                                poi.m_strName.GetBuffer(), poi.m_strBrandName.GetBuffer(),
                                TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>()(poi.m_eCategory),
                                Places::PublicGroupOf(poi.m_eGroup));
}

Navigation::PoiOnRouteInfo TypeLinkerTempl<::Navigation::CPoiInfo, Navigation::PoiOnRouteInfo>::operator()(
    const ::Navigation::CPoiInfo& poi) const
{
    Navigation::PoiOnRouteInfo onRoute;
    // Assigning through the base reference fills just the PoiQuickInfo part; distance and uuid
    // keep their defaults until set.
    static_cast<Places::PoiQuickInfo&>(onRoute) = TypeLinkerTempl<::Navigation::CPoiInfo, Places::PoiQuickInfo>()(poi);
    // The clamp comes before the cast, as a large unsigned distance would not fit the signed
    // field: 3000000000 becomes 2147483647.
    onRoute.distance = static_cast<int32_t>(
        std::min<uint32_t>(poi.m_dwDistance, static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));
    return onRoute;
}
}  // namespace Morva

namespace Morva::Navigation
{
namespace
{
bool SamePoi(const PoiOnRouteInfo& a, const PoiOnRouteInfo& b)
{
    return a.objectId == b.objectId && a.position == b.position && a.category == b.category && a.group == b.group;
}
}  // namespace

void AssignPorUuid(const std::vector<PoiOnRouteInfo>& previous, std::vector<PoiOnRouteInfo>& current)
{
    size_t matched = 0;
    if (!current.empty())
    {
        const auto first = std::find_if(previous.begin(), previous.end(),
                                        [&](const PoiOnRouteInfo& poi) { return SamePoi(poi, current.front()); });
        // With previous A1 B2 C3 and current B C D, the walk starts at B: B takes 2, C takes 3 and
        // D is left for a new number. When the first POI is not found, the walk ends at once with
        // matched at 0.
        for (auto before = first; before != previous.end() && matched < current.size() &&
                                  SamePoi(*before, current[matched]);
             ++before, ++matched)
            current[matched].uuid = before->uuid;
    }
    // Entries after the first mismatch get new numbers even if previous holds them further on:
    // from A B C to A C, C is renumbered.
    for (size_t i = matched; i < current.size(); ++i)
        current[i].uuid = GeneratePorUuid();
}

int32_t GeneratePorUuid()
{
    static std::atomic<int32_t> s_lastUuid{0};
    return ++s_lastUuid;
}
}  // namespace Morva::Navigation
