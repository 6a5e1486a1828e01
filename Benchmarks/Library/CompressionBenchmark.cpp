// Each CLowLzw decoder on a 64 KiB block, beside a direct call of the same library on the same bytes.

#include "Library/Source/Compression/CLowLzw.h"

#include "Support/Compressed/CompressedFixtures.h"

#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <lzma/LzmaDec.h>
#include <lzo/lzo1x.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdlib>

using MorvaTest::Bytes;

namespace
{
constexpr size_t kBlock = 64 * 1024;

const Bytes& Block()
{
    static const Bytes block = MorvaTest::SampleText(kBlock);
    return block;
}

const Bytes& ZstdDictionary()
{
    static const Bytes dictionary = []
    {
        std::vector<Bytes> samples;
        for (uint32_t seed = 100; seed < 500; ++seed)
            samples.push_back(MorvaTest::SampleText(200, seed));
        return MorvaTest::ZstdTrainDictionary(samples);
    }();
    return dictionary;
}

ZSTD_DDict* DigestedDictionary()
{
    static ZSTD_DDict* const digested = ZSTD_createDDict(ZstdDictionary().data(), ZstdDictionary().size());
    return digested;
}

// Runs one decode call a round and checks it once, so a broken decoder cannot look fast.
template <typename Decode>
void DecodeBlock(benchmark::State& state, const Bytes& packed, Decode decode)
{
    Bytes target(kBlock);
    for (auto _ : state)
    {
        size_t length = target.size();
        const bool ok = decode(target.data(), length, packed);
        benchmark::DoNotOptimize(target.data());
        if (!ok || length != kBlock)
        {
            state.SkipWithError("decoding failed");
            break;
        }
    }
    if (target != Block())
        state.SkipWithError("decoded bytes differ");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBlock));
}

template <bool (*Uncompress)(void*, unsigned int*, const void*, unsigned int)>
bool ThroughCLowLzw(unsigned char* target, size_t& length, const Bytes& packed)
{
    unsigned int capacity = static_cast<unsigned int>(length);
    const bool ok = Uncompress(target, &capacity, packed.data(), static_cast<unsigned int>(packed.size()));
    length = capacity;
    return ok;
}

void BM_GzUncompress(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::ZlibCompress(Block()), ThroughCLowLzw<CLowLzw::GzUncompress>);
}

void BM_ZlibUncompressDirect(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::ZlibCompress(Block()),
                [](unsigned char* target, size_t& length, const Bytes& packed)
                {
                    uLongf produced = length;
                    const bool ok = uncompress(target, &produced, packed.data(), packed.size()) == Z_OK;
                    length = produced;
                    return ok;
                });
}

void BM_LzoUncompress(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::LzoCompress(Block()), ThroughCLowLzw<CLowLzw::LzoUncompress>);
}

void BM_Lzo1xDecompressSafeDirect(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::LzoCompress(Block()),
                [](unsigned char* target, size_t& length, const Bytes& packed)
                {
                    lzo_uint produced = length;
                    const bool ok =
                        lzo1x_decompress_safe(packed.data(), packed.size(), target, &produced, nullptr) == LZO_E_OK;
                    length = produced;
                    return ok;
                });
}

void BM_LzmaUncompress(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::LzmaCompressRaw(Block(), /*endMarker=*/false),
                ThroughCLowLzw<CLowLzw::LzmaUncompress>);
}

void* LzmaAlloc(void*, size_t size)
{
    return std::malloc(size);
}

void LzmaFree(void*, void* address)
{
    std::free(address);
}

void BM_LzmaDecodeDirect(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::LzmaCompressRaw(Block(), /*endMarker=*/false),
                [](unsigned char* target, size_t& length, const Bytes& packed)
                {
                    static const Byte properties[LZMA_PROPS_SIZE] = {0x12, 0x00, 0x00, 0x02, 0x00};
                    ISzAlloc allocator = {LzmaAlloc, LzmaFree};
                    SizeT produced = length;
                    SizeT consumed = packed.size();
                    ELzmaStatus status;
                    const bool ok = LzmaDecode(target, &produced, packed.data(), &consumed, properties,
                                               LZMA_PROPS_SIZE, LZMA_FINISH_END, &status, &allocator) == SZ_OK;
                    length = produced;
                    return ok;
                });
}

void BM_BrotliUncompress(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::BrotliCompress(Block()), ThroughCLowLzw<CLowLzw::BrotliUncompress>);
}

void BM_BrotliDecoderDecompressDirect(benchmark::State& state)
{
    DecodeBlock(state, MorvaTest::BrotliCompress(Block()),
                [](unsigned char* target, size_t& length, const Bytes& packed) {
                    return BrotliDecoderDecompress(packed.size(), packed.data(), &length, target) ==
                           BROTLI_DECODER_RESULT_SUCCESS;
                });
}

void BM_ZstdUncompress(benchmark::State& state)
{
    const bool withDictionary = state.range(0) != 0;
    DecodeBlock(state, MorvaTest::ZstdCompress(Block(), withDictionary ? &ZstdDictionary() : nullptr),
                [withDictionary](unsigned char* target, size_t& length, const Bytes& packed)
                {
                    unsigned int capacity = static_cast<unsigned int>(length);
                    const bool ok = CLowLzw::ZstdUncompress(target, &capacity, packed.data(),
                                                            static_cast<unsigned int>(packed.size()),
                                                            withDictionary ? DigestedDictionary() : nullptr);
                    length = capacity;
                    return ok;
                });
}

void BM_ZstdDecompressDirect(benchmark::State& state)
{
    const bool withDictionary = state.range(0) != 0;
    ZSTD_DCtx* context = ZSTD_createDCtx();
    DecodeBlock(state, MorvaTest::ZstdCompress(Block(), withDictionary ? &ZstdDictionary() : nullptr),
                [&](unsigned char* target, size_t& length, const Bytes& packed)
                {
                    const size_t result =
                        withDictionary ? ZSTD_decompress_usingDDict(context, target, length, packed.data(),
                                                                    packed.size(), DigestedDictionary())
                                       : ZSTD_decompress(target, length, packed.data(), packed.size());
                    length = ZSTD_isError(result) ? 0 : result;
                    return !ZSTD_isError(result);
                });
    ZSTD_freeDCtx(context);
}
}  // namespace

BENCHMARK(BM_GzUncompress);
BENCHMARK(BM_ZlibUncompressDirect);
BENCHMARK(BM_LzoUncompress);
BENCHMARK(BM_Lzo1xDecompressSafeDirect);
BENCHMARK(BM_LzmaUncompress);
BENCHMARK(BM_LzmaDecodeDirect);
BENCHMARK(BM_BrotliUncompress);
BENCHMARK(BM_BrotliDecoderDecompressDirect);
BENCHMARK(BM_ZstdUncompress)->ArgName("dictionary")->Arg(0)->Arg(1);
BENCHMARK(BM_ZstdDecompressDirect)->ArgName("dictionary")->Arg(0)->Arg(1);
