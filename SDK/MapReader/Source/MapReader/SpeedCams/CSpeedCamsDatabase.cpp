/*
 * Answers camera queries from one open database file and exchanges that file for a newer one while
 * queries go on. UpdateDB copies the new file beside the current one, opens the copy as a test,
 * moves it into place, opens it again under its final path and only then exchanges m_pFile.
 * m_updateMutex covers that whole sequence, m_mutex just the exchange and each read of m_pFile;
 * where both are held, m_updateMutex is taken first.
 */
#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamsDatabase.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "MapReader/Source/MapReader/SpeedCams/Internal/SpeedCamsFile.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace
{
// Where a new file is copied and checked; on the database's own volume, so that it can take the file's place in
// one step.
constexpr const char* kStagedSuffix = ".new";
}  // namespace

// A missing or refused file leaves m_pFile null; a later UpdateDB can still fill it.
CSpeedCamsDatabase::CSpeedCamsDatabase() : m_pFile(LoadDB())
{
}

// Defined here because the header only declares CSpeedCamsFile, and unique_ptr needs the complete
// type to delete it.
CSpeedCamsDatabase::~CSpeedCamsDatabase() = default;

Root::CFilePath CSpeedCamsDatabase::DBPath()
{
    return Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath()) / "speedcams" /
           "offlinespeedcams.dat";
}

bool CSpeedCamsDatabase::DBExist()
{
    return Library::CFile::Exists(DBPath());
}

int32_t CSpeedCamsDatabase::GetVersion() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pFile ? m_pFile->GetVersion() : 0;
}

std::unique_ptr<MapReader::CSpeedCamsFile> CSpeedCamsDatabase::LoadDB()
{
    const Root::CFilePath path = DBPath();
    // Checked apart from opening, so that a missing file is logged as Debug and only one that does
    // not load as Error.
    if (!Library::CFile::Exists(path))
    {
        MORVA_LOG(Debug) << "Unable to open speedcams db file " << path.GetBuffer();
        return nullptr;
    }
    std::unique_ptr<MapReader::CSpeedCamsFile> file = MapReader::CSpeedCamsFile::Open(path);
    if (!file)
        MORVA_LOG(Error) << "Unable to load speedcams db file " << path.GetBuffer();
    return file;
}

bool CSpeedCamsDatabase::StageCopy(const Root::CFilePath& source, const Root::CFilePath& staged)
{
    // The folder may not exist before the first update, and the copy needs it.
    Library::CFile::CreateDirectory(staged.GetPath());
    if (!Library::CFile::Copy(source, staged))
    {
        MORVA_LOG(Error) << "Unable to copy speedcams db file " << source.GetBuffer();
        return false;
    }
    // The opened file is a temporary that is closed again at the end of this condition, so this
    // check no longer holds the copy when UpdateDB moves it.
    if (!MapReader::CSpeedCamsFile::Open(staged))
    {
        MORVA_LOG(Error) << "Refused speedcams db file " << source.GetBuffer();
        return false;
    }
    return true;
}

bool CSpeedCamsDatabase::UpdateDB(const Root::CFilePath& source)
{
    {
        const std::lock_guard<std::mutex> update(m_updateMutex);
        const Root::CFilePath path = DBPath();
        Root::CFilePath staged = path;
        staged += kStagedSuffix;
        // Replace runs only after the copy has passed its check; a failure of either step leads to
        // the removal of the copy.
        if (!StageCopy(source, staged) || !Library::CFile::Replace(staged, path))
        {
            Library::CFile::Remove(staged);
            return false;
        }
        // The connection to the file replaced still reads it, so the old cameras answer until the new file is open.
        std::unique_ptr<MapReader::CSpeedCamsFile> file = MapReader::CSpeedCamsFile::Open(path);
        // This return leaves m_pFile alone, so queries go on with the file opened before.
        if (!file)
        {
            MORVA_LOG(Error) << "Unable to load speedcams db file " << path.GetBuffer();
            return false;
        }
        // Held for the exchange alone, not for the slow copying and checking. The old file object
        // is destroyed in the assignment, when no query can be using it.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pFile = std::move(file);
    }
    // Emitted after the block has released both mutexes: a receiver that calls GetSpeedCameras at
    // once on this thread would otherwise lock m_mutex a second time.
    DataChanged.emit(Library::LONGRECT::World);
    return true;
}

Library::CFuture<MapReader::ISpeedCamerasProvider::Cameras> CSpeedCamsDatabase::GetSpeedCameras(
    const Library::LONGRECT& rect)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pFile)
        return Library::MakeReadyFuture(Cameras());
    return m_pFile->GetCameras(rect);
}

std::shared_ptr<MapReader::CSpeedCamera> CSpeedCamsDatabase::GetSpeedCamera(const MapReader::CObjectId& id)
{
    MapReader::CSpeedCamIdVisitor camera;
    if (!id.Accept(camera))
        return nullptr;
    // Taken after the id has been checked, so an id of another kind never waits for a running
    // query.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pFile)
        return nullptr;
    std::optional<Cameras> found = m_pFile->GetCamerasById(camera.Get()->GetId());
    // A failed read (no value) and a read without rows (empty list) both end as null.
    if (!found || found->empty())
        return nullptr;
    // The last row counts when a file holds a number twice.
    return std::make_shared<MapReader::CSpeedCamera>(std::move(found->back()));
}
