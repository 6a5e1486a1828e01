/*
 * Wraps several compression libraries behind one calling convention and passes image data on to
 * the descriptor decoders. For the byte codecs, *length holds the capacity of target on entry and
 * the number of bytes produced on success. On failure the content of target is not to be relied
 * on, and whether *length changes depends on the codec. LZO compression shares one locked work
 * area, while Zstandard keeps a context per thread.
 */
#include "Library/Source/Compression/CLowLzw.h"

#include "Library/Source/Compression/Internal/Jpeg2000Descriptor.h"
#include "Library/Source/Compression/Internal/JpegDescriptor.h"
#include "Library/Source/Compression/Internal/PngDescriptor.h"

#include <brotli/decode.h>
#include <lzma/LzmaDec.h>
#include <lzo/lzo1x.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
// lc 0, lp 2, pb 0 as (pb * 5 + lp) * 9 + lc, then the dictionary size 131072 little-endian.
constexpr unsigned char kLzmaProperties[LZMA_PROPS_SIZE] = {0x12, 0x00, 0x00, 0x02, 0x00};

void* LzmaAlloc(void*, size_t size)
{
    return std::malloc(size);
}

void LzmaFree(void*, void* address)
{
    std::free(address);
}

// LzmaDecode takes its working memory through this pair; both callbacks ignore their first
// argument, as there is no allocator state.
ISzAlloc g_lzmaAllocator = {LzmaAlloc, LzmaFree};

bool LzoReady()
{
    // Initialisation runs once, even with several threads arriving together, and its result is
    // kept: after a failure every later LZO call fails too.
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

// LZO has no bounded compressor: its output may exceed the input by this much.
lzo_uint LzoWorstCase(lzo_uint length)
{
    // 1600 bytes give 1600 + 100 + 67 = 1767.
    return length + length / 16 + 64 + 3;
}

// One work area for the process; the lock keeps overlapping callers from sharing it at the same time.
std::mutex g_lzoWorkLock;
// Touched only while g_lzoWorkLock is held.
std::vector<unsigned char> g_lzoWorkArea;

struct ZstdContextDeleter
{
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// The context is reused by later calls on the same thread and freed when the thread ends. Callers
// must not free it or hand it to another thread. Null if it could not be created.
ZSTD_DCtx* ThreadZstdContext()
{
    thread_local std::unique_ptr<ZSTD_DCtx, ZstdContextDeleter> context(ZSTD_createDCtx());
    return context.get();
}
}  // namespace

// An estimate, not the worst case: 16 bytes give 18 here but 84 in LzoWorstCase. A target of this
// size therefore makes LzoCompress go through its scratch buffer.
unsigned int CLowLzw::LzoGetAvgCompressSize(unsigned int length)
{
    return length + length / 8;
}

bool CLowLzw::LzoCompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength, int)
{
    if (!LzoReady())
        return false;
    std::lock_guard<std::mutex> lock(g_lzoWorkLock);
    // Allocates on the first call only; later calls find the size already right.
    g_lzoWorkArea.resize(LZO1X_1_MEM_COMPRESS);

    // The compressor cannot be told the capacity, so it writes straight to target only when even
    // the worst case fits. Otherwise it writes to scratch, and the result is copied if it turns
    // out small enough.
    const bool direct = *length >= LzoWorstCase(sourceLength);
    std::vector<unsigned char> scratch(direct ? 0 : LzoWorstCase(sourceLength));
    auto* output = direct ? static_cast<unsigned char*>(target) : scratch.data();
    lzo_uint produced = 0;
    if (lzo1x_1_compress(static_cast<const unsigned char*>(source), sourceLength, output, &produced,
                         g_lzoWorkArea.data()) != LZO_E_OK)
        return false;
    if (!direct)
    {
        // Leaves both target and *length as they were.
        if (produced > *length)
            return false;
        std::memcpy(target, scratch.data(), produced);
    }
    *length = static_cast<unsigned int>(produced);
    return true;
}

bool CLowLzw::LzoUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength)
{
    if (!LzoReady())
        return false;
    // The capacity goes in and the decoder stops there. Afterwards *length is overwritten even
    // when the result is an error, so a caller that retries must set it again.
    lzo_uint produced = *length;
    const int result = lzo1x_decompress_safe(static_cast<const unsigned char*>(source), sourceLength,
                                             static_cast<unsigned char*>(target), &produced, nullptr);
    *length = static_cast<unsigned int>(produced);
    return result == LZO_E_OK;
}

unsigned int CLowLzw::GzGetAvgCompressSize(unsigned int length)
{
    // Unlike the LZO and LZMA figures this is an upper bound, so a target of this size is large
    // enough for GzCompress.
    return static_cast<unsigned int>(compressBound(length));
}

bool CLowLzw::GzCompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength,
                         int level)
{
    uLongf produced = *length;
    // Levels outside zlib's 0 to 9 are pulled to the nearest end; -1, zlib's request for its
    // default, thus becomes 0, which stores without compressing.
    const int result = compress2(static_cast<Bytef*>(target), &produced, static_cast<const Bytef*>(source),
                                 sourceLength, std::clamp(level, 0, 9));
    if (result != Z_OK)
        return false;
    *length = static_cast<unsigned int>(produced);
    return true;
}

bool CLowLzw::GzUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength)
{
    // Expects a zlib stream, the format GzCompress writes, not a gzip file with its own header.
    // *length is overwritten on failure as well.
    uLongf produced = *length;
    const int result =
        uncompress(static_cast<Bytef*>(target), &produced, static_cast<const Bytef*>(source), sourceLength);
    *length = static_cast<unsigned int>(produced);
    return result == Z_OK;
}

unsigned int CLowLzw::LzmaGetAvgCompressSize(unsigned int length)
{
    return length + length / 8;
}

bool CLowLzw::LzmaCompress(void*, unsigned int*, const void*, unsigned int, int)
{
    // LZMA is supported for decoding only; target and *length stay untouched.
    return false;
}

bool CLowLzw::LzmaUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength)
{
    // The source must begin directly with compressed data: the properties come from
    // kLzmaProperties, not from a header in the stream. *length is overwritten whatever the
    // result.
    SizeT produced = *length;
    SizeT consumed = sourceLength;
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    // LZMA_FINISH_END: a stream that holds more than the capacity is an error, not a silently cut result.
    const SRes result = LzmaDecode(static_cast<Byte*>(target), &produced, static_cast<const Byte*>(source),
                                   &consumed, kLzmaProperties, LZMA_PROPS_SIZE, LZMA_FINISH_END, &status,
                                   &g_lzmaAllocator);
    *length = static_cast<unsigned int>(produced);
    return result == SZ_OK;
}

bool CLowLzw::BrotliUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength)
{
    // Works on a copy, so *length keeps the capacity when decoding fails.
    size_t produced = *length;
    if (BrotliDecoderDecompress(sourceLength, static_cast<const uint8_t*>(source), &produced,
                                static_cast<uint8_t*>(target)) != BROTLI_DECODER_RESULT_SUCCESS)
        return false;
    *length = static_cast<unsigned int>(produced);
    return true;
}

bool CLowLzw::ZstdUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength,
                             const ZSTD_DDict* dictionary)
{
    // Zstandard takes no bytes as zero frames; here a missing frame is an error like in every other decoder.
    ZSTD_DCtx* context = ThreadZstdContext();
    if (!context || sourceLength == 0)
        return false;
    const size_t result = ZSTD_decompress_usingDDict(context, target, *length, source, sourceLength, dictionary);
    // Zstandard returns errors as very large size_t values, so this test must come before the
    // result is narrowed to a length.
    if (ZSTD_isError(result))
        return false;
    *length = static_cast<unsigned int>(result);
    return true;
}

std::unique_ptr<CLowLzw::IPixmapDescriptor> CLowLzw::JpegUncompress(const void* data, unsigned int size)
{
    return Library::Detail::JpegDescriptor::Decode(data, size);
}

std::unique_ptr<CLowLzw::IPixmapDescriptor> CLowLzw::Jpeg2000Uncompress(const void* data, unsigned int size)
{
    return Library::Detail::Jpeg2000Descriptor::Decode(data, size);
}

std::unique_ptr<CLowLzw::IPixmapDescriptor> CLowLzw::Jpeg2000UncompressBounded(const void* data, unsigned int size,
                                                                             unsigned int maxDataSize)
{
    // Hands the caller's limit to the decoder, whereas Jpeg2000Uncompress calls it without one.
    return Library::Detail::Jpeg2000Descriptor::Decode(data, size, maxDataSize);
}

std::unique_ptr<CLowLzw::IPixmapDescriptor> CLowLzw::PngUncompress(const void* data, unsigned int size)
{
    return Library::Detail::PngDescriptor::Decode(data, size);
}
