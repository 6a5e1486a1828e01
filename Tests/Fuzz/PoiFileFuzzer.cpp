// Loads, through the map manager, a country map whose POI tree file holds the input, and reads it the ways the
// engine does: the chunk header, the tiles of both levels of detail, each tile's POIs with their names, brand names
// and details, the tile's names in one batch, and POI ids of the offsets the input and the POIs name. Every read
// ends, with a value or a failure inside its future, within its deadline; nothing throws to the caller.
#include "Fuzz/Support/FuzzMaps.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "MapReader/Source/MapReader/PoiReader/MakePoiId.h"
#include "MapReader/Source/MapReader/PoiReader/PoiFileReader.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
const Library::CIso kFuzzed("fra");
const Library::LONGRECT kEverywhere(-18000000, 9000000, 18000000, -9000000);
// Enough to reach every kind of record without letting a large input multiply the work.
constexpr size_t kMaxTiles = 8;
constexpr size_t kMaxPois = 16;

// The outcome of a future that must end in time; a hang is a finding.
template <class T> std::exception_ptr Settle(const Library::CFuture<T>& future)
{
    if (future.WaitFor(std::chrono::seconds(20)) != Library::EFutureStatus::Ready)
        std::abort();
    return future.GetException();
}

template <class T> bool Take(Library::CFuture<T> future, T& value)
{
    if (Settle(future))
        return false;
    value = future.GetValue();
    return true;
}

void ReadPois(MapReader::IPoiTile& tile, std::vector<unsigned int>& offsets)
{
    Root::Enumerator<MapReader::IPoi::Ptr> pois;
    if (!Take(tile.GetData({MapReader::EPoiType::Unknown}), pois))
        return;
    std::vector<MapReader::IPoi::Ptr> some;
    for (MapReader::IPoi::Ptr poi = pois->GetNext(); poi && some.size() < kMaxPois; poi = pois->GetNext())
        some.push_back(poi);
    for (const MapReader::IPoi::Ptr& poi : some)
    {
        Settle(poi->GetName());
        Settle(poi->GetBrandName());
        Settle(poi->GetDetail());
        offsets.push_back(static_cast<unsigned int>(dynamic_cast<const MapReader::CPoi&>(*poi).GetOffset()));
    }
    Root::Enumerator<MapReader::IPoi::Ptr> named =
        std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IPoi::Ptr>>>(some);
    Settle(tile.GetNameData(named));
}

void ReadFile(MapReader::MapManagerImpl& manager, const uint8_t* data, size_t size)
{
    MapReader::CHUNK_HEADER chunk;
    if (!Take(MapReader::PoiReader::Helper::ReadPoiChunk(manager, kFuzzed), chunk))
        return;
    const bool entryPoint = MapReader::PoiReader::EntryPointAsMainPosition(chunk);
    std::vector<unsigned int> offsets;
    for (size_t at = 0; at + 4 <= size && offsets.size() < 4; at += 4)
    {
        uint32_t word = 0;
        std::memcpy(&word, data + at, sizeof(word));
        offsets.push_back(word);
    }
    for (const int lod : {0, 1})
    {
        std::vector<MapReader::IPoiTile::Ptr> tiles;
        if (!Take(MapReader::PoiReader::GetPois(manager.shared_from_this(), 1, kFuzzed, kEverywhere,
                                                MapReader::Lod(lod), entryPoint),
                  tiles))
            continue;
        for (size_t at = 0; at < tiles.size() && at < kMaxTiles; ++at)
            ReadPois(*tiles[at], offsets);
    }
    for (const unsigned int offset : offsets)
        Settle(MapReader::PoiReader::MakePoiId(manager, kFuzzed, offset));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MapReader::MapManagerImpl& manager = MorvaFuzz::MapManagerOver(MorvaTest::CountryMapFolder(kFuzzed.GetText()));
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    const MapWriter::Bytes poi = MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096)
                                     .SetContent(MapWriter::Bytes(data, data + size))
                                     .Build();
    MorvaFuzz::WriteFile(roots.Writable("maps/fra.x.2018.06/fra.poi"), poi.data(), poi.size());
    if (!manager.LoadOfflineMaps(Root::CFilePath("maps"), {kFuzzed}))
        std::abort();
    ReadFile(manager, data, size);
    manager.UnloadMaps({kFuzzed});
    return 0;
}
