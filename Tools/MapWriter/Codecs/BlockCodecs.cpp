/*
 * Wraps the zlib, Brotli, LZMA and Zstandard encoders behind functions that take and return whole
 * byte buffers. Each one allocates an output buffer, lets the library fill it and cuts it to the
 * size reported. Library errors go through Require, which throws std::runtime_error, so a caller
 * never gets a partial result.
 */
#include "MapWriter/Codecs/BlockCodecs.h"

#include <brotli/encode.h>
#include <lzma/LzmaEnc.h>
#include <zdict.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace MapWriter
{
namespace
{
void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("map writer: encoder failed: ") + what);
}

// LZMA takes its memory functions as a table; the unused first parameter is the table's own
// pointer.
void* LzmaAlloc(void*, size_t size)
{
    return std::malloc(size);
}

void LzmaFree(void*, void* address)
{
    std::free(address);
}

Bytes LzmaEncode(const Bytes& data, bool endMarker, Byte (&properties)[LZMA_PROPS_SIZE])
{
    CLzmaEncProps settings;
    LzmaEncProps_Init(&settings);
    // These values decide how the stream must be decoded: the dictionary size and lc, lp and pb
    // are what the property bytes carry. With lp at 2 the literal coding depends on the position
    // modulo 4.
    settings.level = 5;
    settings.dictSize = 1u << 17;
    settings.lc = 0;
    settings.lp = 2;
    settings.pb = 0;
    settings.writeEndMark = endMarker ? 1 : 0;
    settings.numThreads = 1;

    ISzAlloc allocator = {LzmaAlloc, LzmaFree};
    // Data that does not compress can grow, so there is room for half as much again plus 1024
    // bytes, which also serves empty input. If that is still too little, the encoder returns an
    // error and Require throws.
    Bytes packed(data.size() + data.size() / 2 + 1024);
    SizeT packedSize = packed.size();
    SizeT propertiesSize = LZMA_PROPS_SIZE;
    // packedSize goes in as the buffer's capacity and comes back as the stream's length.
    Require(LzmaEncode(packed.data(), &packedSize, data.data(), data.size(), &settings, properties, &propertiesSize,
                       settings.writeEndMark, nullptr, &allocator, &allocator) == SZ_OK,
            "LzmaEncode");
    packed.resize(packedSize);
    return packed;
}
}  // namespace

Bytes ZlibCompress(const Bytes& data, int level)
{
    // compressBound gives the worst case for this input size, so the buffer suffices at every
    // level.
    uLongf packedSize = compressBound(data.size());
    Bytes packed(packedSize);
    Require(compress2(packed.data(), &packedSize, data.data(), data.size(), level) == Z_OK, "compress2");
    packed.resize(packedSize);
    return packed;
}

Bytes BrotliCompress(const Bytes& data)
{
    return BrotliCompressAtQuality(data, BROTLI_DEFAULT_QUALITY);
}

Bytes BrotliCompressAtQuality(const Bytes& data, int quality)
{
    size_t packedSize = BrotliEncoderMaxCompressedSize(data.size());
    // The bound can be 0, as Brotli reports one that overflows; the encoder then gets 64 bytes and
    // fails if they are not enough.
    Bytes packed(packedSize == 0 ? 64 : packedSize);
    packedSize = packed.size();
    Require(BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                                  data.data(), &packedSize, packed.data()),
            "BrotliEncoderCompress");
    packed.resize(packedSize);
    return packed;
}

Bytes LzmaCompressRaw(const Bytes& data, bool endMarker)
{
    Byte properties[LZMA_PROPS_SIZE];
    // The property bytes are dropped, so a decoder must already know the settings and, without an
    // end marker, the unpacked size too.
    return LzmaEncode(data, endMarker, properties);
}

Bytes LzmaCompressWithProperties(const Bytes& data)
{
    Byte properties[LZMA_PROPS_SIZE];
    // The result is the 5 property bytes followed by the stream. Neither an end marker nor the
    // unpacked size is in it, so the size must be kept elsewhere.
    const Bytes stream = LzmaEncode(data, /*endMarker=*/false, properties);
    Bytes packed(LZMA_PROPS_SIZE + stream.size());
    std::memcpy(packed.data(), properties, LZMA_PROPS_SIZE);
    std::memcpy(packed.data() + LZMA_PROPS_SIZE, stream.data(), stream.size());
    return packed;
}

Bytes ZstdTrainDictionary(const std::vector<Bytes>& samples, size_t capacity)
{
    // The trainer wants all samples back to back in one buffer, with their lengths in a parallel
    // list.
    Bytes joined;
    std::vector<size_t> sizes;
    for (const Bytes& sample : samples)
    {
        joined.insert(joined.end(), sample.begin(), sample.end());
        sizes.push_back(sample.size());
    }
    // The capacity is an upper limit; the dictionary is cut to its trained size below.
    Bytes dictionary(capacity);
    const size_t size = ZDICT_trainFromBuffer(dictionary.data(), dictionary.size(), joined.data(), sizes.data(),
                                              static_cast<unsigned>(sizes.size()));
    // The returned size doubles as an error code, so it must be tested before the resize. Training
    // fails, for instance, on too few samples.
    Require(!ZDICT_isError(size), "ZDICT_trainFromBuffer");
    dictionary.resize(size);
    return dictionary;
}

Bytes ZstdCompress(const Bytes& data, const Bytes* dictionary)
{
    ZSTD_CCtx* context = ZSTD_createCCtx();
    Require(context != nullptr, "ZSTD_createCCtx");
    Bytes packed(ZSTD_compressBound(data.size()));
    // A null dictionary selects plain compression; data packed with one needs the same dictionary
    // to be unpacked.
    const size_t size =
        dictionary ? ZSTD_compress_usingDict(context, packed.data(), packed.size(), data.data(), data.size(),
                                             dictionary->data(), dictionary->size(), ZSTD_CLEVEL_DEFAULT)
                   : ZSTD_compressCCtx(context, packed.data(), packed.size(), data.data(), data.size(),
                                       ZSTD_CLEVEL_DEFAULT);
    // Freed before the result is tested, so that a throw from Require does not leak the context.
    ZSTD_freeCCtx(context);
    Require(!ZSTD_isError(size), "ZSTD_compress");
    packed.resize(size);
    return packed;
}
}  // namespace MapWriter
