// Feeds arbitrary bytes to a loaded country map as the content of its POI tree file of the older, quad-tree format,
// beside a POI name file written by the map writer: the tiles of the whole world and of a small box at levels of
// detail 0 and 1 come or fail, and so do the POIs of the first tiles, their ids, names and details; nothing hangs,
// nothing reads past the file, and no tree costs more nodes than the file has words.
#include "Fuzz/Support/FuzzMaps.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "MapReader/Source/MapReader/Poi/QuadTreePoiReader.h"
#include "MapWriter/Names/NameFile.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <chrono>
#include <cstdlib>

namespace
{
const Library::CIso kFuzzed("deu");
constexpr size_t kTilesRead = 8;
constexpr size_t kPoisRead = 8;

// The future's outcome, which must come within the deadline.
template <class T> void Settle(const Library::CFuture<T>& future)
{
    if (future.WaitFor(std::chrono::seconds(30)) != Library::EFutureStatus::Ready)
        std::abort();
}

// The map of the fuzzed POI tree, with the names its POIs point at.
MapWriter::MapFolder FuzzedFolder()
{
    MapWriter::MapFolder folder = MorvaTest::CountryMapFolder(kFuzzed.GetText());
    MapWriter::NameFile names;
    names.records = {{7, "Pergamonmuseum"}, {10, "Zur Letzten Instanz"}};
    names.languages = {{"eng", 1, {0, 1}}};
    folder.files.files[MapWriter::EMapFileKind::PoiName] =
        MorvaTest::BlockCompressedMapFile(MapWriter::EncodeNameFile(names).content);
    return folder;
}

void ReadPois(const MapReader::IPoiTile::Ptr& tile)
{
    Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> data = tile->GetData({MapReader::EPoiType::Unknown});
    Settle(data);
    if (data.HasException())
        return;
    Root::Enumerator<MapReader::IPoi::Ptr> pois = data.GetValue();
    size_t read = 0;
    for (MapReader::IPoi::Ptr poi = pois->GetNext(); poi && read < kPoisRead; poi = pois->GetNext(), ++read)
    {
        Settle(poi->GetName());
        Settle(poi->GetBrandName());
        Settle(poi->GetDetail());
        const auto& record = dynamic_cast<const MapReader::CPoi&>(*poi);
        if (MapReader::PoiReader::Deprecated::MakePoiId(kFuzzed, static_cast<unsigned>(record.GetOffset()))
                .GetValue() != poi->GetId())
            std::abort();
    }
    Settle(tile->GetNameData(pois));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MapReader::MapManagerImpl& manager = MorvaFuzz::MapManagerOver(FuzzedFolder());
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    const MapWriter::Bytes poiTree = MorvaTest::BlockCompressedMapFile(MapWriter::Bytes(data, data + size));
    MorvaFuzz::WriteFile(roots.Writable("maps/deu.x.2018.06/deu.poi"), poiTree.data(), poiTree.size());
    if (!manager.LoadOfflineMaps(Root::CFilePath("maps"), {kFuzzed}))
        std::abort();
    // The provider whose ids MakePoiId makes.
    const short provider = Root::CSingleton<MapReader::CMapContentManager>::ref().GetInternalPoisProvider();
    for (const Library::LONGRECT& rect :
         {Library::LONGRECT(-18000000, 9000000, 18000000, -9000000), Library::LONGRECT(0, 1000, 1000, 0)})
        for (const int lod : {0, 1})
        {
            Library::CFuture<std::vector<MapReader::IPoiTile::Ptr>> tiles = MapReader::PoiReader::Deprecated::GetPois(
                manager.shared_from_this(), provider, kFuzzed, rect, MapReader::Lod::FromNew(lod));
            Settle(tiles);
            if (tiles.HasException())
                continue;
            const std::vector<MapReader::IPoiTile::Ptr> found = tiles.GetValue();
            for (size_t k = 0; k < found.size() && k < kTilesRead; ++k)
                ReadPois(found[k]);
        }
    manager.UnloadMaps({kFuzzed});
    return 0;
}
