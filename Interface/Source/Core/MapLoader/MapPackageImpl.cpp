/*
 * Builds public packages from catalogue records and translates the engine's states into the public
 * status. Create copies a record and, for a country, makes its regions in the same way, so a
 * package is a complete tree that no longer needs the catalogue. The status is the exception: it
 * is asked of the engine through services held weakly, so a package may outlive the map loader.
 */
#include "Core/MapLoader/MapPackageImpl.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"

#include <iterator>
#include <numeric>
#include <utility>

namespace Morva::MapLoader
{
namespace
{
// An empty code is not handed to the converter; the empty string it gives is what marks the globe
// in the constructor.
std::string CountryIsoOf(const Library::CIso& code)
{
    return code.IsEmpty() ? std::string() : TypeLinkerTempl<Library::CIso, std::string>()(code);
}

EMapLoadStatus ToLoadStatus(::Online::EMapPackageState state)
{
    using ::Online::EMapPackageState;
    // Without a default case the compiler can warn of a new state that has no case; the return
    // after the switch catches values outside the enumeration.
    switch (state)
    {
    case EMapPackageState::Unknown:
        return EMapLoadStatus::Unknown;
    case EMapPackageState::Loaded:
        return EMapLoadStatus::Loaded;
    case EMapPackageState::Unloaded:
        return EMapLoadStatus::Unloaded;
    case EMapPackageState::NotInstalled:
        return EMapLoadStatus::NotInstalled;
    case EMapPackageState::UpdateAvailable:
        return EMapLoadStatus::UpdateAvailable;
    case EMapPackageState::Installing:
        return EMapLoadStatus::Downloading;
    case EMapPackageState::Uninstalling:
        return EMapLoadStatus::Uninstalling;
    }
    return EMapLoadStatus::Unknown;
}
}  // namespace

MapPackageImpl::MapPackageImpl(const ::Online::MapPackage& record, std::weak_ptr<const MapLoaderServices> services)
    : m_record(record), m_services(std::move(services))
{
    title = record.mTitle.GetBuffer();
    packageId = record.mId.GetBuffer();
    countryIso = CountryIsoOf(record.mIso);
    isGlobe = countryIso.empty();
    subregionId = record.mRegionIso.GetText();
    // The 64-bit start value sets the type of the whole sum: files of 3,000,000,000 and
    // 2,000,000,000 bytes give 5,000,000,000, which 32 bits cannot hold.
    sizeOnDisk = std::accumulate(record.mFiles.begin(), record.mFiles.end(), std::uint64_t(0),
                                 [](std::uint64_t sum, const ::Online::DownloadableFile& file)
                                 { return sum + file.mFileSize; });
}

// The constructor is private, so std::make_shared cannot be used here. The recursion ends at
// records without sub-packages.
std::shared_ptr<MapPackageImpl> MapPackageImpl::Create(const ::Online::MapPackage& record,
                                                       std::weak_ptr<const MapLoaderServices> services)
{
    auto package = std::shared_ptr<MapPackageImpl>(new MapPackageImpl(record, services));
    for (const ::Online::MapPackage& region : record.mSubPackages)
        package->subregions.push_back(Create(region, services));
    return package;
}

EMapLoadStatus MapPackageImpl::status() const
{
    // The lock keeps the services alive for the whole call, and RunSync has to finish before the
    // return because the lambda writes to a local.
    const std::shared_ptr<const MapLoaderServices> services = m_services.lock();
    if (!services)
        return EMapLoadStatus::Unknown;
    EMapLoadStatus status = EMapLoadStatus::Unknown;
    services->engine.RunSync(Library::CDispatchedHandler::Create(
        nullptr, [&] { status = ToLoadStatus(::Online::MapPackageState(services->loader, services->maps, m_record)); }));
    return status;
}

EMapLoadStatus ConvertMapReaderLoadStatus(MapReader::EMapReaderLoadStatus status)
{
    // A plain cast would be wrong, as the two enumerations number their values differently:
    // position 2 is NotInstalled here, while 2 in EMapLoadStatus is Unloaded. A negative value
    // becomes a huge position and so also gives Unknown.
    constexpr EMapLoadStatus kByPosition[] = {EMapLoadStatus::Unknown,         EMapLoadStatus::Loaded,
                                              EMapLoadStatus::NotInstalled,    EMapLoadStatus::UpdateAvailable,
                                              EMapLoadStatus::Downloading,     EMapLoadStatus::Uninstalling};
    const auto position = static_cast<std::size_t>(status);
    return position < std::size(kByPosition) ? kByPosition[position] : EMapLoadStatus::Unknown;
}
}  // namespace Morva::MapLoader
