#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/SpeedCams/CLowSql.h"
#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace MapReader
{
// One opened camera database file with its two queries compiled. Not thread-safe: its owner serialises the calls.
class CSpeedCamsFile
{
public:
    // Null when the file does not open or is no sound camera database: damaged, its tables views or virtual
    // tables, or without the columns the queries need.
    static std::unique_ptr<CSpeedCamsFile> Open(const Root::CFilePath& path);

    // 1 when the file holds no version.
    int32_t GetVersion() const { return m_nVersion; }

    // An inverted rect has no cameras; a failed read fails the future.
    Library::CFuture<ISpeedCamerasProvider::Cameras> GetCameras(const Library::LONGRECT& rect);
    // No value when the read failed.
    std::optional<ISpeedCamerasProvider::Cameras> GetCamerasById(int32_t cameraId);

private:
    CSpeedCamsFile(CLowSql::Database database, CLowSql::Command rectQuery, CLowSql::Command idQuery);

    // Every row of the bound command, or no value when a step fails.
    std::optional<ISpeedCamerasProvider::Cameras> ReadCameras(sqlite3_stmt* command) const;
    void ReadVersion();

    CLowSql::Database m_database;
    CLowSql::Command m_rectQuery;
    CLowSql::Command m_idQuery;
    int32_t m_nVersion = 1;
};
}  // namespace MapReader
