// The hash helpers in MB/s on 64 KiB of text, each beside a direct libcrypto or zlib call on the same bytes.

#include "Library/Source/Crypto/CBase64.h"
#include "Library/Source/Crypto/CCrc32.h"
#include "Library/Source/Crypto/CMD5.h"
#include "Library/Source/Crypto/CSha1.h"
#include "Library/Source/Crypto/CSha2.h"

#include "Support/Samples/CompressedFixtures.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <vector>

namespace
{
// Serves both as the length handed to the direct calls and as the bytes counted per iteration, so
// Text() has to be this long for the rates to compare.
constexpr size_t kInput = 64 * 1024;

const Root::CString& Text()
{
    static const Root::CString text(MorvaTest::SampleText(kInput));
    return text;
}

// The same characters as Text(), seen as the unsigned bytes that the C libraries take. The pointer
// stays valid because the string is static and const.
const unsigned char* TextBytes()
{
    return reinterpret_cast<const unsigned char*>(Text().GetBuffer());
}

// Calls hash once per iteration. What it returns is also destroyed within the iteration, so
// building and releasing a result object counts towards the time. The byte total gives the rate:
// 1000 iterations count as 65536000 bytes.
template <typename Hash>
void Measure(benchmark::State& state, Hash hash)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hash());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kInput));
}

unsigned int EvpDigest(const EVP_MD* md)
{
    // EVP_MAX_MD_SIZE has room for the longest digest used here, the 64 bytes of SHA-512.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(TextBytes(), kInput, digest, &size, md, nullptr);
    // Folds the output into one value for DoNotOptimize to consume; it has no meaning as a
    // checksum.
    return digest[0] + size;
}

void BM_Crc32Compute(benchmark::State& state)
{
    Measure(state, [] { return Library::CCrc32::Compute(TextBytes(), kInput, 0); });
}

void BM_ZlibCrc32Direct(benchmark::State& state)
{
    // Zero is zlib's starting value for a new checksum, the same start that the helper is given
    // above.
    Measure(state, [] { return crc32(0, TextBytes(), kInput); });
}

void BM_ConvertToMd5(benchmark::State& state)
{
    Measure(state, [] { return Library::CMD5::ConvertToMd5(Text()); });
}

void BM_EvpMd5Direct(benchmark::State& state)
{
    Measure(state, [] { return EvpDigest(EVP_md5()); });
}

void BM_Sha1GenerateHash(benchmark::State& state)
{
    Measure(state, [] { return Library::CSha1::GenerateHash(Text()); });
}

void BM_EvpSha1Direct(benchmark::State& state)
{
    Measure(state, [] { return EvpDigest(EVP_sha1()); });
}

void BM_Sha256GenerateHash(benchmark::State& state)
{
    Measure(state, [] { return Library::CSha2::GenerateSHA256Hash(Text()); });
}

void BM_EvpSha256Direct(benchmark::State& state)
{
    Measure(state, [] { return EvpDigest(EVP_sha256()); });
}

void BM_Sha512GenerateHash(benchmark::State& state)
{
    Measure(state, [] { return Library::CSha2::GenerateSHA512Hash(Text()); });
}

void BM_EvpSha512Direct(benchmark::State& state)
{
    Measure(state, [] { return EvpDigest(EVP_sha512()); });
}

void BM_HmacSha256Base64(benchmark::State& state)
{
    Measure(state, [] { return Library::CSha2::GenerateHMACSHA256HashBase64("secret", Text()); });
}

void BM_HmacSha256Direct(benchmark::State& state)
{
    Measure(state,
            []
            {
                unsigned char mac[EVP_MAX_MD_SIZE];
                // The key must stay the same as in BM_HmacSha256Base64; 6 is its length without
                // the terminating zero. The null pointer says that the length of the result is not
                // wanted. This side stops at the raw bytes and makes no text of them.
                HMAC(EVP_sha256(), "secret", 6, TextBytes(), kInput, mac, nullptr);
                return mac[0];
            });
}

void BM_Base64Encode(benchmark::State& state)
{
    Measure(state, [] { return Library::CBase64::Encode(Text()); });
}

void BM_EvpEncodeBlockDirect(benchmark::State& state)
{
    // Base64 writes 4 characters for each started group of 3 bytes, and EVP_EncodeBlock adds a
    // terminating zero: 65536 bytes need 21846 * 4 + 1 = 87385, and this reserves 21845 * 4 + 8 =
    // 87388. Allocated once, outside the timed loop.
    std::vector<unsigned char> encoded(kInput / 3 * 4 + 8);
    Measure(state, [&encoded] { return EVP_EncodeBlock(encoded.data(), TextBytes(), kInput); });
}
}  // namespace

BENCHMARK(BM_Crc32Compute);
BENCHMARK(BM_ZlibCrc32Direct);
BENCHMARK(BM_ConvertToMd5);
BENCHMARK(BM_EvpMd5Direct);
BENCHMARK(BM_Sha1GenerateHash);
BENCHMARK(BM_EvpSha1Direct);
BENCHMARK(BM_Sha256GenerateHash);
BENCHMARK(BM_EvpSha256Direct);
BENCHMARK(BM_Sha512GenerateHash);
BENCHMARK(BM_EvpSha512Direct);
BENCHMARK(BM_HmacSha256Base64);
BENCHMARK(BM_HmacSha256Direct);
BENCHMARK(BM_Base64Encode);
BENCHMARK(BM_EvpEncodeBlockDirect);
