// Speed cameras in a city box from the offline camera database, beside the same SELECT run directly through
// sqlite3 on a connection of its own, which turns the same rows into the same cameras. Same file and boxes.

#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamsDatabase.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Samples/SqliteDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Cameras = MapReader::ISpeedCamerasProvider::Cameras;

constexpr int kCameras = 20000;
// Cameras across a country of 5 by 3 degrees; boxes of a city, 0.2 degree wide.
constexpr int32_t kWest = 1200000;
constexpr int32_t kSouth = 4850000;
constexpr int32_t kWidth = 500000;
constexpr int32_t kHeight = 300000;
constexpr int32_t kBox = 20000;
constexpr int kBoxes = 64;

// Positions from a fixed linear congruential sequence, so both sides and every run read the same file.
struct CameraFile
{
    CameraFile()
    {
        Library::Filesystem::FileInitialize("res", "app");
        std::vector<MorvaTest::SpeedCamRow> rows;
        uint32_t seed = 12345;
        const auto next = [&seed](int32_t range)
        {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
        };
        for (int id = 1; id <= kCameras; ++id)
        {
            rows.push_back({.id = id, .latitude = kSouth + next(kHeight), .longitude = kWest + next(kWidth),
                            .type = next(4), .angle = std::to_string(next(360)), .speedLimit = 30 + 10 * next(10)});
        }
        path = roots.Writable("maps/speedcams/offlinespeedcams.dat");
        MorvaTest::WriteSqliteDatabase(path, "BEGIN;\n" + MorvaTest::SpeedCamsScript(rows, 2) + "COMMIT;\n");
        for (int box = 0; box < kBoxes; ++box)
        {
            const int32_t left = kWest + next(kWidth - kBox);
            const int32_t bottom = kSouth + next(kHeight - kBox);
            boxes.emplace_back(left, bottom + kBox, left + kBox, bottom);
        }
    }
    ~CameraFile() { Library::Filesystem::FileInitialize("", ""); }

    MorvaTest::ScopedMorvaRoots roots;
    std::string path;
    std::vector<Library::LONGRECT> boxes;
};

template <class Query>
void Run(benchmark::State& state, const CameraFile& file, Query query)
{
    size_t next = 0;
    int64_t cameras = 0;
    int64_t failed = 0;
    for (auto _ : state)
    {
        Library::CFuture<Cameras> answer = query(file.boxes[next++ % file.boxes.size()]);
        if (answer.GetException())
        {
            ++failed;
            continue;
        }
        const Cameras found = answer.GetValue();
        cameras += static_cast<int64_t>(found.size());
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["cameras"] = benchmark::Counter(static_cast<double>(cameras), benchmark::Counter::kAvgIterations);
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_CamerasInCityBox(benchmark::State& state)
{
    const CameraFile file;
    CSpeedCamsDatabase database;
    if (database.GetVersion() != 2)
        state.SkipWithError("the camera database did not load");
    Run(state, file, [&database](const Library::LONGRECT& box) { return database.GetSpeedCameras(box); });
}
BENCHMARK(BM_CamerasInCityBox);

// Baseline: the same statement on a plain read-only connection, prepared once, rows made into cameras with the
// heading as stored (the file is of version 2), handed out in a ready future as well.
void BM_CamerasInCityBoxDirectSqlite(benchmark::State& state)
{
    const CameraFile file;
    sqlite3* connection = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(file.path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(connection,
                           "SELECT * FROM OfflineSpeedcam WHERE Longitude>=? AND Longitude<=? AND Latitude>=? AND "
                           "Latitude<=?",
                           -1, &select, nullptr) != SQLITE_OK)
        state.SkipWithError("the camera database did not open");
    Run(state, file,
        [select](const Library::LONGRECT& box)
        {
            sqlite3_reset(select);
            sqlite3_bind_int(select, 1, box.lLeft);
            sqlite3_bind_int(select, 2, box.lRight);
            sqlite3_bind_int(select, 3, box.lBottom);
            sqlite3_bind_int(select, 4, box.lTop);
            Cameras cameras;
            int step = sqlite3_step(select);
            for (; step == SQLITE_ROW; step = sqlite3_step(select))
            {
                const bool hasAngle = sqlite3_column_bytes(select, 4) > 0;
                const int32_t angle = sqlite3_column_int(select, 4);
                cameras.emplace_back(
                    Library::LONGPOSITION(sqlite3_column_int(select, 2), sqlite3_column_int(select, 1)),
                    sqlite3_column_int(select, 0), 0,
                    static_cast<MapReader::CSpeedCamera::ERadarType>(sqlite3_column_int(select, 3)),
                    sqlite3_column_int(select, 6), hasAngle && angle < 0 ? true : sqlite3_column_int(select, 5) != 0,
                    hasAngle && angle >= 0 ? Library::Heading(static_cast<float>(angle)) : Library::Heading::Invalid,
                    sqlite3_column_int(select, 9) > 0);
            }
            if (step != SQLITE_DONE)
                return Library::MakeExceptionalFuture<Cameras>(std::make_exception_ptr(std::runtime_error("read")));
            return Library::MakeReadyFuture(std::move(cameras));
        });
    sqlite3_finalize(select);
    sqlite3_close(connection);
}
BENCHMARK(BM_CamerasInCityBoxDirectSqlite);
}  // namespace
