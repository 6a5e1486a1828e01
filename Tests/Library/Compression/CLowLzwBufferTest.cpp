/*
 * Runs the CLowLzw buffer functions against data packed by separate test encoders, covering zlib,
 * LZO, LZMA, Brotli and zstd with and without a dictionary. Codecs lists an encoder and a decoder
 * for each format, and the tests loop over that list. DecodeGuarded does the decoding and reports
 * success, length, data and whether the bytes behind the capacity survived. Later tests cover
 * compression levels, small targets, reuse of decoder state between streams and several threads at
 * once. The dictionaries are trained once per process and shared.
 */
#include "Library/Source/Compression/CLowLzw.h"

#include "Support/Samples/CompressedFixtures.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <zstd.h>

#include <functional>
#include <string>
#include <thread>

using MorvaTest::Bytes;

namespace
{
// DecodeGuarded places this many marker bytes behind the capacity it tells the decoder about, so
// an overrun changes a marker instead of leaving the buffer. An overrun longer than this would go
// past the buffer.
constexpr size_t kGuard = 64;
constexpr unsigned char kGuardByte = 0xA5;

using Decoder = std::function<bool(void*, unsigned int*, const void*, unsigned int)>;

struct ZstdDictionaryDeleter
{
    void operator()(ZSTD_DDict* dictionary) const { ZSTD_freeDDict(dictionary); }
};
using DictionaryPtr = std::unique_ptr<ZSTD_DDict, ZstdDictionaryDeleter>;

// zstd copies the dictionary content into the digested form, so the result does not depend on the
// lifetime of the bytes passed in.
DictionaryPtr Digest(const Bytes& dictionary)
{
    return DictionaryPtr(ZSTD_createDDict(dictionary.data(), dictionary.size()));
}

// The two callers start at seeds 100 and 5000. With 400 seeds each, the ranges 100 to 499 and 5000
// to 5399 do not overlap, so the dictionaries come from different samples.
std::vector<Bytes> DictionarySamples(uint32_t firstSeed)
{
    std::vector<Bytes> samples;
    for (uint32_t seed = firstSeed; seed < firstSeed + 400; ++seed)
        samples.push_back(MorvaTest::SampleText(200, seed));
    return samples;
}

// Training runs on the first call only. Initialization of a local static is synchronized by the
// language, which matters because the threads of the last test call this too.
const Bytes& Dictionary()
{
    static const Bytes dictionary = MorvaTest::ZstdTrainDictionary(DictionarySamples(100));
    return dictionary;
}

const Bytes& OtherDictionary()
{
    static const Bytes dictionary = MorvaTest::ZstdTrainDictionary(DictionarySamples(5000));
    return dictionary;
}

// Decompression only reads a digested dictionary, so one instance can serve several threads at
// once. The static keeps ownership; callers must not free the pointer.
ZSTD_DDict* DigestedDictionary()
{
    static const DictionaryPtr digested = Digest(Dictionary());
    return digested.get();
}

// The decoded bytes, or nothing when the decoder failed; the bytes behind the capacity must stay untouched.
struct Decoded
{
    bool ok;
    // The length exactly as the decoder left it, not limited to the capacity, so tests can check
    // what was reported.
    unsigned int length;
    Bytes data;
    bool guardIntact;
};

bool GuardIntact(const Bytes& buffer, size_t capacity)
{
    return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(capacity), buffer.end(),
                       [](unsigned char b) { return b == kGuardByte; });
}

Decoded DecodeGuarded(const Decoder& decode, const Bytes& source, unsigned int capacity)
{
    Bytes target(capacity + kGuard, kGuardByte);
    // The length goes in as the capacity and comes back as the number of bytes produced.
    unsigned int length = capacity;
    const bool ok = decode(target.data(), &length, source.data(), static_cast<unsigned int>(source.size()));
    // The guard has to be examined before the resize below, which cuts it off.
    const bool guardIntact = GuardIntact(target, capacity);
    // Limiting the size keeps guard bytes out of the data if a decoder reports more than the
    // capacity.
    target.resize(std::min(length, capacity));
    return {ok, length, target, guardIntact};
}

struct Codec
{
    const char* name;
    std::function<Bytes(const Bytes&)> compress;
    Decoder decode;
    // True when a failed decode must leave the caller's length untouched. For the other decoders
    // the tests only require that it does not exceed the capacity.
    bool keepsLengthOnFailure;
};

std::vector<Codec> Codecs()
{
    // Lambdas bring functions with extra parameters to the common signature; the last entry uses
    // one to bind the shared dictionary. LZMA appears twice because its decoder must accept
    // streams with and without an end marker.
    return {
        {"zlib", [](const Bytes& d) { return MorvaTest::ZlibCompress(d); }, CLowLzw::GzUncompress, false},
        {"lzo", MorvaTest::LzoCompress, CLowLzw::LzoUncompress, false},
        {"lzma", [](const Bytes& d) { return MorvaTest::LzmaCompressRaw(d, /*endMarker=*/false); },
         CLowLzw::LzmaUncompress, false},
        {"lzma with end marker", [](const Bytes& d) { return MorvaTest::LzmaCompressRaw(d, /*endMarker=*/true); },
         CLowLzw::LzmaUncompress, false},
        {"brotli", MorvaTest::BrotliCompress, CLowLzw::BrotliUncompress, true},
        {"zstd", [](const Bytes& d) { return MorvaTest::ZstdCompress(d); },
         [](void* t, unsigned int* l, const void* s, unsigned int n) { return CLowLzw::ZstdUncompress(t, l, s, n); },
         true},
        {"zstd with dictionary", [](const Bytes& d) { return MorvaTest::ZstdCompress(d, &Dictionary()); },
         [](void* t, unsigned int* l, const void* s, unsigned int n)
         { return CLowLzw::ZstdUncompress(t, l, s, n, DigestedDictionary()); },
         true},
    };
}

// The length must not exceed the size of the input, since the end iterator is not checked.
Bytes Prefix(const Bytes& bytes, size_t length)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}
}  // namespace

TEST(CLowLzwBuffers, EveryDecoderRoundTripsItsLibrarysEncoder)
{
    const Bytes original = MorvaTest::SampleText(50000);
    for (const Codec& codec : Codecs())
    {
        SCOPED_TRACE(codec.name);
        const Decoded decoded = DecodeGuarded(codec.decode, codec.compress(original), original.size());
        EXPECT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.length, original.size());
        EXPECT_EQ(decoded.data, original);
        EXPECT_TRUE(decoded.guardIntact);
    }
}

// Truncated, oversized (more data than the capacity), foreign and empty input: a failure, and no write
// behind the capacity.
TEST(CLowLzwBuffers, EveryDecoderRefusesBadInputWithinTheCapacity)
{
    const Bytes original = MorvaTest::SampleText(20000);
    for (const Codec& codec : Codecs())
    {
        const Bytes packed = codec.compress(original);
        struct BadInput
        {
            const char* what;
            Bytes source;
            unsigned int capacity;
        };
        // The first two cases lose input, so a decoder must notice even one missing byte at the
        // end. The next two are intact streams with too little room, down to a single byte, and
        // must fail rather than return a shortened result.
        const BadInput cases[] = {
            {"truncated", Prefix(packed, packed.size() / 2), static_cast<unsigned int>(original.size())},
            {"cut by one byte", Prefix(packed, packed.size() - 1), static_cast<unsigned int>(original.size())},
            {"oversized", packed, static_cast<unsigned int>(original.size() / 2)},
            {"one byte short", packed, static_cast<unsigned int>(original.size() - 1)},
            {"noise", MorvaTest::NoiseBytes(4000, 7), static_cast<unsigned int>(original.size())},
            {"empty", Bytes(), static_cast<unsigned int>(original.size())},
        };
        for (const BadInput& bad : cases)
        {
            SCOPED_TRACE(std::string(codec.name) + ", " + bad.what);
            const Decoded decoded = DecodeGuarded(codec.decode, bad.source, bad.capacity);
            EXPECT_FALSE(decoded.ok);
            EXPECT_TRUE(decoded.guardIntact);
            // The capacity passed in is also the starting length, so equality here means the
            // decoder did not write to it.
            if (codec.keepsLengthOnFailure)
                EXPECT_EQ(decoded.length, bad.capacity);
            else
                EXPECT_LE(decoded.length, bad.capacity);
        }
    }
}

TEST(CLowLzwBuffers, GzCompressClampsTheLevel)
{
    const Bytes original = MorvaTest::SampleText(4000);
    struct Case
    {
        int level;
        int zlibLevel;
    };
    // Levels outside 0 to 9 move to the nearest end: -3 acts as 0 and 12 as 9. Comparing the
    // packed bytes with zlib's own output at the expected level shows which level was used.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{5, 5}, Case{9, 9}, Case{12, 9}})
    {
        SCOPED_TRACE(c.level);
        Bytes packed(CLowLzw::GzGetAvgCompressSize(original.size()));
        unsigned int length = packed.size();
        ASSERT_TRUE(CLowLzw::GzCompress(packed.data(), &length, original.data(), original.size(), c.level));
        packed.resize(length);
        EXPECT_EQ(packed, MorvaTest::ZlibCompress(original, c.zlibLevel));
    }
}

TEST(CLowLzwBuffers, CompressorsFailWhenTheTargetIsTooSmall)
{
    const Bytes noise = MorvaTest::NoiseBytes(16);
    using Compressor = bool (*)(void*, unsigned int*, const void*, unsigned int, int);
    // LZO grows 16 bytes of noise past the n + n / 8 estimate.
    for (const Compressor compress : {&CLowLzw::GzCompress, &CLowLzw::LzoCompress})
    {
        // For 16 bytes this gives 16 + 16 / 8 = 18. The same capacity is too small for zlib, whose
        // header and checksum add six bytes to data that does not shrink.
        const unsigned int capacity = CLowLzw::LzoGetAvgCompressSize(noise.size());
        Bytes target(capacity + kGuard, kGuardByte);
        unsigned int length = capacity;
        EXPECT_FALSE(compress(target.data(), &length, noise.data(), noise.size(), 6));
        EXPECT_TRUE(GuardIntact(target, capacity));
    }
}

TEST(CLowLzwBuffers, LzoCompressRoundTripsThroughLzoUncompress)
{
    for (const Bytes& original : {MorvaTest::SampleText(30000), MorvaTest::NoiseBytes(3000), MorvaTest::NoiseBytes(5)})
    {
        // The extra 100 bytes cover what the estimate misses on noise. For 5 bytes the estimate is
        // 5 + 5 / 8 = 5, which leaves no room for any growth.
        Bytes packed(CLowLzw::LzoGetAvgCompressSize(original.size()) + 100);
        unsigned int length = packed.size();
        ASSERT_TRUE(CLowLzw::LzoCompress(packed.data(), &length, original.data(), original.size(), /*level=*/0));
        packed.resize(length);
        const Decoded decoded = DecodeGuarded(CLowLzw::LzoUncompress, packed, original.size());
        EXPECT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.data, original);
    }
}

TEST(CLowLzwBuffers, SizeEstimates)
{
    // An eighth is added to the input size: 800 + 100 = 900. The zlib estimate equals
    // compressBound, zlib's own upper limit.
    EXPECT_EQ(CLowLzw::LzoGetAvgCompressSize(800), 900u);
    EXPECT_EQ(CLowLzw::LzmaGetAvgCompressSize(800), 900u);
    EXPECT_EQ(CLowLzw::GzGetAvgCompressSize(800), compressBound(800));
}

TEST(CLowLzwBuffers, LzmaTakesAPropertiesHeaderAsStreamData)
{
    const Bytes original = MorvaTest::SampleText(5000);
    const Decoded decoded = DecodeGuarded(CLowLzw::LzmaUncompress, MorvaTest::LzmaCompressWithProperties(original),
                                original.size());
    // Header bytes read as stream data may still decode to something, so the test accepts either a
    // failure or wrong output, but not the original text.
    EXPECT_FALSE(decoded.ok && decoded.data == original);
    EXPECT_TRUE(decoded.guardIntact);

    unsigned int length = 100;
    // There is no target here although the length claims 100 bytes, and the call has to report
    // failure.
    EXPECT_FALSE(CLowLzw::LzmaCompress(nullptr, &length, original.data(), original.size(), 5));
}

TEST(CLowLzwBuffers, ZstdDictionaryFramesNeedTheirDictionary)
{
    const Bytes original = MorvaTest::SampleText(3000, 42);
    const Bytes packed = MorvaTest::ZstdCompress(original, &Dictionary());
    const DictionaryPtr other = Digest(OtherDictionary());
    // Null stands for decoding without a dictionary, the other entry for decoding with the wrong
    // one. The vector type is spelled out because a bare braced list of nullptr and a pointer has
    // no common deduced type.
    for (const ZSTD_DDict* dictionary : std::vector<const ZSTD_DDict*>{nullptr, other.get()})
    {
        const Decoded decoded = DecodeGuarded([&](void* t, unsigned int* l, const void* s, unsigned int n)
                                    { return CLowLzw::ZstdUncompress(t, l, s, n, dictionary); },
                                    packed, original.size());
        EXPECT_FALSE(decoded.ok);
        EXPECT_TRUE(decoded.guardIntact);
    }
}

// Each thread keeps its decoder state from one stream to the next: a stream refused halfway (cut, or larger than
// its target) and a longer stream before a shorter one must leave nothing behind.
TEST(CLowLzwBuffers, EveryDecoderStartsEachStreamAfresh)
{
    // The second blob must hold at least 104096 bytes, since the shorter piece is its range from
    // 100000 to 104096. The pieces are 16384 and 4096 bytes long and come from different places,
    // so leftovers of one would show in the other.
    const Bytes& map = MorvaTest::OsmBlobs()[1];
    const Bytes longer(map.begin(), map.begin() + 16384);
    const Bytes shorter(map.begin() + 100000, map.begin() + 104096);
    for (const Codec& codec : Codecs())
    {
        const Bytes packedLonger = codec.compress(longer);
        const Bytes packedShorter = codec.compress(shorter);
        const Bytes cut = Prefix(packedLonger, packedLonger.size() / 2);
        struct Step
        {
            const char* what;
            // Steps refer to the packed buffers above instead of copying them, so those must
            // outlive the array.
            const Bytes& source;
            size_t capacity;
            const Bytes* expected;  // null: refused
        };
        // The order is the point of the test. Each decode of the shorter stream follows one that
        // leaves the decoder state in a different condition: stopped by missing input, stopped by
        // a full target, or finished on longer data. Running them on one thread makes them share
        // that state.
        const Step steps[] = {
            {"cut", cut, longer.size(), nullptr},
            {"shorter after cut", packedShorter, shorter.size(), &shorter},
            {"larger than its target", packedLonger, longer.size() / 2, nullptr},
            {"shorter after larger than its target", packedShorter, shorter.size(), &shorter},
            {"longer", packedLonger, longer.size(), &longer},
            {"shorter after longer", packedShorter, shorter.size(), &shorter},
        };
        for (const Step& step : steps)
        {
            SCOPED_TRACE(std::string(codec.name) + ", " + step.what);
            const Decoded decoded = DecodeGuarded(codec.decode, step.source, static_cast<unsigned int>(step.capacity));
            EXPECT_EQ(decoded.ok, step.expected != nullptr);
            if (step.expected)
            {
                EXPECT_EQ(decoded.data, *step.expected);
            }
            EXPECT_TRUE(decoded.guardIntact);
        }
    }
}

TEST(CLowLzwBuffers, RunsOnSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    // One counter per thread, so no two threads write to the same element and no lock is needed.
    // The vector is sized before the threads start and must not grow while they run.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [t, &failures]
            {
                // The seed differs per thread, so output mixed up between threads would not match.
                const Bytes original = MorvaTest::SampleText(20000, t + 1);
                const Bytes zstd = MorvaTest::ZstdCompress(original, &Dictionary());
                for (int round = 0; round < 20; ++round)
                {
                    // This is LZO's worst-case size, n + n / 16 + 67, so a failed compression
                    // cannot be due to lack of room.
                    Bytes lzo(original.size() + original.size() / 16 + 67);
                    unsigned int length = lzo.size();
                    // The negated result adds 1 for a failure and 0 for success.
                    failures[t] += !CLowLzw::LzoCompress(lzo.data(), &length, original.data(), original.size(), 0);
                    lzo.resize(length);
                    failures[t] += DecodeGuarded(CLowLzw::LzoUncompress, lzo, original.size()).data != original;
                    const Decoded decoded = DecodeGuarded([](void* d, unsigned int* l, const void* s, unsigned int n)
                                                { return CLowLzw::ZstdUncompress(d, l, s, n, DigestedDictionary()); },
                                                zstd, original.size());
                    failures[t] += decoded.data != original;
                }
            });
    }
    // The counters may be read only after every thread has been joined. Destroying a thread that
    // is still joinable would also end the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}
