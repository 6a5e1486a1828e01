#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MorvaTest
{
// Writes a new SQLite database file at path (its folders created, a file there replaced) by running the script
// through the sqlite3 library; fails the test when SQLite refuses the script.
void WriteSqliteDatabase(const std::string& path, const std::string& script);

// One row of the offline speed-camera table, in its column order.
struct SpeedCamRow
{
    int32_t id = 1;
    int32_t latitude = 0;   // 1e-5 degree
    int32_t longitude = 0;  // 1e-5 degree
    int32_t type = 0;
    std::optional<std::string> angle{};  // whole degrees as text; none is NULL
    int32_t bothWays = 0;
    int32_t speedLimit = 50;
    int32_t imperial = 0;
};

// The tables of the offline speed-camera database: OfflineSpeedcam with the rows, and Info with the version when
// one is given.
//
//   MorvaTest::WriteSqliteDatabase(path, MorvaTest::SpeedCamsScript({{.id = 7, .angle = "90"}}, 2));
std::string SpeedCamsScript(const std::vector<SpeedCamRow>& rows, std::optional<int32_t> version);
}  // namespace MorvaTest
