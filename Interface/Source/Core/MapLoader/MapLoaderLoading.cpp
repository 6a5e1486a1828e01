/*
 * Loads and unloads the offline maps of packages and reports what the map manager says of them.
 * Requests are turned into engine codes and handed to the engine thread without waiting; the
 * answers come back through the four slots. Each slot drops the online maps and gives the rest a
 * status, and ReportMaps turns these codes back into packages and emits the signals on the main
 * side. A country in regions is signalled once more as a whole, after its regions.
 */
#include "Core/MapLoader/MapLoaderImpl.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Morva::MapLoader
{
namespace
{
// Text that the code type refuses with invalid_argument becomes no value, so one malformed package
// does not stop the loading of the others.
std::optional<Library::CIso> CodeOf(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    try
    {
        return Library::CIso(text.c_str());
    }
    catch (const std::invalid_argument&)
    {
        return std::nullopt;
    }
}

// Unlike CodeOf, this converts the public country code ("de") to the engine's form; empty or
// unconvertible text gives no value.
std::optional<Library::CIso> CountryCodeOf(const std::string& countryIso)
{
    if (countryIso.empty())
        return std::nullopt;
    try
    {
        return TypeLinkerTempl<std::string, Library::CIso>()(countryIso);
    }
    catch (const std::invalid_argument&)
    {
        return std::nullopt;
    }
}

void Append(std::vector<Library::CIso>& codes, const std::optional<Library::CIso>& code)
{
    if (code)
        codes.push_back(*code);
}
}  // namespace

// The order of the cases matters. The globe comes first because its country code is empty and the
// last case would give nothing for it. A country with regions gives its regions' codes and not its
// own: one with "deu01" and "deu02" gives those two. A region gives its own code, and only a
// package with neither falls back to the country. Null packages and unusable codes are skipped, so
// the result can be shorter than the input or empty.
std::vector<Library::CIso> MapLoaderImp::GetLoadUnloadIsoForPackages(const MapPackages& packages)
{
    std::vector<Library::CIso> codes;
    for (const std::shared_ptr<MapPackage>& package : packages)
    {
        if (!package)
            continue;
        if (package->isGlobe)
            codes.emplace_back("wcl");
        else if (!package->subregions.empty())
        {
            for (const std::shared_ptr<MapPackage>& region : package->subregions)
                Append(codes, CodeOf(region->subregionId));
        }
        else if (!package->subregionId.empty())
            Append(codes, CodeOf(package->subregionId));
        else
            Append(codes, CountryCodeOf(package->countryIso));
    }
    return codes;
}

// The codes are worked out on the calling thread and copied into the engine call, so the caller's
// packages are not needed later. Without codes the engine is not called and no signal follows from
// here.
void MapLoaderImp::LoadMapPackages(const MapPackages& packages)
{
    const std::vector<Library::CIso> codes = GetLoadUnloadIsoForPackages(packages);
    if (!codes.empty())
        OnEngine([this, codes] { Maps().LoadMaps(codes); });
}

void MapLoaderImp::UnloadMapPackages(const MapPackages& packages)
{
    const std::vector<Library::CIso> codes = GetLoadUnloadIsoForPackages(packages);
    if (!codes.empty())
        OnEngine([this, codes] { Maps().UnloadMaps(codes); });
}

void MapLoaderImp::MapsLoadedSlot(const MapReader::MapList& maps)
{
    Outcomes outcomes;
    for (const auto& [code, online] : maps)
    {
        if (!online)
            outcomes.emplace_back(code, EMapLoadStatus::Loaded);
    }
    ReportMaps(outcomes, &MapLoaderSignals::OnMapPackageLoaded);
}

// Failures go out through the same signal as successes; listeners tell them apart by the status.
void MapLoaderImp::MapLoadFailedSlot(const MapReader::MapLoadFailures& maps)
{
    Outcomes outcomes;
    for (const auto& [code, status, online] : maps)
    {
        if (!online)
            outcomes.emplace_back(code, ConvertMapReaderLoadStatus(status));
    }
    ReportMaps(outcomes, &MapLoaderSignals::OnMapPackageLoaded);
}

void MapLoaderImp::MapReleasedSlot(const MapReader::MapList& maps)
{
    Outcomes outcomes;
    for (const auto& [code, online] : maps)
    {
        if (!online)
            outcomes.emplace_back(code, EMapLoadStatus::Unloaded);
    }
    ReportMaps(outcomes, &MapLoaderSignals::OnMapPackageUnloaded);
}

// A failed unload also uses the unload signal, with Unknown in place of Unloaded.
void MapLoaderImp::MapReleaseFailedSlot(const MapReader::MapList& maps)
{
    Outcomes outcomes;
    for (const auto& [code, online] : maps)
    {
        if (!online)
            outcomes.emplace_back(code, EMapLoadStatus::Unknown);
    }
    ReportMaps(outcomes, &MapLoaderSignals::OnMapPackageUnloaded);
}

// Emits one signal per map and then one per country found. If "deu01" and "deu02" are both loaded
// and the lookup names their country for each, listeners get the two regions and then the country
// once, not twice. The signal is a pointer to member, which lets the four slots share this code.
void MapLoaderImp::ReportMaps(const Outcomes& outcomes, MapSignal signal)
{
    // By country id: a later outcome of the same country replaces an earlier one.
    std::unordered_map<std::string, std::pair<MapPackageImplPtr, EMapLoadStatus>> countries;
    for (const auto& [code, outcome] : outcomes)
    {
        const MapPackageImplPtr package = PackageForIso(code);
        // Asked here, before the switch to the main side, because the lookup uses the map manager
        // and the online loader, which belong to the engine thread.
        if (const MapPackageImplPtr country = ParentToSendStatus(package))
            countries.insert_or_assign(country->packageId, std::make_pair(country, outcome));
        OnMain([signal, package, status = outcome](MapLoaderImp& loader) { (loader.*signal).emit(package, status); });
    }
    if (countries.empty())
        return;
    OnMain(
        [signal, countries = std::move(countries)](MapLoaderImp& loader)
        {
            for (const auto& [id, country] : countries)
                (loader.*signal).emit(country.first, country.second);
        });
}

// Null when the lookup names no country for this package, in which case ReportMaps signals the
// package alone.
MapPackageImplPtr MapLoaderImp::ParentToSendStatus(const MapPackageImplPtr& package) const
{
    const ::Online::MapPackages& records = Loader().CachedMapPackagesData();
    const ::Online::MapPackage* country =
        ::Online::CountryOfSameState(Loader(), Maps(), records, package->OnlineRecord());
    return country ? Package(*country) : nullptr;
}
}  // namespace Morva::MapLoader
