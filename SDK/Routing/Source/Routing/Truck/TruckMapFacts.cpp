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
    CLoadedMapFacts() : m_speedLimits(MapReader::ISDKMapReader::SharedInstance()->GetSpeedLimitInfo()) {}

    const MapReader::CSpeedLimitInfo* GetSpeedLimits(const Library::CIso& iso) const override
    {
        const auto found = m_speedLimits.find(iso);
        return found != m_speedLimits.end() ? &found->second : nullptr;
    }

    bool AreMapSpeedsInMiles(const Library::CIso& iso) const override
    {
        const std::shared_ptr<MapReader::IMapManager> manager = MapReader::IMapManager::SharedInstance();
        const std::shared_ptr<const MapReader::IMap> map = manager ? manager->GetMap(iso) : nullptr;
        return map && map->GetSpeedUnits() == 1;
    }

private:
    // One table for the process, written by nobody after start-up.
    const MapReader::SpeedLimitTable& m_speedLimits;
};
}  // namespace

std::shared_ptr<const ITruckMapFacts> MakeLoadedMapFacts()
{
    return std::make_shared<CLoadedMapFacts>();
}
}  // namespace RouteCompute::Truck
