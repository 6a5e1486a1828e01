// Reads of a block-compressed map file through CFileMapReaderMT, sequential and random, with the block cache
// cold (every block decoded) and warm (every block cached), on 1 and 4 threads; beside them the same blocks
// decoded directly with Zstandard, which is what a cold read cannot beat, and a copy from memory for warm ones.

#include "Library/Source/File/CFileMapReaderMT.h"

#include "MapWriter/Container/MapFileWriter.h"
#include "Support/Compressed/CompressedFixtures.h"

#include <benchmark/benchmark.h>
#include <zstd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

using MorvaTest::Bytes;

namespace
{
constexpr uint32_t kBlockLength = 16 * 1024;
constexpr uint32_t kLength = 2 * 1024 * 1024;
constexpr uint32_t kSequentialRead = 4096;
constexpr uint32_t kRandomRead = 256;
constexpr int kRandomReads = 512;

struct MapFixture
{
    ~MapFixture()
    {
        std::error_code error;
        std::filesystem::remove_all(std::filesystem::path(path).parent_path(), error);
    }

    Bytes content;
    std::vector<Bytes> packedBlocks;  // as in the file
    std::string path;
};

const MapFixture& Fixture()
{
    static const MapFixture fixture = []
    {
        MapFixture made;
        made.content = MorvaTest::SampleText(kLength, 5);
        for (uint32_t start = 0; start < kLength; start += kBlockLength)
            made.packedBlocks.push_back(MorvaTest::ZstdCompress(
                Bytes(made.content.begin() + start, made.content.begin() + start + kBlockLength)));
        std::string folder = (std::filesystem::temp_directory_path() / "morva-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        made.path = folder + "/bench.map";
        MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, kBlockLength).SetContent(made.content).WriteTo(made.path);
        return made;
    }();
    return fixture;
}

// Offsets of the random reads of one thread, the same in every run.
std::vector<uint32_t> RandomOffsets(uint32_t seed)
{
    std::vector<uint32_t> offsets;
    for (int i = 0; i < kRandomReads; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        offsets.push_back((seed >> 4) % (kLength - kRandomRead));
    }
    return offsets;
}

bool ReadSequential(Library::CFile& reader, Bytes& buffer)
{
    reader.Seek(0, Library::CFile::ESeekMode::Begin);
    unsigned int got = 0;
    uint32_t total = 0;
    while (reader.Read(buffer.data(), kSequentialRead, &got).IsSuccess())
        total += got;
    return total == kLength;
}

bool ReadRandom(Library::CFile& reader, const std::vector<uint32_t>& offsets, Bytes& buffer)
{
    for (uint32_t offset : offsets)
    {
        reader.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin);
        unsigned int got = 0;
        if (!reader.Read(buffer.data(), kRandomRead, &got).IsSuccess() || got != kRandomRead)
            return false;
    }
    return true;
}

// Shared by all threads, every block cached before the first measured read.
Library::CFileMapReaderMT& WarmReader()
{
    static Library::CDataBlockCache cache;
    static Library::CFileMapReaderMT* const reader = []
    {
        auto* opened = new Library::CFileMapReaderMT(cache);
        Bytes buffer(kSequentialRead);
        if (!opened->Open(Fixture().path.c_str(), Library::CFile::EAccessMode::Read).IsSuccess() ||
            !ReadSequential(*opened, buffer))
            std::abort();
        return opened;
    }();
    return *reader;
}

template <class Read>
void ReadCold(benchmark::State& state, Read read)
{
    Bytes buffer(kSequentialRead);
    for (auto _ : state)
    {
        // A private cache per thread and run: every block is read and decoded.
        Library::CDataBlockCache cache;
        Library::CFileMapReaderMT reader(cache);
        if (!reader.Open(Fixture().path.c_str(), Library::CFile::EAccessMode::Read).IsSuccess() ||
            !read(reader, buffer))
        {
            state.SkipWithError("reading failed");
            break;
        }
    }
}

template <class Read>
void ReadWarm(benchmark::State& state, Read read)
{
    Bytes buffer(kSequentialRead);
    Library::CFileMapReaderMT& reader = WarmReader();
    for (auto _ : state)
    {
        if (!read(reader, buffer))
        {
            state.SkipWithError("reading failed");
            break;
        }
    }
}

void BM_MapReaderSequentialCold(benchmark::State& state)
{
    ReadCold(state, ReadSequential);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

void BM_MapReaderSequentialWarm(benchmark::State& state)
{
    ReadWarm(state, ReadSequential);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

void BM_MapReaderRandomCold(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    ReadCold(state, [&](Library::CFile& reader, Bytes& buffer) { return ReadRandom(reader, offsets, buffer); });
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

void BM_MapReaderRandomWarm(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    ReadWarm(state, [&](Library::CFile& reader, Bytes& buffer) { return ReadRandom(reader, offsets, buffer); });
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

// Baseline of the cold reads: each block decoded straight from its compressed bytes.
void BM_ZstdDecodeAllBlocks(benchmark::State& state)
{
    Bytes block(kBlockLength);
    ZSTD_DCtx* context = ZSTD_createDCtx();
    for (auto _ : state)
    {
        for (const Bytes& packed : Fixture().packedBlocks)
        {
            const size_t size = ZSTD_decompressDCtx(context, block.data(), block.size(), packed.data(), packed.size());
            if (size != kBlockLength)
                state.SkipWithError("decoding failed");
        }
        benchmark::DoNotOptimize(block.data());
    }
    ZSTD_freeDCtx(context);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

// Baseline of the cold random reads: the block of every read decoded, without any cache.
void BM_ZstdDecodeRandomBlocks(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    Bytes block(kBlockLength);
    ZSTD_DCtx* context = ZSTD_createDCtx();
    for (auto _ : state)
    {
        for (uint32_t offset : offsets)
        {
            const Bytes& packed = Fixture().packedBlocks[offset / kBlockLength];
            ZSTD_decompressDCtx(context, block.data(), block.size(), packed.data(), packed.size());
        }
        benchmark::DoNotOptimize(block.data());
    }
    ZSTD_freeDCtx(context);
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

// Baseline of the warm sequential reads: the decoded stream copied from memory.
void BM_MemcpySequential(benchmark::State& state)
{
    Bytes buffer(kSequentialRead);
    const Bytes& content = Fixture().content;
    for (auto _ : state)
    {
        for (uint32_t offset = 0; offset < kLength; offset += kSequentialRead)
            std::memcpy(buffer.data(), content.data() + offset, kSequentialRead);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

void Threads(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_MapReaderSequentialCold)->Apply(Threads);
BENCHMARK(BM_ZstdDecodeAllBlocks)->Apply(Threads);
BENCHMARK(BM_MapReaderSequentialWarm)->Apply(Threads);
BENCHMARK(BM_MemcpySequential)->Apply(Threads);
BENCHMARK(BM_MapReaderRandomCold)->Apply(Threads);
BENCHMARK(BM_ZstdDecodeRandomBlocks)->Apply(Threads);
BENCHMARK(BM_MapReaderRandomWarm)->Apply(Threads);
