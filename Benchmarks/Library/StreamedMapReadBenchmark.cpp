// Reads of a streamed map file whose chunks all lie in a warm chunk cache file, beside the same reads of the
// same map as a local map file. Both readers keep only 8 of the 64 decoded blocks, so most reads decode.

#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/Online/COnlineHeaderStorage.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include "MapBenchmarkFiles.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Container/OnlineHeaderList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using MorvaTest::Bytes;

namespace
{
constexpr uint32_t kBlockLength = 4096;
constexpr uint32_t kBlocks = 64;
constexpr uint32_t kReadSize = 256;
// 8 blocks of 4096 bytes are 32 KiB of the 256 KiB map.
constexpr size_t kDecodedBlocks = 8;

// The using declaration makes WriteChunk public, so that CMapPair can put chunks into the cache
// file itself.
struct WarmCache : Library::COnlineMapCache
{
    using COnlineMapCache::WriteChunk;
};

// One map twice: "bench/map.l2g" on disk, and "bench/b00.lv0" streamed with every chunk in its cache file.
class CMapPair
{
public:
    CMapPair()
    {
        // Called first so that the roots are complete before the static CMapPair is; statics are
        // destroyed in reverse, so the roots still exist while ~CMapPair runs.
        BenchmarkRoots();
        Library::Filesystem::FileInitialize("res", "app");

        const Bytes content = OsmMapStream(kBlocks * kBlockLength);
        // This one writer supplies the local file, the header list and the chunks, so both readers
        // decode identical blocks.
        const MapWriter::MapFileWriter writer =
            MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, kBlockLength).SetContent(content);
        Library::CFile::PutFileContents("bench/map.l2g", writer.Build());
        Library::CFile::PutFileContents("bench/info", MapWriter::BuildOnlineHeaderList({{"b00", "lv0", writer}}));

        Library::CFile info;
        info.Open("bench/info", Library::CFile::EAccessMode::Read);
        Library::COnlineHeaderStorage::LoadHeaders(info);
        Library::COnlineMapCache::Init();
        Library::COnlineMapCache::TOnlineFile file;
        Root::CFilePath cachePath;
        Library::COnlineMapCache::CreateOnlineMap("bench/b00.lv0", cachePath, file);
        // Fills the cache file before m_streamed opens it. The chunk length is passed as 16 bits,
        // so a packed block must stay below 64 KiB, which 4096-byte blocks leave ample room for.
        for (uint32_t block = 0; block < kBlocks; ++block)
        {
            const Bytes chunk = writer.BuildChunk(block);
            WarmCache::WriteChunk(file, static_cast<int32_t>(block), chunk.data(), static_cast<uint16_t>(chunk.size()));
        }

        m_local.Open("bench/map.l2g", Library::CFile::EAccessMode::Read);
        m_streamed.Open(cachePath, Library::CFile::EAccessMode::Read);
        m_reads.TryCreate();
        // Comes last because it ties together the opened reader, the file record used for the
        // chunk writes and the created pool.
        Library::COnlineMapCache::AttachOnlineMap(&m_streamed, file, m_reads);
    }

    // Readers close before the pool and the online cache they were attached to are torn down.
    ~CMapPair()
    {
        m_local.Close();
        m_streamed.Close();
        m_reads.TryInvalidateAndDestroy();
        Library::COnlineMapCache::Destroy();
    }

    Library::CFileMapReaderMT& Local() { return m_local; }
    Library::CFileMapReaderMT& Streamed() { return m_streamed; }

private:
    // Declared ahead of the readers, which are constructed from them and destroyed before them.
    // Each reader has its own cache, so reads of one map do not evict blocks of the other.
    Library::CDataBlockCache m_localBlocks{kDecodedBlocks};
    Library::CDataBlockCache m_streamedBlocks{kDecodedBlocks};
    Library::CFileMapReaderMT m_local{m_localBlocks};
    Library::CFileMapReaderMT m_streamed{m_streamedBlocks};
    // Where a read that waited for a chunk would go on; with every chunk cached none waits.
    Library::LFThreadPool m_reads{Root::CString("Streamed reads"), 1};
};

CMapPair& Maps()
{
    // Built by the first benchmark that asks, before its timed loop starts, and shared by the
    // later ones.
    static CMapPair maps;
    return maps;
}

template <class Read> void ReadSpread(benchmark::State& state, Library::CFileMapReaderMT& reader, Read read)
{
    // The fixed seed gives every benchmark the same sequence of offsets, and drawing them inside
    // the loop adds the same work to each.
    std::mt19937 offsets(42);
    // The upper bound is inclusive: for 262144 bytes it is 261888, where a 256-byte read ends
    // exactly at the end. Offsets are not aligned, so a read at 4000 runs to 4256 and needs blocks
    // 0 and 1.
    std::uniform_int_distribution<uint32_t> pick(0, reader.GetLength() - kReadSize);
    char buffer[kReadSize];
    for (auto _ : state)
    {
        if (!read(reader, buffer, pick(offsets)))
        {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(buffer);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kReadSize);
}

// Seek and Read share the reader's position, so two threads must not use this on one reader.
bool ReadNow(Library::CFileMapReaderMT& reader, char* buffer, uint32_t offset)
{
    unsigned int got = 0;
    reader.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin);
    return reader.Read(buffer, kReadSize, &got).IsSuccess() && got == kReadSize;
}

bool ReadAsync(Library::CFileMapReaderMT& reader, char* buffer, uint32_t offset)
{
    // The offset goes with the call, so no Seek is needed. A read that is not ready at once counts
    // as failed: the benchmark measures reads that complete without waiting for a chunk.
    auto read = reader.ReadAsync(buffer, offset, kReadSize);
    return read.IsReady() && read.GetValue().m_nBytesRead == kReadSize;
}

void BM_LocalMapRead(benchmark::State& state)
{
    ReadSpread(state, Maps().Local(), ReadNow);
}
void BM_StreamedMapRead(benchmark::State& state)
{
    ReadSpread(state, Maps().Streamed(), ReadNow);
}
void BM_LocalMapReadAsync(benchmark::State& state)
{
    ReadSpread(state, Maps().Local(), ReadAsync);
}
void BM_StreamedMapReadAsync(benchmark::State& state)
{
    ReadSpread(state, Maps().Streamed(), ReadAsync);
}
}  // namespace

BENCHMARK(BM_LocalMapRead);
BENCHMARK(BM_StreamedMapRead);
BENCHMARK(BM_LocalMapReadAsync);
BENCHMARK(BM_StreamedMapReadAsync);
