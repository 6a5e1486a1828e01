#pragma once

#include "Core/MapLoader/MapLoaderServices.h"
#include "Core/MapLoader/MapPackage.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include <memory>

namespace Morva::MapLoader
{
// The package behind every public one: a copy of the catalogue record it was made from, which the map loader hands
// to the engine to install, update or uninstall, and the map loader's services, through which the status is asked
// while the map loader lives (Unknown after).
//
//   const MapPackageImplPtr germany = MapPackageImpl::Create(record, services);
//   germany->subregions;   // "deu01", "deu02"
//   germany->status();     // EMapLoadStatus::Unloaded
class MapPackageImpl final : public MapPackage
{
public:
    static std::shared_ptr<MapPackageImpl> Create(const ::Online::MapPackage& record,
                                                  std::weak_ptr<const MapLoaderServices> services);

    bool operator==(const MapPackage& other) const override { return packageId == other.packageId; }
    EMapLoadStatus status() const override;

    const ::Online::MapPackage& OnlineRecord() const { return m_record; }

private:
    MapPackageImpl(const ::Online::MapPackage& record, std::weak_ptr<const MapLoaderServices> services);

    const ::Online::MapPackage m_record;
    const std::weak_ptr<const MapLoaderServices> m_services;
};

using MapPackageImplPtr = std::shared_ptr<MapPackageImpl>;

// The outcome of a map that did not load, read by position: 0 Unknown, 1 Loaded, 2 NotInstalled, 3 UpdateAvailable,
// 4 Downloading, 5 Uninstalling, anything above Unknown.
EMapLoadStatus ConvertMapReaderLoadStatus(MapReader::EMapReaderLoadStatus status);
}  // namespace Morva::MapLoader
