/*
 * Writes a map folder, and optionally the camera database, below a staging folder inside the
 * storage folder, then renames them into place. The constructor does all the writing and Publish
 * only moves, so Publish is meant for one call per object. The destructor deletes what is left in
 * staging, which after Publish includes the older build set aside there.
 */
#include "MapBuilder/Output/StagedMapFolder.h"

#include "MapBuilder/Output/SpeedCamFile.h"

namespace MapBuilder
{
namespace
{
// The engine's maps storage folder below its writable root.
constexpr const char* kMapsStorage = "maps";
}  // namespace

StagedMapFolder::StagedMapFolder(const std::filesystem::path& storage, const MapWriter::MapFolder& folder,
                                 const std::optional<std::vector<MapWriter::SpeedCamRecord>>& cameras,
                                 const std::filesystem::path& within)
    : m_storage(storage), m_staging(storage / (".staging-" + MapWriter::MapFolderName(folder))),
      m_target(storage / within / MapWriter::MapFolderName(folder)), m_cameras(cameras.has_value())
{
    std::filesystem::create_directories(storage);
    // Leftovers of an interrupted run under the same name would otherwise mix with the new files.
    std::filesystem::remove_all(m_staging);
    try
    {
        m_staged = MapWriter::WriteMapFolder(m_staging / kMapsStorage / within, folder);
        if (cameras)
            MapWriter::WriteSpeedCamDatabase(m_staging / kMapsStorage / kSpeedCamFile, *cameras);
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so staging is removed here; the error
        // code keeps a failed removal from replacing the original exception.
        std::error_code ignored;
        std::filesystem::remove_all(m_staging, ignored);
        throw;
    }
}

StagedMapFolder::~StagedMapFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_staging, ignored);
}

std::filesystem::path StagedMapFolder::Publish()
{
    // The older build goes aside first and is removed last: a failed move leaves it in place.
    const std::filesystem::path older = m_staging / "older";
    if (std::filesystem::exists(m_target))
        std::filesystem::rename(m_target, older);
    // The folder named by within may not exist yet, and rename does not create parents.
    std::filesystem::create_directories(m_target.parent_path());
    try
    {
        std::filesystem::rename(m_staged, m_target);
    }
    catch (...)
    {
        if (std::filesystem::exists(older))
            std::filesystem::rename(older, m_target);
        throw;
    }
    if (m_cameras)
    {
        const std::filesystem::path database = m_storage / kSpeedCamFile;
        std::filesystem::create_directories(database.parent_path());
        std::filesystem::rename(m_staging / kMapsStorage / kSpeedCamFile, database);
    }
    return m_target;
}
}  // namespace MapBuilder
