// Seeds of the container formats: map files, ".pak" packages, the online header and map lists, and cache files
// of streamed map files as the online map cache writes them.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/Online/COnlineHeaderStorage.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Container/OnlineHeaderList.h"
#include "MapWriter/Container/OnlineMapList.h"
#include "MapWriter/Package/PakWriter.h"

#include <cstdlib>

namespace MorvaFuzz
{
namespace
{
using MorvaTest::Bytes;
using MapWriter::EMapFileTag;
using MapWriter::MapFileWriter;

// Custom blocks are stored as they are: the targets' decoder copies them.
Bytes Stored(const Bytes& plain)
{
    return plain;
}

// The name becomes the seed's file name; tag and jp2 go to Writer unchanged.
struct TMapSeed
{
    const char* name;
    EMapFileTag tag;
    bool jp2;
};

constexpr TMapSeed kMapSeeds[] = {{"map1", EMapFileTag::Map1, false},    {"map2", EMapFileTag::Map2, false},
                                  {"map3", EMapFileTag::Map3, false},    {"map4", EMapFileTag::Map4, false},
                                  {"map4-jp2", EMapFileTag::Map4, true}, {"map5", EMapFileTag::Map5, false},
                                  {"mapc", EMapFileTag::MapC, false}};

// Common source of the map files, the header list's map5 record and the cache files. Content is
// the same for each tag, so seeds of different tags differ by container form and not by payload.
MapFileWriter Writer(EMapFileTag tag, bool jp2 = false)
{
    MapFileWriter writer(tag, 512);
    writer.SetContent(MorvaTest::SampleText(1500, 3)).UseJp2Files(jp2);
    // Only MapC gets custom blocks, passed through Stored; the other tags are built without them.
    if (tag == EMapFileTag::MapC)
        writer.SetCustomBlocks({1}, Stored);
    return writer;
}

void WriteMapFiles(const CSeedFolder& seeds)
{
    // Each seed gets a writer of its own, so no setting carries over to the next.
    for (const TMapSeed& seed : kMapSeeds)
        seeds.Add("MapFileFuzzer", seed.name, Writer(seed.tag, seed.jp2).Build());
    // A table entry pointing into the previous record, and a file cut inside its table.
    seeds.Add("MapFileFuzzer", "overlap", Writer(EMapFileTag::Map4, true).PointIntoPreviousRecord(2).Build());
    seeds.Add("MapFileFuzzer", "cut", Writer(EMapFileTag::Map1).TruncateTo(1200).Build());
}

void WritePackages(const CSeedFolder& seeds)
{
    using MapWriter::PakWriter;
    // Each format gives two packages, which makes four seeds: pak1, pak1-past-end, pak2 and
    // pak2-past-end.
    for (const PakWriter::EFormat format : {PakWriter::EFormat::Utf16Names, PakWriter::EFormat::ByteNames})
    {
        PakWriter pak(format);
        pak.Add("Sound.OGG", "OggS data");
        pak.Add("dir/b.txt", "bee");
        // The name holds é as the two UTF-8 bytes C3 A9, so it is not plain ASCII in either
        // format.
        pak.Add("caf\xC3\xA9.txt", std::string(300, 'x'));
        const std::string name = format == PakWriter::EFormat::Utf16Names ? "pak1" : "pak2";
        seeds.Add("PakFuzzer", name, pak.Build());
        // The entry holds one byte but states 1u << 30, which is 1073741824. It is added after the
        // first Build because pak is reused, and the intact package must not contain it.
        pak.Add("past-end", "z").m_size = 1u << 30;
        seeds.Add("PakFuzzer", name + "-past-end", pak.Build());
    }
}

void WriteOnlineLists(const CSeedFolder& seeds)
{
    using MapWriter::OnlineHeaderRecord;
    const MapFileWriter map5 = Writer(EMapFileTag::Map5);
    seeds.Add("OnlineHeaderListFuzzer", "two",
              MapWriter::BuildOnlineHeaderList({OnlineHeaderRecord("fzz", "lv0", map5),
                                                OnlineHeaderRecord("deu", "lv1", EMapFileTag::Map2, 10, 4, 3)}));
    seeds.Add("OnlineHeaderListFuzzer", "short",
              MapWriter::BuildOnlineHeaderList({OnlineHeaderRecord("abc", "lv0", map5)}, 5));
    seeds.Add("OnlineHeaderListFuzzer", "empty", MapWriter::BuildOnlineHeaderList({}));

    MapWriter::OnlineMapRecord germany;
    germany.name = u"deu";
    MapWriter::OnlineMapRecord usa;
    // The name has 14 characters against three in "deu", and the header gets 456 elements of value
    // 7, while germany keeps its default header.
    usa.name = u"usa4567890abcd";
    usa.header.assign(456, 7);
    seeds.Add("OnlineMapListFuzzer", "two", MapWriter::BuildOnlineMapList("OM 1.0 2024.06", {germany, usa}));
    seeds.Add("OnlineMapListFuzzer", "long-count", MapWriter::BuildOnlineMapList("OM 1.0", {germany}, 1000));
}

// The online map cache itself creates the file from the stored header and stores the chunks given.
struct CacheFile : Library::COnlineMapCache
{
    using COnlineMapCache::WriteChunk;
};

// Runs the cache's own path: a one-record header list is written and loaded, the cache creates the
// map from it, the chunks are stored in the order given, and the finished file is read back. Any
// failing step aborts, so no seed is made from a half-written file.
Bytes CacheFileOf(const MapFileWriter& writer, const std::vector<uint32_t>& chunks)
{
    const CFuzzRoots& roots = CFuzzRoots::Get();
    // "fzz" and "lv0" have to match the "maps/fzz.lv0" requested below, since the cache finds the
    // stored header by that map.
    const Bytes list = MapWriter::BuildOnlineHeaderList({MapWriter::OnlineHeaderRecord("fzz", "lv0", writer)});
    WriteFile(roots.Writable("info"), list.data(), list.size());
    Library::CFile info;
    // LoadHeaders runs only if Open succeeded, as || stops at the first failure.
    if (!info.Open("info", Library::CFile::EAccessMode::Read).IsSuccess() ||
        !Library::COnlineHeaderStorage::LoadHeaders(info))
        std::abort();
    info.Close();

    Library::COnlineMapCache::TOnlineFile file;
    Root::CFilePath cachePath;
    if (!Library::COnlineMapCache::CreateOnlineMap("maps/fzz.lv0", cachePath, file).IsSuccess())
        std::abort();
    for (const uint32_t index : chunks)
    {
        // The size is passed as uint16_t, so a chunk may have at most 65535 bytes.
        const Bytes chunk = writer.BuildChunk(index);
        if (!CacheFile::WriteChunk(file, static_cast<int32_t>(index), chunk.data(),
                                   static_cast<uint16_t>(chunk.size())))
            std::abort();
    }
    // Destroy comes before the read, so the bytes are those the file has once the cache is torn
    // down.
    Library::COnlineMapCache::Destroy();
    const std::string bytes = ReadFile(roots.Writable("maps/fzz.lv0.online"));
    // The content is already copied into bytes. Clearing matters because each call uses the same
    // "info" and "maps/fzz.lv0.online" names.
    roots.ClearWritable();
    return Bytes(bytes.begin(), bytes.end());
}

void WriteCacheFiles(const CSeedFolder& seeds)
{
    // Chunks are stored out of order, 2 before 0 and 1.
    seeds.Add("OnlineCacheFileFuzzer", "map5-all", CacheFileOf(Writer(EMapFileTag::Map5), {2, 0, 1}));
    seeds.Add("OnlineCacheFileFuzzer", "map5-some", CacheFileOf(Writer(EMapFileTag::Map5), {1}));
    seeds.Add("OnlineCacheFileFuzzer", "mapc-all", CacheFileOf(Writer(EMapFileTag::MapC), {0, 1, 2}));
    seeds.Add("OnlineCacheFileFuzzer", "map4-jp2", CacheFileOf(Writer(EMapFileTag::Map4, true), {0, 1}));
    // With no chunks the loop is skipped, and the seed is the file just as CreateOnlineMap left
    // it.
    seeds.Add("OnlineCacheFileFuzzer", "map2-none", CacheFileOf(Writer(EMapFileTag::Map2), {}));
}
}  // namespace

void WriteFileSeeds(const CSeedFolder& seeds)
{
    WriteMapFiles(seeds);
    WritePackages(seeds);
    WriteOnlineLists(seeds);
    // Unlike the three before it, this step runs the engine's cache and needs the writable folder.
    WriteCacheFiles(seeds);
}
}  // namespace MorvaFuzz
