#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"

#include <algorithm>

namespace Online
{
namespace
{
bool IsLoadedOffline(const MapReader::IMapManager& maps, const Library::CIso& code)
{
    if (!maps.IsLoaded(code))
        return false;
    const std::shared_ptr<const MapReader::IMap> map = maps.GetMap(code);
    return map && !map->IsOnline();
}
}  // namespace

EMapPackageState MapPackageState(const ISDKOnlineMapLoader& loader, const MapReader::IMapManager& maps,
                                 const MapPackage& package)
{
    switch (loader.MapPackagesStatus(package))
    {
    case EPackageInstallationStatus::NotInstalled:
        return EMapPackageState::NotInstalled;
    case EPackageInstallationStatus::Installing:
        return EMapPackageState::Installing;
    case EPackageInstallationStatus::Uninstalling:
        return EMapPackageState::Uninstalling;
    case EPackageInstallationStatus::UpdateAvailable:
        // A country's files are those of its regions: one region missing reads as an update of the country.
        return package.mSubPackages.empty() ? EMapPackageState::UpdateAvailable : EMapPackageState::NotInstalled;
    case EPackageInstallationStatus::Installed:
    {
        const std::vector<Library::CIso> codes = MapCodesOf(package);
        const bool bLoaded = !codes.empty() && std::all_of(codes.begin(), codes.end(), [&maps](const Library::CIso& code)
                                                           { return IsLoadedOffline(maps, code); });
        return bLoaded ? EMapPackageState::Loaded : EMapPackageState::Unloaded;
    }
    }
    return EMapPackageState::Unknown;
}

const MapPackage* CountryOfSameState(const ISDKOnlineMapLoader& loader, const MapReader::IMapManager& maps,
                                     const MapPackages& records, const MapPackage& region)
{
    const MapPackage* country = FindMapPackage(records, ParentMapPackageId(records, region.mId));
    if (country == nullptr)
        return nullptr;
    const EMapPackageState state = MapPackageState(loader, maps, region);
    const bool bSame = std::all_of(country->mSubPackages.begin(), country->mSubPackages.end(),
                                   [&](const MapPackage& sibling)
                                   { return MapPackageState(loader, maps, sibling) == state; });
    return bSame ? country : nullptr;
}
}  // namespace Online
