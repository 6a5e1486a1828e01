// A warm level-0 query of a city-sized box (0.3 degree square) in a map of 4096 level-0 rectangles (16 groups of 16
// blocks of 16): the walk through futures and the map reader's pool, beside two baselines: reading the same index
// bytes (the reads the walk made, recorded once) directly with synchronous reads of the same file, the floor of
// the I/O; and the same walk over the file loaded whole into memory, the decoding without a system call.

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/CFileMemoryMapped.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Tree/LevelIndexReaders.h"
#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Library/RecordingFile.h"
#include "Support/MapFixtures/TestMapServices.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kRectangleSize = 25000;
const Library::LONGRECT kCity(1010000, 1040000, 1040000, 1010000);

MapWriter::Bounds Square(int32_t x, int32_t y, int32_t size)
{
    return MapWriter::Bounds{x, y + size, x + size, y};
}

// 4 × 4 of what the level below makes, each a quarter of the size.
MapWriter::LevelIndex Index()
{
    MapWriter::LevelIndex index;
    MapWriter::IndexCountry country{Square(0, 0, 64 * kRectangleSize), {}, {}, {}};
    for (int32_t g = 0; g < 16; ++g)
    {
        const int32_t gx = (g % 4) * 16 * kRectangleSize;
        const int32_t gy = (g / 4) * 16 * kRectangleSize;
        MapWriter::IndexGroup group{Square(gx, gy, 16 * kRectangleSize), {}, {}, {}};
        for (int32_t b = 0; b < 16; ++b)
        {
            const int32_t bx = gx + (b % 4) * 4 * kRectangleSize;
            const int32_t by = gy + (b / 4) * 4 * kRectangleSize;
            MapWriter::IndexBlock block{static_cast<uint32_t>(b), Square(bx, by, 4 * kRectangleSize), {}, {}};
            for (int32_t r = 0; r < 16; ++r)
            {
                MapWriter::IndexRectangle rectangle;
                rectangle.bounds = Square(bx + (r % 4) * kRectangleSize, by + (r / 4) * kRectangleSize, kRectangleSize);
                rectangle.position = static_cast<uint32_t>(256 * g + 16 * b + r);
                block.rectangles.push_back(rectangle);
            }
            group.blocks.push_back(block);
        }
        country.groups.push_back(group);
    }
    index.countries = {country};
    return index;
}

enum class EFile
{
    Plain,
    InMemory,
};

struct BoundMap
{
    explicit BoundMap(EFile kind = EFile::Plain)
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::MapHeader header;
        header.text.country = "deu";
        header.width = 64 * kRectangleSize;
        header.height = 64 * kRectangleSize;
        header.levelHeaderOffset = static_cast<uint32_t>(MapWriter::EncodeMapHeader(header).size());
        MapWriter::LevelFile level;
        level.lead = MapWriter::EncodeMapHeader(header);
        level.levelHeaderOffset = header.levelHeaderOffset;
        level.index = Index();
        const MapWriter::Bytes content = MapWriter::EncodeLevelFile(level).content;
        roots.Folder().WriteFile("data/maps/deu.l2g", std::string(content.begin(), content.end()));
        // The measured map reads a plain file, or the file in memory. A second map reads the same file through one
        // that records every read, and gives the reads of a warm query for the direct-read baseline to repeat.
        if (kind == EFile::InMemory)
            services.m_open = [](const Root::CFilePath& path, bool) -> std::shared_ptr<Library::CFile>
            {
                auto loaded = std::make_shared<Library::CFileMemoryMapped>();
                loaded->Open(path, Library::CFile::EAccessMode::Read);
                return loaded;
            };
        recorder.m_open = [this](const Root::CFilePath& path, bool) -> std::shared_ptr<Library::CFile>
        {
            file = std::make_shared<MorvaTest::RecordingFile>();
            file->Open(path, Library::CFile::EAccessMode::Read);
            return file;
        };
        map = Load(services);
        const std::shared_ptr<MapReader::CMMFMap> recorded = Load(recorder);
        pool.TryCreate();
        // Warm: the level header is cached and the file's pages are in memory.
        rectangles = Query(map).size();
        Query(recorded);
        file->TakeReads();
        Query(recorded);
        reads = file->TakeReads();
    }
    ~BoundMap()
    {
        pool.Destroy();
        Library::Filesystem::FileInitialize("", "");
    }

    static std::shared_ptr<MapReader::CMMFMap> Load(MorvaTest::TestMapServices& opener)
    {
        auto loaded = std::make_shared<MapReader::CMMFMap>(opener);
        loaded->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly);
        loaded->LoadMapHeader();
        return loaded;
    }

    std::vector<MapRectangle> Query(const std::shared_ptr<MapReader::CMMFMap>& of)
    {
        return MapReader::RectReaderCommon::GetLevel0Rects(of, kCity, false, pool).GetValue();
    }
    std::vector<MapRectangle> Query() { return Query(map); }

    MorvaTest::ScopedMorvaRoots roots;
    MorvaTest::TestMapServices services;
    MorvaTest::TestMapServices recorder;
    std::shared_ptr<MorvaTest::RecordingFile> file;
    std::shared_ptr<MapReader::CMMFMap> map;
    Library::LFThreadPool pool{Root::CString("Benchmark pool"), 4};  // as many workers as the map reader's
    size_t rectangles = 0;
    std::vector<MorvaTest::RecordingFile::ReadAt> reads;
};

void BM_WarmLevel0QueryOfACity(benchmark::State& state)
{
    BoundMap bound;
    for (auto _ : state)
        benchmark::DoNotOptimize(bound.Query());
    state.counters["rectangles"] = static_cast<double>(bound.rectangles);
    state.counters["reads"] = static_cast<double>(bound.reads.size());
}
BENCHMARK(BM_WarmLevel0QueryOfACity)->UseRealTime();

void BM_SameIndexBytesReadDirectly(benchmark::State& state)
{
    BoundMap bound;
    std::vector<unsigned char> buffer;
    for (auto _ : state)
    {
        for (const auto& [position, size] : bound.reads)
        {
            buffer.resize(size);
            unsigned int read = 0;
            bound.file->Seek(static_cast<int>(position), Library::CFile::ESeekMode::Begin);
            benchmark::DoNotOptimize(bound.file->Read(buffer.data(), size, &read));
        }
    }
    state.counters["reads"] = static_cast<double>(bound.reads.size());
}
BENCHMARK(BM_SameIndexBytesReadDirectly)->UseRealTime();
void BM_SameWalkOverTheFileInMemory(benchmark::State& state)
{
    BoundMap bound(EFile::InMemory);
    for (auto _ : state)
        benchmark::DoNotOptimize(bound.Query());
    state.counters["rectangles"] = static_cast<double>(bound.rectangles);
}
BENCHMARK(BM_SameWalkOverTheFileInMemory)->UseRealTime();
}  // namespace
