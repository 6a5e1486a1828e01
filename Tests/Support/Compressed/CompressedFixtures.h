#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Compressed buffers made with each library's own encoder, for the decoder tests and benchmarks.
// Every function throws std::runtime_error when its encoder fails.
namespace MorvaTest
{
using Bytes = std::vector<unsigned char>;

// Deterministic text-like data (words from a small vocabulary, numbers), compressible like map payloads.
Bytes SampleText(size_t size, uint32_t seed = 1);
// Deterministic bytes that do not compress.
Bytes NoiseBytes(size_t size, uint32_t seed = 1);

Bytes ZlibCompress(const Bytes& data, int level = 6);
Bytes BrotliCompress(const Bytes& data);
Bytes LzoCompress(const Bytes& data);

// Raw LZMA stream with the engine's fixed properties (lc 0, lp 2, pb 0, 128 KiB dictionary), no header.
Bytes LzmaCompressRaw(const Bytes& data, bool endMarker);
// The same stream behind its five property bytes, as the .lzma tools write it.
Bytes LzmaCompressWithProperties(const Bytes& data);

// A trained Zstandard dictionary (it carries a dictionary id) from the given samples.
Bytes ZstdTrainDictionary(const std::vector<Bytes>& samples, size_t capacity = 4096);
Bytes ZstdCompress(const Bytes& data, const Bytes* dictionary = nullptr);
}  // namespace MorvaTest
