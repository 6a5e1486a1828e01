// The areas of a city box (0.4 x 0.3 degree) in a map whose ".ne0" holds 8 x 4 tiles of 4 rectangles, each block
// a water mesh and a 64-cell raster: the facade's tile query, every tile's rectangles and every rectangle's meshes
// through futures and the map reader's pool, beside two baselines: reading the same bytes (header, node table, tile
// records, blocks) with synchronous reads of the same plain file, the floor of the I/O; and decoding the same blocks
// from bytes read into memory once, the meshes' own cost without I/O or scheduling.

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapReader/Source/MapReaderSettings.h"
#include "MapWriter/Areas/AreaTileFile.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/AreaMaps.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kColumns = 8;
constexpr int32_t kRows = 4;
constexpr int32_t kTileSize = 12500;
constexpr uint32_t kStep = 500;
constexpr int kRectsPerTile = 4;
const Library::LONGRECT kCity(720000, 4740000, 760000, 4710000);
const MapWriter::Bounds& kBox = MorvaTest::AreaMaps::kGermanyBox;

Library::LONGRECT TileRect(int32_t column, int32_t row)
{
    const int32_t left = kBox.left + column * kTileSize;
    const int32_t bottom = kBox.bottom + row * kTileSize;
    return {left, bottom + kTileSize, left + kTileSize, bottom};
}

// Halves the columns, then the rows, down to single tiles, numbered column × rows + row.
MapWriter::KdNode Tree(int32_t column, int32_t columns, int32_t row, int32_t rows)
{
    if (columns > 1)
        return MapWriter::KdNode::Split(false, static_cast<uint32_t>((column + columns / 2) * kTileSize / kStep), false,
                                        Tree(column, columns / 2, row, rows),
                                        Tree(column + columns / 2, columns / 2, row, rows));
    if (rows > 1)
        return MapWriter::KdNode::Split(true, static_cast<uint32_t>((row + rows / 2) * kTileSize / kStep), false,
                                        Tree(column, 1, row, rows / 2), Tree(column, 1, row + rows / 2, rows / 2));
    return MapWriter::KdNode::Leaf(static_cast<uint32_t>(column * kRows + row));
}

MapWriter::AreaTileFile CityTiles()
{
    MapWriter::AreaGeometryBlock block = MorvaTest::AreaMaps::WaterSquare();
    block.format = MapWriter::EAreaPointFormat::ShortWithRaster;
    block.rasters = {{15, {}}};
    block.rasters[0].rows = {0xF0F0, 0x0F0F, 0xF0F0, 0x0F0F, 0xF0F0, 0x0F0F, 0xF0F0, 0x0F0F};
    const MapWriter::Bytes bytes = MapWriter::EncodeAreaGeometryBlock(block);
    MapWriter::AreaTileFile file;
    file.box = kBox;
    file.splitStep = kStep;
    file.tree = Tree(0, kColumns, 0, kRows);
    for (int32_t column = 0; column < kColumns; ++column)
        for (int32_t row = 0; row < kRows; ++row)
        {
            const Library::LONGRECT rect = TileRect(column, row);
            const MapWriter::Bounds bounds{rect.lLeft, rect.lTop, rect.lRight, rect.lBottom};
            file.tiles.push_back({std::vector<MapWriter::AreaRectRecord>(kRectsPerTile, {bounds, bytes, {}})});
        }
    return file;
}

using Tiles = Root::Enumerator<std::shared_ptr<MapReader::IAreaTile>>;
using Rects = Root::Enumerator<std::shared_ptr<MapReader::IAreaRect>>;

struct Storage
{
    Storage()
    {
        Settings().mFileHandling = MapReader::CMapReaderSettings::UnCompressed;
        Library::Filesystem::FileInitialize("res", "app");
        const MapWriter::AreaTileFile tiles = CityTiles();
        const MapWriter::WrittenAreaTileFile written = MapWriter::EncodeAreaTileFile(tiles);
        MapWriter::WriteMapFolder(
            roots.Writable("maps"),
            MorvaTest::AreaMaps::Folder("deu", {{MapWriter::EMapFileKind::NewArea0, written.bytes}}, false));
        manager->Initialize();
        manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")});
        // The reads the query makes: header, node table, and the record and blocks of every tile meeting the city.
        reads.emplace_back(0, 44);
        const uint32_t nodes = written.tileOffsets.back() + 1 + 24 * kRectsPerTile;
        reads.emplace_back(nodes, written.blockOffsets[0][0] - nodes);
        for (int32_t column = 0; column < kColumns; ++column)
            for (int32_t row = 0; row < kRows; ++row)
            {
                if (!TileRect(column, row).Intersects(kCity))
                    continue;
                const size_t tile = static_cast<size_t>(column * kRows + row);
                reads.emplace_back(written.tileOffsets[tile], 1);
                reads.emplace_back(written.tileOffsets[tile] + 1, 24 * kRectsPerTile);
                for (const uint32_t block : written.blockOffsets[tile])
                {
                    reads.emplace_back(block, static_cast<uint32_t>(tiles.tiles[tile].rects[0].block.size()));
                    blocks.push_back(tiles.tiles[tile].rects[0].block);
                }
                ++tileCount;
            }
    }
    ~Storage()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
        Settings().mFileHandling = MapReader::CMapReaderSettings::Compressed;
    }

    static MapReader::CMapReaderSettings& Settings() { return Root::CSingleton<MapReader::CMapReaderSettings>::ref(); }

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
    std::vector<std::pair<uint32_t, uint32_t>> reads;
    // The bytes of the blocks among the reads, in the same order.
    std::vector<std::vector<uint8_t>> blocks;
    size_t tileCount = 0;
};

// Every mesh of the city, waiting for each level of futures in turn.
size_t ReadCity(MapReader::ISDKMapReader& reader)
{
    Library::CFuture<Tiles> query = reader.GetAreas(kCity, MapReader::Lod(0));
    Tiles tiles = query.GetValue();
    std::vector<Library::CFuture<Rects>> rectReads;
    for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
        rectReads.push_back(tile->GetAreaRects());
    std::vector<Library::CFuture<MapReader::AreaGeometries>> meshReads;
    for (Library::CFuture<Rects>& read : rectReads)
    {
        Rects rects = read.GetValue();
        for (auto rect = rects->GetNext(); rect; rect = rects->GetNext())
            meshReads.push_back(rect->GetGeometries(~EAreaType{0}));
    }
    size_t vertices = 0;
    for (Library::CFuture<MapReader::AreaGeometries>& read : meshReads)
    {
        const MapReader::AreaGeometries meshes = read.GetValue();
        for (const auto& mesh : *meshes)
            vertices += mesh->GetVertices().size();
    }
    return vertices + tiles->GetCount();
}

void BM_AreasOfACityWithMeshes(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCity(storage.manager->Facade()));
    state.counters["tiles"] = static_cast<double>(storage.tileCount);
}
BENCHMARK(BM_AreasOfACityWithMeshes)->UseRealTime();

void BM_SameAreaBytesReadDirectly(benchmark::State& state)
{
    const Storage storage;
    Library::CFile file;
    if (!file.Open("maps/deu.x.2018.06/deu.ne0", Library::CFile::EAccessMode::Read).IsSuccess())
        state.SkipWithError("the area file did not open");
    std::vector<unsigned char> buffer;
    int64_t failed = 0;
    for (auto _ : state)
        for (const auto& [position, size] : storage.reads)
        {
            buffer.resize(size);
            unsigned int read = 0;
            const bool placed = file.Seek(static_cast<int>(position), Library::CFile::ESeekMode::Begin);
            if (!placed || !file.Read(buffer.data(), size, &read).IsSuccess() || read != size)
                ++failed;
            benchmark::DoNotOptimize(buffer.data());
        }
    // The query fails its future on any such read; here they are counted, and a run with any is no comparison.
    state.counters["errors"] = static_cast<double>(failed);
    state.counters["tiles"] = static_cast<double>(storage.tileCount);
    state.counters["reads"] = static_cast<double>(storage.reads.size());
}
BENCHMARK(BM_SameAreaBytesReadDirectly)->UseRealTime();
void BM_SameAreaBlocksDecodedInMemory(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state)
    {
        size_t vertices = 0;
        for (const std::vector<uint8_t>& block : storage.blocks)
            for (const auto& mesh : MapReader::AreaReader::Helper::LoadRectGeometries(std::vector<uint8_t>(block),
                                                                                       ~EAreaType{0}))
                vertices += mesh->GetVertices().size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["tiles"] = static_cast<double>(storage.tileCount);
}
BENCHMARK(BM_SameAreaBlocksDecodedInMemory)->UseRealTime();
}  // namespace
