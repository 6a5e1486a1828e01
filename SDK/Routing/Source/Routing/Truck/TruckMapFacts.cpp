/*
 * Answers the truck rules' questions about a country from the loaded map data: speed limits from
 * the facade's table, the speed unit from the map itself. Both sources are held by reference, so
 * they must outlive the facts object.
 */
#include "Routing/Source/Routing/Truck/TruckMapFacts.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"

namespace RouteCompute::Truck
{
namespace
{
class CLoadedMapFacts final : public ITruckMapFacts
{
public:
    CLoadedMapFacts(const MapReader::ISDKMapReader& facade, const MapReader::IMapManager& maps)
        : m_speedLimits(facade.GetSpeedLimitInfo()), m_maps(maps)
    {
    }

    const MapReader::CSpeedLimitInfo* GetSpeedLimits(const Library::CIso& iso) const override
    {
        const auto found = m_speedLimits.find(iso);
        // Points into the shared table, so the caller must not delete it; null means the country
        // has no entry.
        return found != m_speedLimits.end() ? &found->second : nullptr;
    }

    bool AreMapSpeedsInMiles(const Library::CIso& iso) const override
    {
        // Asked anew at each call rather than remembered; a country without a map counts as not in
        // miles.
        const std::shared_ptr<const MapReader::IMap> map = m_maps.GetMap(iso);
        return map && map->GetSpeedUnits() == 1;
    }

private:
    // One table for the process, written by nobody after start-up.
    const MapReader::SpeedLimitTable& m_speedLimits;
    const MapReader::IMapManager& m_maps;
};
}  // namespace

std::shared_ptr<const ITruckMapFacts> MakeLoadedMapFacts(const MapReader::ISDKMapReader& facade,
                                                         const MapReader::IMapManager& maps)
{
    return std::make_shared<CLoadedMapFacts>(facade, maps);
}
}  // namespace RouteCompute::Truck
