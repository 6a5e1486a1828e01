/*
 * Cuts sample blocks out of the joined map data, compresses them with the requested codec and
 * keeps the results until the process ends. OsmCodecBlocks goes through CutBlocks and Compress the
 * first time a codec and block size are asked for, then hands back the stored entry, in which
 * packed[i] is the compressed form of plain[i]. The Zstd dictionary comes from the same joined
 * data and is trained when a caller or Compress first needs it.
 */
#include "OsmCodecBlocks.h"

#include "Support/Samples/OsmBlobs.h"

#include <zstd.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

using MorvaTest::Bytes;

namespace
{
constexpr size_t kCorpusBytes = size_t{1} << 20;
constexpr size_t kDictionarySampleBytes = 4 * 1024;
constexpr size_t kDictionaryCapacity = 16 * 1024;

const Bytes& OsmData()
{
    static const Bytes data = []
    {
        Bytes joined;
        for (const Bytes& blob : MorvaTest::OsmBlobs())
            joined.insert(joined.end(), blob.begin(), blob.end());
        return joined;
    }();
    return data;
}

// count blocks of blockSize bytes, the first at the start of the data and the others at even steps after it.
std::vector<Bytes> CutBlocks(size_t blockSize, size_t count)
{
    const Bytes& data = OsmData();
    // Dividing by count - 1 puts the last block at or just before the end: 4096-byte blocks give a
    // count of 256, and block 255 begins at 255 * step, at most data.size() - 4096. The data must
    // hold at least blockSize bytes, or the unsigned subtraction wraps.
    const size_t step = (data.size() - blockSize) / (count > 1 ? count - 1 : 1);
    std::vector<Bytes> blocks;
    for (size_t i = 0; i < count; ++i)
    {
        const auto begin = data.begin() + static_cast<std::ptrdiff_t>(i * step);
        blocks.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(blockSize));
    }
    return blocks;
}

Bytes Compress(EBlockCodec codec, const Bytes& block)
{
    switch (codec)
    {
    case EBlockCodec::Zlib:
        return MorvaTest::ZlibCompress(block);
    case EBlockCodec::Lzma:
        return MorvaTest::LzmaCompressRaw(block, /*endMarker=*/false);
    case EBlockCodec::Brotli:
        return MorvaTest::BrotliCompress(block);
    case EBlockCodec::Zstd:
        return MorvaTest::ZstdCompress(block);
    case EBlockCodec::ZstdDictionary:
        return MorvaTest::ZstdCompress(block, &OsmZstdDictionary());
    case EBlockCodec::Lzo:
        return MorvaTest::LzoCompress(block);
    }
    return {};
}
}  // namespace

const TCodecBlocks& OsmCodecBlocks(EBlockCodec codec, size_t blockSize)
{
    static std::mutex lock;
    static std::map<std::pair<EBlockCodec, size_t>, TCodecBlocks> built;
    std::lock_guard guard(lock);
    // The lock is held through the build, so a second caller waits for finished blocks. The
    // reference outlives the lock because std::map does not move its elements on later inserts.
    TCodecBlocks& blocks = built[{codec, blockSize}];
    if (blocks.plain.empty())
    {
        blocks.plain = CutBlocks(blockSize, kCorpusBytes / blockSize);
        for (const Bytes& block : blocks.plain)
            blocks.packed.push_back(Compress(codec, block));
    }
    return blocks;
}

const Bytes& OsmZstdDictionary()
{
    static const Bytes dictionary = MorvaTest::ZstdTrainDictionary(
        CutBlocks(kDictionarySampleBytes, OsmData().size() / kDictionarySampleBytes), kDictionaryCapacity);
    return dictionary;
}

const ZSTD_DDict* OsmDigestedZstdDictionary()
{
    struct Deleter
    {
        void operator()(ZSTD_DDict* dictionary) const { ZSTD_freeDDict(dictionary); }
    };
    // Owned here until process exit; callers must not free it.
    static const std::unique_ptr<ZSTD_DDict, Deleter> digested(
        ZSTD_createDDict(OsmZstdDictionary().data(), OsmZstdDictionary().size()));
    return digested.get();
}
