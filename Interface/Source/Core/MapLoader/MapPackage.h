#pragma once

// A map package as the public interface shows it: a country, a region of a country that the content server offers
// in regions, or the world overview map (the globe). The map loader makes every package from the catalogue; each
// lookup makes a new object, and two objects of the same package compare equal. Its status is not kept: every call
// asks the engine afresh.
//
//   for (const std::shared_ptr<Morva::MapLoader::MapPackage>& package : packages)
//       if (package->status() == Morva::MapLoader::EMapLoadStatus::NotInstalled)
//           loader.InstallMapPackage(package);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Morva::MapLoader
{
// A package's status, and the outcome the load and unload signals carry.
enum class EMapLoadStatus : std::int32_t
{
    // An installation state the engine does not name; an unload that failed.
    Unknown = 0,
    Loaded = 1,
    // Installed, its offline maps not loaded (or only streamed).
    Unloaded = 2,
    NotInstalled = 3,
    UpdateAvailable = 4,
    Downloading = 5,
    Uninstalling = 6,
};

class MapPackage
{
public:
    virtual ~MapPackage() = default;

    // The same catalogue id.
    virtual bool operator==(const MapPackage& other) const = 0;
    // Asked of the engine thread, waiting for it (at once there).
    virtual EMapLoadStatus status() const = 0;

    std::string packageId;
    std::string title;
    // ISO 3166 ("de", "us-ca"); empty for the globe.
    std::string countryIso;
    // The engine's code of a region ("deu01"); empty for a package that is no region.
    std::string subregionId;
    // Bytes: the sizes of all the package's files.
    std::uint64_t sizeOnDisk = 0;
    bool isGlobe = false;
    // The regions of a country offered in regions.
    std::vector<std::shared_ptr<MapPackage>> subregions;
};

// A group of the catalogue (a continent), whose packages GetMapPackagesForGroup lists.
struct MapGroup
{
    std::string groupId;
    std::string title;
};

enum class EDrivingSide : std::int32_t
{
    Unknown = 0,
    Left = 1,
    Right = 2,
};

// What the loaded map of a country says of its roads.
struct MapInfo
{
    EDrivingSide drivingSide = EDrivingSide::Unknown;
    bool speedInMph = false;
};
}  // namespace Morva::MapLoader
