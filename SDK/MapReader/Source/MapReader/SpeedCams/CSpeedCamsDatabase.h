#pragma once

#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"
#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace MapReader
{
class CSpeedCamsFile;
}

// The offline speed cameras: a provider over the SQLite file "offlinespeedcams.dat" in the folder "speedcams" of
// the maps storage folder, which the online camera service replaces with each download. Queries from any thread;
// a file that does not open leaves a provider without cameras.
//
//   auto database = std::make_shared<CSpeedCamsDatabase>();
//   database->GetSpeedCameras(rect);   // ready at once
//   database->UpdateDB(downloaded);    // the working file stays when the download is no camera database
class CSpeedCamsDatabase : public MapReader::ISpeedCamerasProvider
{
public:
    // Loads the file at DBPath.
    CSpeedCamsDatabase();
    ~CSpeedCamsDatabase() override;

    static Root::CFilePath DBPath();
    // Whether a file lies at DBPath, loadable or not.
    static bool DBExist();

    // 0 without a loaded file, 1 for a file that holds no version, else the stored version.
    int32_t GetVersion() const;

    // Puts a copy of source (which stays) in the place of the database file, once the copy has been opened and
    // checked, and announces every camera as changed. False, with the working file and data kept, when source
    // cannot be copied or is no sound camera database.
    bool UpdateDB(const Root::CFilePath& source);

    Library::CFuture<Cameras> GetSpeedCameras(const Library::LONGRECT& rect) override;
    // Camera ids of other kinds, and cameras that cannot be read, give null.
    std::shared_ptr<MapReader::CSpeedCamera> GetSpeedCamera(const MapReader::CObjectId& id) override;

private:
    // The file at DBPath, or null with the reason logged.
    static std::unique_ptr<MapReader::CSpeedCamsFile> LoadDB();
    // The checked copy of source beside the database file, or false.
    static bool StageCopy(const Root::CFilePath& source, const Root::CFilePath& staged);

    // Serialises updates, which take long, apart from queries.
    std::mutex m_updateMutex;
    // Guards m_pFile and every query of it.
    mutable std::mutex m_mutex;
    std::unique_ptr<MapReader::CSpeedCamsFile> m_pFile;
};
