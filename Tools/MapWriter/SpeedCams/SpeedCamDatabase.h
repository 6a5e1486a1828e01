#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The offline speed-camera database, "speedcams/offlinespeedcams.dat" of the maps storage folder: an SQLite file
// of two tables,
//
//   OfflineSpeedcam(Id, Latitude, Longitude, Type, Direction, BothWays, Speed, Country, Street, Imperial)
//                   positions in 1e-5 degree; Direction the whole degrees of the watched traffic as text, or NULL
//   Info(Version)   from version 2 on, a direction is the traffic's own (version 1 stored the opposite)
//
//   MapWriter::WriteSpeedCamDatabase(maps / "speedcams" / "offlinespeedcams.dat", {{.id = 1, .speedLimit = 70}});
namespace MapWriter
{
inline constexpr const char* kSpeedCamTable =
    "CREATE TABLE OfflineSpeedcam(Id INTEGER, Latitude INTEGER, Longitude INTEGER, Type INTEGER, Direction TEXT, "
    "BothWays INTEGER, Speed INTEGER, Country TEXT, Street TEXT, Imperial INTEGER);";
inline constexpr int32_t kSpeedCamVersion = 2;

struct SpeedCamRecord
{
    int32_t id = 1;
    int32_t latitude = 0;
    int32_t longitude = 0;
    int32_t type = 0;
    std::optional<std::string> direction{};
    bool bothWays = false;
    int32_t speedLimit = 0;  // mph when imperial, else km/h
    std::string country{};
    std::string street{};
    bool imperial = false;
};

// Writes a new file at path, its folders created and a file there replaced; throws std::runtime_error with SQLite's
// reason when the file cannot be written.
void WriteSpeedCamDatabase(const std::filesystem::path& path, const std::vector<SpeedCamRecord>& cameras,
                           int32_t version = kSpeedCamVersion);
}  // namespace MapWriter
