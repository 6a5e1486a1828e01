// The speed of a road at a time of day: from its speed profile (its element read from the map's .spg file, the
// share of the map curve, or of the default curve, for that weekday and quarter hour), beside the speed of a road
// without a profile, which reads the same element and takes its free-flow speed. Same map, elements and times.

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/SpeedProfiles/SpeedProfileFile.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr int kCurves = 40;
constexpr int kElements = 512;
constexpr uint16_t kFirstDefaultType = kCurves;  // types from here on have no map curve

// Map "deu" with kCurves curves and kElements elements whose weekday types cycle through the map curves, and as
// many whose types have no map curve; a loaded manager.
struct ProfileMap
{
    ProfileMap()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::SpeedProfileFile spg;
        for (int curve = 0; curve < kCurves; ++curve)
        {
            MapWriter::SpeedProfileCurveRecord record{static_cast<uint32_t>(curve), {}};
            for (size_t slot = 0; slot < record.shares.size(); ++slot)
                record.shares[slot] = static_cast<uint8_t>(40 + (slot + static_cast<size_t>(curve)) % 60);
            spg.curves.push_back(record);
        }
        for (int element = 0; element < 2 * kElements; ++element)
        {
            const auto base = static_cast<uint16_t>(element < kElements ? element % kCurves
                                                                        : kFirstDefaultType + element % 50);
            MapWriter::SpeedProfileElementRecord record{static_cast<uint16_t>(30 + element % 100), {}};
            for (size_t day = 0; day < record.profileTypes.size(); ++day)
                record.profileTypes[day] = base;
            spg.elements.push_back(record);
        }
        const MapWriter::WrittenSpeedProfileFile written = MapWriter::EncodeSpeedProfileFile(spg);
        for (const uint32_t reference : written.references)
            positions.push_back(static_cast<int>(reference) - 1);
        MapWriter::MapFolder folder = MorvaTest::CountryMapFolder("deu");
        folder.files.files[MapWriter::EMapFileKind::SpeedProfileGraph] =
            MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(written.content).Build();
        MapWriter::WriteMapFolder(roots.Writable("maps"), folder);
        manager->Initialize();
        loaded = manager->LoadOfflineMaps(Root::CFilePath("maps"), {iso});
        // Times across a week, every 7 hours and 13 minutes.
        for (int time = 0; time < 7 * 86400; time += 7 * 3600 + 13 * 60)
            times.push_back(time);
    }
    ~ProfileMap()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
    const Library::CIso iso{"deu"};
    std::vector<int> positions;  // map-curve elements first, then default-curve ones
    std::vector<int> times;
    bool loaded = false;
};

// Elements from first on, kElements of them, at the times in turn.
template <class Speed>
void Run(benchmark::State& state, int first, Speed speed)
{
    const ProfileMap map;
    if (!map.loaded)
        state.SkipWithError("the map did not load");
    size_t next = 0;
    int64_t unreadable = 0;
    MapReader::SpeedProfileElement element;
    for (auto _ : state)
    {
        const int position = map.positions[static_cast<size_t>(first) + next % kElements];
        const float result = speed(map, position, map.times[next % map.times.size()], element);
        unreadable += result < 0 ? 1 : 0;
        benchmark::DoNotOptimize(result);
        ++next;
    }
    state.counters["unreadable"] = static_cast<double>(unreadable);
}

float Profiled(const ProfileMap& map, int position, int time, MapReader::SpeedProfileElement& element)
{
    return MapReader::SpeedProfileReader::GetProfiledSpeed(*MapReader::CSDKMapReader::Services(), map.iso, position,
                                                           time, units::time::minute_t(60), element);
}

void BM_SpeedWithMapCurves(benchmark::State& state)
{
    Run(state, 0, Profiled);
}
BENCHMARK(BM_SpeedWithMapCurves);

void BM_SpeedWithDefaultCurves(benchmark::State& state)
{
    Run(state, kElements, Profiled);
}
BENCHMARK(BM_SpeedWithDefaultCurves);

// Baseline: a road without a profile. The same map lookup and element read, then the free-flow speed.
void BM_SpeedWithoutProfile(benchmark::State& state)
{
    Run(state, 0,
        [](const ProfileMap& map, int position, int /*time*/, MapReader::SpeedProfileElement& element)
        {
            const std::shared_ptr<const MapReader::CMMFMap> found =
                MapReader::CSDKMapReader::Services()->FindMap(map.iso);
            const std::shared_ptr<Library::CFile> file =
                found ? found->GetFileHandle(MfpSpeedProfileGraphFile) : nullptr;
            if (!file || !MapReader::SpeedProfileDetail::ReadSpeedProfileElement(*file, position, element))
                return -1.0f;
            return static_cast<float>(element.GetFreeFlow());
        });
}
BENCHMARK(BM_SpeedWithoutProfile);
}  // namespace
