#pragma once

#include "MapWriter/Folder/MapFolder.h"
#include "MapWriter/SpeedCams/SpeedCamDatabase.h"

#include <filesystem>
#include <optional>
#include <vector>

// A map folder written first into a hidden staging folder of the maps storage folder, where a scan of the
// storage passes it over, and moved into place only when the build succeeded. The staging folder is laid out as
// the engine's writable root, with the map in its maps storage folder "maps". A staging folder that is not
// published is removed. With cameras, the maps storage folder's speed-camera database (SpeedCamFile.h) is staged
// beside the map and replaced with it. A regional map goes into its country's folder, named by within.
//
//   StagedMapFolder staged(storage, folder);   // storage/.staging-mco.osm.2016.03/maps/mco.osm.2016.03
//   Verify(staged.DataRoot());
//   staged.Publish();                          // storage/mco.osm.2016.03, replacing an older build
//   StagedMapFolder(storage, region, {}, "deu.osm.2014.11").Publish();  // storage/deu.osm.2014.11/deu01.osm.2014.11
namespace MapBuilder
{
class StagedMapFolder
{
public:
    // Throws std::runtime_error (or std::filesystem::filesystem_error) when the files cannot be written.
    StagedMapFolder(const std::filesystem::path& storage, const MapWriter::MapFolder& folder,
                    const std::optional<std::vector<MapWriter::SpeedCamRecord>>& cameras = std::nullopt,
                    const std::filesystem::path& within = {});
    ~StagedMapFolder();
    StagedMapFolder(const StagedMapFolder&) = delete;
    StagedMapFolder& operator=(const StagedMapFolder&) = delete;

    // A writable root for the engine whose maps storage folder holds the staged map alone.
    const std::filesystem::path& DataRoot() const { return m_staging; }
    // Replaces the map folder of the same name in the storage folder, and the camera database when one was staged;
    // returns the map folder's path.
    std::filesystem::path Publish();

private:
    std::filesystem::path m_storage;
    std::filesystem::path m_staging;
    std::filesystem::path m_target;
    std::filesystem::path m_staged;
    bool m_cameras = false;
};
}  // namespace MapBuilder
