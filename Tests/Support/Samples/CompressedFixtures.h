#pragma once

#include "MapWriter/Codecs/BlockCodecs.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Data and compressed buffers for the decoder tests and benchmarks. The codecs of the map formats are the map
// writer's own encoders; LZO, which no map format uses, is encoded here. Every function throws
// std::runtime_error when its encoder fails.
namespace MorvaTest
{
using MapWriter::Bytes;

using MapWriter::BrotliCompress;
using MapWriter::LzmaCompressRaw;
using MapWriter::LzmaCompressWithProperties;
using MapWriter::ZlibCompress;
using MapWriter::ZstdCompress;
using MapWriter::ZstdTrainDictionary;

// Deterministic text-like data (words from a small vocabulary, numbers), compressible like map payloads.
Bytes SampleText(size_t size, uint32_t seed = 1);
// Deterministic bytes that do not compress.
Bytes NoiseBytes(size_t size, uint32_t seed = 1);

Bytes LzoCompress(const Bytes& data);
}  // namespace MorvaTest
