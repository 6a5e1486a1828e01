// Map blocks of 4, 16 and 64 KiB cut from real OpenStreetMap data, decoded through the map reader's entry
// (Library::Detail::Decompress, or CLowLzw for LZO, which no map mode uses), beside a direct call of the same
// library on the same bytes. Both sides keep one decompression context across blocks where the library can reset
// one (zlib, LZMA, Zstandard); Brotli's API has no reset, so both sides start a fresh decoder for every block.

#include "OsmCodecBlocks.h"

#include "Library/Source/Compression/CLowLzw.h"
#include "Library/Source/File/Decompress.h"

#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <lzma/LzmaDec.h>
#include <lzo/lzo1x.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdlib>
#include <numeric>

using Library::TFileMapCompression;
using MorvaTest::Bytes;

namespace
{
// decode(target, length, packed): length is the capacity on entry and what was produced on return.
// Every block is checked once before timing, so a decoder cannot look fast by being wrong; failures while timing
// are counted.
template <typename Decode> void DecodeBlocks(benchmark::State& state, EBlockCodec codec, Decode decode)
{
    // The first argument is in KiB, so 64 becomes 65536 bytes, the plain size expected of every
    // block.
    const auto blockSize = static_cast<unsigned int>(state.range(0) * 1024);
    const TCodecBlocks& blocks = OsmCodecBlocks(codec, blockSize);
    // The map reader's entry takes writable sources.
    std::vector<Bytes> packed = blocks.packed;
    // One output buffer serves all blocks, so allocation stays out of the timing.
    Bytes target(blockSize);
    for (size_t i = 0; i < packed.size(); ++i)
    {
        // The length is both input and output, so it is set back to the full capacity before every
        // call; a value left by the previous block would be taken as the room available.
        unsigned int length = blockSize;
        if (!decode(target.data(), length, packed[i]) || length != blockSize || target != blocks.plain[i])
        {
            // Returning before the timed loop leaves the run marked as failed. Callers still get
            // control back and release their decoder.
            state.SkipWithError("a block does not decode to its bytes");
            return;
        }
    }

    int64_t failures = 0;
    size_t next = 0;
    for (auto _ : state)
    {
        unsigned int length = blockSize;
        // Adds 1 for an error or a wrong length. The bytes are not compared here, since that would
        // be timed along with the decoding.
        failures += !decode(target.data(), length, packed[next]) || length != blockSize;
        // Together with the clobber below, this makes the decoded bytes count as observed, so the
        // compiler cannot drop the writes.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        // Walks the blocks in a circle without a division: with three blocks the order is 0, 1, 2,
        // 0.
        next = next + 1 == packed.size() ? 0 : next + 1;
    }
    state.counters["failures"] = static_cast<double>(failures);
    // Plain size over packed size for the whole set: 10 blocks of 4096 bytes packed into 10240
    // bytes give 4.0.
    state.counters["compression"] =
        static_cast<double>(blockSize * packed.size()) /
        static_cast<double>(std::accumulate(packed.begin(), packed.end(), size_t{0},
                                            [](size_t sum, const Bytes& b) { return sum + b.size(); }));
    // Counts plain bytes, not packed ones, so the throughput of codecs with different ratios can
    // be compared.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * blockSize);
}

// Builds the callable that DecodeBlocks expects. Mode and pointer are captured by value because
// the lambda outlives this call; the dictionary itself is not owned and has to last for the whole
// run.
auto MapBlockDecoder(TFileMapCompression::EMode mode, const ZSTD_DDict* dictionary = nullptr)
{
    return [mode, dictionary](unsigned char* target, unsigned int& length, Bytes& packed)
    {
        return Library::Detail::Decompress(mode, target, length, packed.data(),
                                           static_cast<unsigned int>(packed.size()), dictionary, /*custom=*/false,
                                           /*decoder=*/nullptr);
    };
}

void BM_ZlibMapBlock(benchmark::State& state)
{
    DecodeBlocks(state, EBlockCodec::Zlib, MapBlockDecoder(TFileMapCompression::ModeZlib));
}

void BM_ZlibInflateDirect(benchmark::State& state)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
    {
        state.SkipWithError("inflateInit failed");
        return;
    }
    DecodeBlocks(state, EBlockCodec::Zlib,
                 [&stream](unsigned char* target, unsigned int& length, Bytes& packed)
                 {
                     // Keeps the allocated inflate state but clears total_out, which is why
                     // total_out can be read below as the length of this block alone.
                     inflateReset(&stream);
                     stream.next_in = packed.data();
                     stream.avail_in = static_cast<uInt>(packed.size());
                     stream.next_out = target;
                     stream.avail_out = length;
                     // Z_FINISH asks for the whole block in one call. Only Z_STREAM_END counts as
                     // success, so a truncated stream or a target that is too small is a failure.
                     const int result = inflate(&stream, Z_FINISH);
                     length = static_cast<unsigned int>(stream.total_out);
                     return result == Z_STREAM_END;
                 });
    // Reached after a skipped run as well, because DecodeBlocks returns normally then.
    inflateEnd(&stream);
}

void BM_LzmaMapBlock(benchmark::State& state)
{
    DecodeBlocks(state, EBlockCodec::Lzma, MapBlockDecoder(TFileMapCompression::ModeLzma));
}

// "MAPC" blocks without the custom flag are raw LZMA.
void BM_MapcLzmaMapBlock(benchmark::State& state)
{
    DecodeBlocks(state, EBlockCodec::Lzma, MapBlockDecoder(TFileMapCompression::ModeCustom));
}

// Allocation callbacks in the form ISzAlloc wants; the first parameter is the allocator object,
// which malloc and free have no use for.
void* LzmaAlloc(void*, size_t size)
{
    return std::malloc(size);
}

void LzmaFree(void*, void* address)
{
    std::free(address);
}

void BM_LzmaDecodeToDicDirect(benchmark::State& state)
{
    static const Byte properties[LZMA_PROPS_SIZE] = {0x12, 0x00, 0x00, 0x02, 0x00};
    ISzAlloc allocator = {LzmaAlloc, LzmaFree};
    CLzmaDec decoder;
    LzmaDec_Construct(&decoder);
    // Allocates the probability tables only. The dictionary is the target buffer, set for each
    // block, so the decoder never owns one.
    if (LzmaDec_AllocateProbs(&decoder, properties, LZMA_PROPS_SIZE, &allocator) != SZ_OK)
    {
        state.SkipWithError("LzmaDec_AllocateProbs failed");
        return;
    }
    DecodeBlocks(state, EBlockCodec::Lzma,
                 [&decoder](unsigned char* target, unsigned int& length, Bytes& packed)
                 {
                     // Decoding straight into the target as the dictionary avoids a copy from a
                     // separate window.
                     decoder.dic = target;
                     decoder.dicBufSize = length;
                     // Puts dicPos back to 0 and restarts the decoder state, so each block is
                     // independent and dicPos ends as its length.
                     LzmaDec_Init(&decoder);
                     SizeT consumed = packed.size();
                     ELzmaStatus status;
                     const SRes result =
                         LzmaDec_DecodeToDic(&decoder, length, packed.data(), &consumed, LZMA_FINISH_END, &status);
                     length = static_cast<unsigned int>(decoder.dicPos);
                     // SZ_OK alone is not enough, as it is also returned when the input runs out
                     // early. An end without a marker is accepted.
                     return result == SZ_OK && status != LZMA_STATUS_NEEDS_MORE_INPUT;
                 });
    // Frees the tables only, matching the allocation above; the dictionary memory belongs to
    // DecodeBlocks.
    LzmaDec_FreeProbs(&decoder, &allocator);
}

void BM_BrotliMapBlock(benchmark::State& state)
{
    DecodeBlocks(state, EBlockCodec::Brotli, MapBlockDecoder(TFileMapCompression::ModeBrotli));
}

void BM_BrotliDecoderDecompressDirect(benchmark::State& state)
{
    DecodeBlocks(state, EBlockCodec::Brotli,
                 [](unsigned char* target, unsigned int& length, Bytes& packed)
                 {
                     // The library writes through a size_t pointer, so the 32-bit length goes
                     // through a local in both directions.
                     size_t produced = length;
                     const bool ok = BrotliDecoderDecompress(packed.size(), packed.data(), &produced, target) ==
                                     BROTLI_DECODER_RESULT_SUCCESS;
                     length = static_cast<unsigned int>(produced);
                     return ok;
                 });
}

// Needs a second argument, so it is only for benchmarks registered with BlockSizesAndDictionary.
bool WithDictionary(const benchmark::State& state)
{
    return state.range(1) != 0;
}

void BM_ZstdMapBlock(benchmark::State& state)
{
    // Codec and dictionary are chosen by the same flag, because blocks packed with a dictionary
    // need that dictionary to decode.
    DecodeBlocks(
        state, WithDictionary(state) ? EBlockCodec::ZstdDictionary : EBlockCodec::Zstd,
        MapBlockDecoder(TFileMapCompression::ModeZstd, WithDictionary(state) ? OsmDigestedZstdDictionary() : nullptr));
}

void BM_ZstdDecompressDirect(benchmark::State& state)
{
    ZSTD_DCtx* context = ZSTD_createDCtx();
    const ZSTD_DDict* dictionary = WithDictionary(state) ? OsmDigestedZstdDictionary() : nullptr;
    DecodeBlocks(state, WithDictionary(state) ? EBlockCodec::ZstdDictionary : EBlockCodec::Zstd,
                 [context, dictionary](unsigned char* target, unsigned int& length, Bytes& packed)
                 {
                     // A null dictionary makes this an ordinary decompression, so one call covers
                     // both variants. The result is either a size or an error code, hence the
                     // check before it is used as a length.
                     const size_t result =
                         ZSTD_decompress_usingDDict(context, target, length, packed.data(), packed.size(), dictionary);
                     if (ZSTD_isError(result))
                         return false;
                     length = static_cast<unsigned int>(result);
                     return true;
                 });
    ZSTD_freeDCtx(context);
}

void BM_LzoUncompress(benchmark::State& state)
{
    DecodeBlocks(
        state, EBlockCodec::Lzo,
        [](unsigned char* target, unsigned int& length, Bytes& packed)
        { return CLowLzw::LzoUncompress(target, &length, packed.data(), static_cast<unsigned int>(packed.size())); });
}

void BM_Lzo1xDecompressSafeDirect(benchmark::State& state)
{
    DecodeBlocks(state, EBlockCodec::Lzo,
                 [](unsigned char* target, unsigned int& length, Bytes& packed)
                 {
                     // lzo_uint can be wider than unsigned int, so the length is copied in and
                     // out. The null argument is work memory, which LZO1X decompression does not
                     // use.
                     lzo_uint produced = length;
                     const bool ok =
                         lzo1x_decompress_safe(packed.data(), packed.size(), target, &produced, nullptr) == LZO_E_OK;
                     length = static_cast<unsigned int>(produced);
                     return ok;
                 });
}

void BlockSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("KiB")->Arg(4)->Arg(16)->Arg(64);
}

void BlockSizesAndDictionary(benchmark::internal::Benchmark* benchmark)
{
    // Three sizes times two dictionary settings make six runs; range(0) is the size and range(1)
    // the flag.
    benchmark->ArgNames({"KiB", "dictionary"})->ArgsProduct({{4, 16, 64}, {0, 1}});
}
}  // namespace

BENCHMARK(BM_ZlibMapBlock)->Apply(BlockSizes);
BENCHMARK(BM_ZlibInflateDirect)->Apply(BlockSizes);
BENCHMARK(BM_LzmaMapBlock)->Apply(BlockSizes);
BENCHMARK(BM_MapcLzmaMapBlock)->Apply(BlockSizes);
BENCHMARK(BM_LzmaDecodeToDicDirect)->Apply(BlockSizes);
BENCHMARK(BM_BrotliMapBlock)->Apply(BlockSizes);
BENCHMARK(BM_BrotliDecoderDecompressDirect)->Apply(BlockSizes);
BENCHMARK(BM_ZstdMapBlock)->Apply(BlockSizesAndDictionary);
BENCHMARK(BM_ZstdDecompressDirect)->Apply(BlockSizesAndDictionary);
BENCHMARK(BM_LzoUncompress)->Apply(BlockSizes);
BENCHMARK(BM_Lzo1xDecompressSafeDirect)->Apply(BlockSizes);
