// The POIs with their names in a city box, through the facade (the tiles of the box, each tile's POIs and their
// names read from a block-compressed POI file), beside a brute-force scan of the same records; and a POI id made
// from a record offset, beside a binary search on a prepared vector of tile offsets. A synthetic city: 128 tiles of
// 100 named POIs each.
// Both sides work on decoded bytes in memory: the facade is warmed first, so that the block cache holds the file,
// and the scan decodes every record and the names in the box from the file's own bytes, through the tile's name
// table, as the reader does. Times are wall times: steps whose reads are still on their way run on the reader's
// pool. The query and the scan run also on a map ten times larger (ten such cities side by side in a tree of
// sixteen strips, the others empty; the box in the first): the scan grows with the map, the query only with the box.

#include "Library/Source/File/IStream.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapObjects/NameStrings.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MultilangRecords.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/PoiMaps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int kTreeDepth = 7;  // 128 tiles
constexpr int kPoisPerTile = 100;
const Library::CIso kCity("fra");
// The country map's box, and a box of about one eighth of it in the middle.
const MapWriter::Bounds kMapBox{700000, 4750000, 800000, 4700000};
constexpr int32_t kCityWidth = 100000;
const Library::LONGRECT kCityBox(740000, 4735000, 760000, 4720000);

// Splits the box in halves, by longitude then latitude, down to kTreeDepth; each leaf one tile of POIs on a grid.
MapWriter::KdNode CityTree(const MapWriter::Bounds& box, int depth, MapWriter::PoiFile& file, int& count, bool filled)
{
    if (depth == kTreeDepth)
    {
        std::vector<MapWriter::PoiEntry> pois;
        for (int i = 0; filled && i < kPoisPerTile; ++i)
        {
            const int32_t x = box.left + (box.right - box.left) * (i % 10) / 10;
            const int32_t y = box.bottom + (box.top - box.bottom) * (i / 10) / 10;
            const std::string name = "Place " + std::to_string(count++);
            pois.push_back(MorvaTest::PoiRecord(static_cast<uint16_t>(1 + i % 4), x, y, name));
        }
        file.tiles.push_back(filled ? MorvaTest::PoiTileOf({MorvaTest::PoiBlock(1, pois)}) : MorvaTest::PoiTileOf({}));
        return MapWriter::KdNode::Leaf(static_cast<uint32_t>(file.tiles.size() - 1));
    }
    const bool latitude = depth % 2 == 1;
    MapWriter::Bounds low = box;
    MapWriter::Bounds high = box;
    const int32_t split = latitude ? (box.top + box.bottom) / 2 : (box.left + box.right) / 2;
    (latitude ? low.top : low.right) = split;
    (latitude ? high.bottom : high.left) = split;
    MapWriter::KdNode left = CityTree(low, depth + 1, file, count, filled);
    MapWriter::KdNode right = CityTree(high, depth + 1, file, count, filled);
    return MapWriter::KdNode::Split(latitude, static_cast<uint32_t>(split), false, std::move(left), std::move(right));
}

template <class T> bool Take(Library::CFuture<T> future, T& value)
{
    if (future.WaitFor(std::chrono::seconds(10)) != Library::EFutureStatus::Ready || future.GetException())
        return false;
    value = future.GetValue();
    return true;
}

// Strips [first, first + count) of kCityWidth side by side, split in halves (the tree must be complete); the
// first `cities` of them are cities, the others tiles without POIs.
MapWriter::KdNode Strips(int first, int count, int cities, MapWriter::PoiFile& file, int& poiCount)
{
    MapWriter::Bounds box = kMapBox;
    box.left += first * kCityWidth;
    box.right = box.left + count * kCityWidth;
    if (count == 1)
        return CityTree(box, 0, file, poiCount, first < cities);
    const int half = count / 2;
    return MapWriter::KdNode::Split(false, static_cast<uint32_t>(box.left + half * kCityWidth), false,
                                    Strips(first, half, cities, file, poiCount),
                                    Strips(first + half, half, cities, file, poiCount));
}

int StripsFor(int cities)
{
    int strips = 1;
    while (strips < cities)
        strips *= 2;
    return strips;
}

struct City
{
    explicit City(int cities = 1)
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::PoiFile file;
        file.localRect = kMapBox;
        const int strips = StripsFor(cities);
        file.localRect.right += (strips - 1) * kCityWidth;
        file.globalRect = file.localRect;
        int count = 0;
        file.localTree = Strips(0, strips, cities, file, count);
        file.globalTree = std::nullopt;
        MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::PoiMapFolder(kCity.GetText(), file, written));
        manager->Initialize();
        manager->LoadMaps({kCity});
        WarmBlockCache();
        for (const MapWriter::WrittenPoiTile& tile : written.tiles)
        {
            tiles.push_back({tile.offset, static_cast<int32_t>(tile.tableOffset)});
            for (const std::vector<uint32_t>& block : tile.recordOffsets)
                records.insert(records.end(), block.begin(), block.end());
        }
    }
    // Every block of the POI file decoded into the block cache, as after the first queries.
    void WarmBlockCache() const
    {
        const std::shared_ptr<Library::CFile> file =
            MapReader::PoiReader::Helper::GetPoiFileHandle(*MapReader::CSDKMapReader::Services(), kCity);
        std::vector<uint8_t> bytes;
        if (!file || !Take(MapReader::ReadExactly(file, 0, file->GetLength()), bytes))
            throw std::runtime_error("the POI file cannot be read");
    }
    ~City()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    MorvaTest::ScopedMorvaRoots roots;
    MapWriter::WrittenPoiFile written;
    struct TTile
    {
        uint32_t offset;
        int32_t tableOffset;
    };
    std::vector<TTile> tiles;  // ascending offsets
    std::vector<uint32_t> records;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
};

// Through the facade, the names of the POIs in the box, copied out.
size_t FacadeNames(MapReader::ISDKMapReader& reader, std::vector<std::string>& names, size_t& failures)
{
    MapReader::ISDKMapReader::PoiTiles tiles;
    if (!Take(reader.GetPois(kCityBox, MapReader::Lod(0)), tiles))
        return ++failures, 0;
    for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
    {
        Root::Enumerator<MapReader::IPoi::Ptr> pois;
        Root::Enumerator<MapReader::IName::Ptr> tileNames;
        if (!Take(tile->GetData({MapReader::EPoiType::Unknown}), pois) || !Take(tile->GetNameData(pois), tileNames))
        {
            ++failures;
            continue;
        }
        // Each POI and its name read in turn and kept by none: lent by the enumerators, not shared.
        pois->Reset();
        for (const MapReader::IPoi* poi = pois->GetNextLent(); poi; poi = pois->GetNextLent())
        {
            const MapReader::IName* const name = tileNames->GetNextLent();
            if (name && kCityBox.IsPointInside(poi->GetPosition().lX, poi->GetPosition().lY))
                names.emplace_back(name->ToString().GetBuffer());
        }
    }
    return names.size();
}

void BM_PoiNamesInCityBox(benchmark::State& state)
{
    const City city(static_cast<int>(state.range(0)));
    size_t failures = 0;
    std::vector<std::string> names;
    for (auto _ : state)
    {
        names.clear();
        benchmark::DoNotOptimize(FacadeNames(city.manager->Facade(), names, failures));
    }
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["pois"] = static_cast<double>(names.size());
}
BENCHMARK(BM_PoiNamesInCityBox)->ArgName("cities")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond)->UseRealTime();

uint32_t WordAt(const std::vector<uint8_t>& bytes, uint32_t at)
{
    Library::IStream<unsigned char> stream(bytes.data() + at, bytes.size() - at);
    return stream.Read<uint32_t>();
}

// The text of a name index through the index array of record 0 of the tile's table, as the name readers go.
Root::CString IndexedName(const std::vector<uint8_t>& bytes, uint32_t tableOffset, int32_t index)
{
    const MapReader::MultilangRecord first =
        MapReader::ParseMultilangRecords(bytes.data() + tableOffset + 1, bytes.size() - tableOffset - 1, 1,
                                         MultiTablePlain)[0];
    const uint32_t record = WordAt(bytes, first.offset + 4 * MapReader::Name::Detail::MultiLangIndexOf(index));
    return MapReader::Name::Detail::DecodeNameText(bytes.data() + record + 1, bytes.size() - record - 1, false).text;
}

void BM_ScanPoiRecordsInMemory(benchmark::State& state)
{
    const City city(static_cast<int>(state.range(0)));
    const std::vector<uint8_t>& bytes = city.written.content;
    std::vector<std::string> names;
    for (auto _ : state)
    {
        names.clear();
        for (const MapWriter::WrittenPoiTile& tile : city.written.tiles)
            for (const std::vector<uint32_t>& block : tile.recordOffsets)
                for (const uint32_t offset : block)
                {
                    Library::IStream<unsigned char> stream(bytes.data() + offset, MapReader::TPoiRecord::kSize);
                    const MapReader::TPoiRecord record = MapReader::ReadPoiRecord(stream);
                    const Library::LONGPOSITION at = MapReader::PoiPlacesOf(record, false).position;
                    if (kCityBox.IsPointInside(at.lX, at.lY))
                        names.emplace_back(IndexedName(bytes, tile.tableOffset, record.nameOffset).GetBuffer());
                }
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["failures"] = 0;
    state.counters["pois"] = static_cast<double>(names.size());
}
BENCHMARK(BM_ScanPoiRecordsInMemory)->ArgName("cities")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MakePoiId(benchmark::State& state)
{
    const City city;
    MapReader::ISDKMapReader& reader = city.manager->Facade();
    size_t failures = 0;
    size_t next = 0;
    for (auto _ : state)
    {
        MapReader::CObjectId id;
        if (!Take(reader.MakePoiId(kCity, city.records[next]), id))
            ++failures;
        benchmark::DoNotOptimize(id);
        next = (next + 97) % city.records.size();
    }
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_MakePoiId)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BinarySearchTileOffsets(benchmark::State& state)
{
    const City city;
    size_t next = 0;
    for (auto _ : state)
    {
        const uint32_t offset = city.records[next];
        const auto after =
            std::upper_bound(city.tiles.begin(), city.tiles.end(), offset,
                             [](uint32_t value, const City::TTile& tile) { return value < tile.offset; });
        MapReader::CObjectId id =
            MapReader::CPoiIdImpl::Create(1, kCity, static_cast<int32_t>(offset), std::prev(after)->tableOffset, false);
        benchmark::DoNotOptimize(id);
        next = (next + 97) % city.records.size();
    }
    state.counters["failures"] = 0;
}
BENCHMARK(BM_BinarySearchTileOffsets)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace
