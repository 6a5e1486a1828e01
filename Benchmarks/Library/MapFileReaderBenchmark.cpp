// Reads of a block-compressed map file of real map data through CFileMapReaderMT, beside what the same reads cost
// without the reader, on 1 and 4 threads and for blocks of 4, 16 and 64 KiB:
// - cold sequential and random reads (every block read from the file, decoded once and cached, each thread with
//   a cache of its own; sequential reads also through one shared cache) beside reading the compressed blocks
//   with pread and decoding them with Zstandard into memory of the same reuse;
// - warm reads (every block cached) beside copying the same bytes from memory.

#include "Library/Source/File/CFileMapReaderMT.h"
#include "Library/Source/File/CMapFileLayout.h"

#include "MapBenchmarkFiles.h"
#include "MapWriter/Container/MapFileWriter.h"

#include <benchmark/benchmark.h>
#include <zstd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using MorvaTest::Bytes;

namespace
{
constexpr uint32_t kLength = 2 * 1024 * 1024;
constexpr uint32_t kSequentialRead = 4096;
constexpr uint32_t kRandomRead = 256;
constexpr int kRandomReads = 512;
constexpr uint32_t kTableOffsetField = 4;
constexpr uint32_t kBlockLengths[] = {4096, 16384, 65536};

// One map file per block length, below the file layer's writable root.
struct MapFixture
{
    uint32_t blockLength = 0;
    Bytes content;
    std::string name;  // for the file layer
    std::string path;  // for the baselines
};

MapFixture MakeFixture(uint32_t blockLength)
{
    MapFixture fixture;
    fixture.blockLength = blockLength;
    fixture.content = OsmMapStream(kLength);
    fixture.name = "bench/blocks" + std::to_string(blockLength) + ".map";
    fixture.path = BenchmarkRoots().Writable(fixture.name);
    const Bytes file =
        MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, blockLength).SetContent(fixture.content).Build();
    BenchmarkRoots().Folder().WriteFile("data/" + fixture.name, std::string(file.begin(), file.end()));
    return fixture;
}

// Made before any thread of a case asks.
const MapFixture& Fixture(uint32_t blockLength)
{
    static const std::map<uint32_t, MapFixture> fixtures = []
    {
        std::map<uint32_t, MapFixture> made;
        for (uint32_t length : kBlockLengths)
            made.emplace(length, MakeFixture(length));
        return made;
    }();
    return fixtures.at(blockLength);
}

uint32_t BlockLengthOf(const benchmark::State& state)
{
    return static_cast<uint32_t>(state.range(0));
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

// The block decode that a cold read cannot beat: the compressed record read with pread into a buffer that
// only grows and decoded on one context. The table is read once per pass, as a reader reads it once per open.
class CDirectDecoder
{
public:
    explicit CDirectDecoder(const MapFixture& fixture)
        : m_descriptor(open(fixture.path.c_str(), O_RDONLY | O_CLOEXEC)), m_nBlockLength(fixture.blockLength)
    {
        unsigned char field[4];
        if (m_descriptor < 0 || pread(m_descriptor, field, sizeof(field), kTableOffsetField) != sizeof(field))
            std::abort();
        m_nTableOffset = Library::CMapFileLayout::ReadU32(field);
    }
    ~CDirectDecoder()
    {
        ZSTD_freeDCtx(m_context);
        close(m_descriptor);
    }

    void ReadTable()
    {
        m_table.resize((kLength + m_nBlockLength - 1) / m_nBlockLength * 4);
        if (pread(m_descriptor, m_table.data(), m_table.size(), m_nTableOffset) != ssize_t(m_table.size()))
            std::abort();
    }

    // False when the block did not decode whole into block (blockLength bytes).
    bool Decode(uint32_t index, unsigned char* block)
    {
        const uint32_t offset = Library::CMapFileLayout::ReadU32(m_table.data() + 4 * index);
        // The writer lays the records out in block order, the table after them.
        const uint32_t end = 4 * (index + 1) < m_table.size()
                                 ? Library::CMapFileLayout::ReadU32(m_table.data() + 4 * (index + 1))
                                 : m_nTableOffset;
        m_packed.resize(std::max<size_t>(m_packed.size(), end - offset));
        if (pread(m_descriptor, m_packed.data(), end - offset, offset) != ssize_t(end - offset))
            return false;
        const size_t packedLength = Library::CMapFileLayout::ReadU16(m_packed.data());
        return ZSTD_decompressDCtx(m_context, block, m_nBlockLength, m_packed.data() + 2, packedLength) ==
               m_nBlockLength;
    }

private:
    int m_descriptor;
    ZSTD_DCtx* m_context = ZSTD_createDCtx();
    Bytes m_table;
    Bytes m_packed;
    uint32_t m_nBlockLength;
    uint32_t m_nTableOffset = 0;
};

// Both give the number of failed reads.
int64_t ReadSequential(Library::CFile& reader, Bytes& buffer)
{
    reader.Seek(0, Library::CFile::ESeekMode::Begin);
    unsigned int got = 0;
    uint32_t total = 0;
    while (reader.Read(buffer.data(), kSequentialRead, &got).IsSuccess())
        total += got;
    benchmark::DoNotOptimize(buffer.data());
    return total == kLength ? 0 : 1;
}

int64_t ReadRandom(Library::CFile& reader, const std::vector<uint32_t>& offsets, Bytes& buffer)
{
    int64_t failures = 0;
    for (uint32_t offset : offsets)
    {
        reader.Seek(static_cast<int>(offset), Library::CFile::ESeekMode::Begin);
        unsigned int got = 0;
        failures += !reader.Read(buffer.data(), kRandomRead, &got).IsSuccess() || got != kRandomRead;
        benchmark::DoNotOptimize(buffer.data());
    }
    return failures;
}

// One per block length, shared by all threads, every block cached before the first measured read.
Library::CFileMapReaderMT& WarmReader(uint32_t blockLength)
{
    static Library::CDataBlockCache cache;
    static const std::map<uint32_t, std::unique_ptr<Library::CFileMapReaderMT>> readers = []
    {
        std::map<uint32_t, std::unique_ptr<Library::CFileMapReaderMT>> made;
        Bytes buffer(kSequentialRead);
        for (uint32_t length : kBlockLengths)
        {
            auto reader = std::make_unique<Library::CFileMapReaderMT>(cache);
            if (!reader->Open(Fixture(length).name.c_str(), Library::CFile::EAccessMode::Read).IsSuccess() ||
                ReadSequential(*reader, buffer) != 0)
                std::abort();
            made.emplace(length, std::move(reader));
        }
        return made;
    }();
    return *readers.at(blockLength);
}

// Makes the cache full of the blocks of other files, as a long-lived cache is: a cold block then replaces one of
// them, and its memory is reused.
void FillWithOtherBlocks(Library::CDataBlockCache& cache, uint32_t blockLength)
{
    // File id 0 is no open's.
    for (size_t index = 0; index < Library::CDataBlockCache::kMapBlocks; ++index)
    {
        const Library::CChunkUid id(0, static_cast<int32_t>(index));
        auto block = std::make_shared<Library::DataBlock>(blockLength, id);
        std::memset(block->Fill(), 0, blockLength);
        cache.Insert(id, std::move(block));
    }
}

// One per block length, shared by all threads as the process-wide cache is.
Library::CDataBlockCache& SharedColdCache(uint32_t blockLength)
{
    static const std::map<uint32_t, std::unique_ptr<Library::CDataBlockCache>> caches = []
    {
        std::map<uint32_t, std::unique_ptr<Library::CDataBlockCache>> made;
        for (uint32_t length : kBlockLengths)
        {
            auto cache = std::make_unique<Library::CDataBlockCache>();
            FillWithOtherBlocks(*cache, length);
            made.emplace(length, std::move(cache));
        }
        return made;
    }();
    return *caches.at(blockLength);
}

template <class Read> void ReadCold(benchmark::State& state, Library::CDataBlockCache& cache, Read read)
{
    const MapFixture& fixture = Fixture(BlockLengthOf(state));
    Bytes buffer(kSequentialRead);
    int64_t failures = 0;
    for (auto _ : state)
    {
        // Every open has blocks of its own: none of them is cached yet.
        Library::CFileMapReaderMT reader(cache);
        failures +=
            reader.Open(fixture.name.c_str(), Library::CFile::EAccessMode::Read).IsSuccess() ? read(reader, buffer) : 1;
    }
    state.counters["failures"] = double(failures);
}

// A cache of the process-wide size for each thread: the reads of the threads meet only in the file.
template <class Read> void ReadColdOwnCache(benchmark::State& state, Read read)
{
    Library::CDataBlockCache cache;
    FillWithOtherBlocks(cache, BlockLengthOf(state));
    ReadCold(state, cache, read);
}

template <class Read> void ReadWarm(benchmark::State& state, Read read)
{
    Library::CFileMapReaderMT& reader = WarmReader(BlockLengthOf(state));
    Bytes buffer(kSequentialRead);
    int64_t failures = 0;
    for (auto _ : state)
        failures += read(reader, buffer);
    state.counters["failures"] = double(failures);
}

void BM_MapReaderSequentialCold(benchmark::State& state)
{
    ReadColdOwnCache(state, ReadSequential);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

// The same through one cache shared by the threads, whose inserts and evictions they then share.
void BM_MapReaderSequentialColdSharedCache(benchmark::State& state)
{
    ReadCold(state, SharedColdCache(BlockLengthOf(state)), ReadSequential);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

// Baseline of the cold sequential reads: every block read and decoded once.
void BM_DirectDecodeSequential(benchmark::State& state)
{
    const uint32_t blockLength = BlockLengthOf(state);
    CDirectDecoder decoder(Fixture(blockLength));
    Bytes block(blockLength);
    Bytes buffer(kSequentialRead);
    int64_t failures = 0;
    for (auto _ : state)
    {
        decoder.ReadTable();
        for (uint32_t index = 0; index < kLength / blockLength; ++index)
        {
            if (!decoder.Decode(index, block.data()))
            {
                ++failures;
                continue;
            }
            for (uint32_t offset = 0; offset < blockLength; offset += kSequentialRead)
            {
                std::memcpy(buffer.data(), block.data() + offset, kSequentialRead);
                benchmark::DoNotOptimize(buffer.data());
            }
        }
    }
    state.counters["failures"] = double(failures);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

void BM_MapReaderRandomCold(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    ReadColdOwnCache(state, [&](Library::CFile& reader, Bytes& buffer) { return ReadRandom(reader, offsets, buffer); });
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

// Baseline of the cold random reads: like the reader, each block decoded once per pass into memory of its own
// that is reused from pass to pass, kept while the pass lasts.
void BM_DirectDecodeRandom(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    const uint32_t blockLength = BlockLengthOf(state);
    CDirectDecoder decoder(Fixture(blockLength));
    std::vector<Bytes> blocks(kLength / blockLength, Bytes(blockLength));
    Bytes buffer(kRandomRead);
    int64_t failures = 0;
    for (auto _ : state)
    {
        std::vector<bool> decoded(blocks.size());
        decoder.ReadTable();
        const auto blockAt = [&](uint32_t index) -> const unsigned char*
        {
            if (!decoded[index] && !decoder.Decode(index, blocks[index].data()))
                return nullptr;
            decoded[index] = true;
            return blocks[index].data();
        };
        for (uint32_t offset : offsets)
        {
            // A read may go on into the next block.
            for (uint32_t done = 0; done < kRandomRead;)
            {
                const uint32_t at = offset + done;
                const unsigned char* block = blockAt(at / blockLength);
                if (block == nullptr)
                {
                    ++failures;
                    break;
                }
                const uint32_t count = std::min(kRandomRead - done, blockLength - at % blockLength);
                std::memcpy(buffer.data() + done, block + at % blockLength, count);
                done += count;
            }
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.counters["failures"] = double(failures);
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

void BM_MapReaderSequentialWarm(benchmark::State& state)
{
    ReadWarm(state, ReadSequential);
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

// Baseline of the warm sequential reads: the decoded stream copied from memory.
void BM_MemcpySequential(benchmark::State& state)
{
    const Bytes& content = Fixture(BlockLengthOf(state)).content;
    Bytes buffer(kSequentialRead);
    for (auto _ : state)
    {
        for (uint32_t offset = 0; offset < kLength; offset += kSequentialRead)
        {
            std::memcpy(buffer.data(), content.data() + offset, kSequentialRead);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kLength);
}

void BM_MapReaderRandomWarm(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    ReadWarm(state, [&](Library::CFile& reader, Bytes& buffer) { return ReadRandom(reader, offsets, buffer); });
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

// Baseline of the warm random reads.
void BM_MemcpyRandom(benchmark::State& state)
{
    const std::vector<uint32_t> offsets = RandomOffsets(uint32_t(state.thread_index()) + 1);
    const Bytes& content = Fixture(BlockLengthOf(state)).content;
    Bytes buffer(kRandomRead);
    for (auto _ : state)
    {
        for (uint32_t offset : offsets)
        {
            std::memcpy(buffer.data(), content.data() + offset, kRandomRead);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRandomReads);
}

void Cases(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("block");
    for (uint32_t length : kBlockLengths)
        benchmark->Arg(length);
    benchmark->Threads(1)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(BM_MapReaderSequentialCold)->Apply(Cases);
BENCHMARK(BM_MapReaderSequentialColdSharedCache)->Apply(Cases);
BENCHMARK(BM_DirectDecodeSequential)->Apply(Cases);
BENCHMARK(BM_MapReaderRandomCold)->Apply(Cases);
BENCHMARK(BM_DirectDecodeRandom)->Apply(Cases);
BENCHMARK(BM_MapReaderSequentialWarm)->Apply(Cases);
BENCHMARK(BM_MemcpySequential)->Apply(Cases);
BENCHMARK(BM_MapReaderRandomWarm)->Apply(Cases);
BENCHMARK(BM_MemcpyRandom)->Apply(Cases);
