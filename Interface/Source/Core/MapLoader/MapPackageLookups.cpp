/*
 * Finds packages by catalogue id or engine code and lists the installed ones. The lookups read the
 * cached catalogue and make a new package from the record found. When there is none they log it
 * and give a placeholder, so callers can use the result without a null check. The installed list
 * starts from the offline maps on the device and gathers regions under their country.
 */
#include "Core/MapLoader/MapLoaderImpl.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "Root/Source/Log/Log.h"

#include <unordered_map>

namespace Morva::MapLoader
{
namespace
{
const Library::CIso kWorldMap("wcl");

// The map manager knows a region's country once the region is loaded; the installed packages know it before.
Library::CIso CountryOf(const MapReader::IMapManager& maps, const ::Online::MapPackages& records,
                        const Library::CIso& code)
{
    // Getting the same code back means that the manager names no other country, so the installed
    // packages are asked next. If they do not know the code as a region either, it is returned
    // unchanged, which the caller reads as "not a region".
    const Library::CIso country = maps.GetRegionCountryIso(code);
    if (country != code)
        return country;
    const ::Online::MapPackage* record = ::Online::FindMapPackageOfCode(records, code);
    return record && record->mRegionIso == code ? record->mIso : code;
}
}  // namespace

// The placeholder takes just its title from the id, so it can be shown, but its packageId is not
// set to the id asked for.
MapPackageImplPtr MapLoaderImp::PackageForId(const Root::CString& id) const
{
    if (const ::Online::MapPackage* record = ::Online::FindMapPackage(Loader().CachedMapPackagesData(), id))
        return Package(*record);
    MORVA_LOG(Error) << "Could not find map package data for map id '" << id << "'";
    MapPackageImplPtr placeholder = Package(::Online::MapPackage());
    placeholder->title = id.GetBuffer();
    return placeholder;
}

MapPackageImplPtr MapLoaderImp::PackageForIso(const Library::CIso& code) const
{
    const ::Online::MapPackages& records = Loader().CachedMapPackagesData();
    if (const ::Online::MapPackage* record = ::Online::FindMapPackageOfCode(records, code))
        return PackageForId(record->mId);
    MORVA_LOG(Debug) << "Could not find map package data for iso '" << code.GetText() << "'";
    ::Online::MapPackage record;
    // The code is put into the record before the package is made, so the country code of the
    // placeholder is derived from it.
    record.mIso = code;
    MapPackageImplPtr placeholder = Package(record);
    placeholder->title = code.GetText();
    return placeholder;
}

Root::CString MapLoaderImp::ParentPackageId(const std::shared_ptr<MapPackage>& package) const
{
    return ::Online::ParentMapPackageId(Loader().CachedMapPackagesData(), Root::CString(package->packageId.c_str()));
}

// Appends to the list without clearing it; the result says whether the list holds anything
// afterwards. Installed codes "deu01", "deu02" and "wcl" give one package, the country with two
// subregions, since the world map is left out.
bool MapLoaderImp::GetInstalledMapPackages(MapPackages& packages)
{
    OnEngineWaited(
        [this, &packages]
        {
            // A country in regions once, at its first region, with the regions found as its subregions.
            std::unordered_map<Library::CIso, MapPackageImplPtr> countries;
            for (const Library::CIso& code : Maps().GetAvailableOfflineMaps(Root::CFilePath()))
            {
                if (code == kWorldMap)
                    continue;
                const Library::CIso country = CountryOf(Maps(), Loader().CachedMapPackagesData(), code);
                if (country == code)
                {
                    packages.push_back(PackageForIso(code));
                    continue;
                }
                // The map is keyed by country, so regions need not follow one another in the
                // engine's list.
                auto [found, added] = countries.try_emplace(country);
                if (added)
                {
                    found->second = PackageForIso(country);
                    // The country comes with all regions of the catalogue; they are removed so
                    // that just the installed ones are listed.
                    found->second->subregions.clear();
                    packages.push_back(found->second);
                }
                // The list holds the same object as the map, so regions added later also appear in
                // the entry already listed.
                found->second->subregions.push_back(PackageForIso(code));
            }
        });
    return !packages.empty();
}
}  // namespace Morva::MapLoader
