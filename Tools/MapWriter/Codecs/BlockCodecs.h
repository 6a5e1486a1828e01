#pragma once

#include "MapWriter/Bytes.h"

#include <vector>

// The encoders of the block codecs of the map formats, each the codec library's own. Every function throws
// std::runtime_error when its encoder fails.
namespace MapWriter
{
Bytes ZlibCompress(const Bytes& data, int level = 6);
Bytes BrotliCompress(const Bytes& data);
// quality 0 (fastest) to 11 (smallest, what BrotliCompress uses).
Bytes BrotliCompressAtQuality(const Bytes& data, int quality);

// Raw LZMA stream with the map files' fixed properties (lc 0, lp 2, pb 0, 128 KiB dictionary), no header.
Bytes LzmaCompressRaw(const Bytes& data, bool endMarker);
// The same stream behind its five property bytes, as the .lzma tools write it.
Bytes LzmaCompressWithProperties(const Bytes& data);

// A trained Zstandard dictionary (it carries a dictionary id) from the given samples.
Bytes ZstdTrainDictionary(const std::vector<Bytes>& samples, size_t capacity = 4096);
Bytes ZstdCompress(const Bytes& data, const Bytes* dictionary = nullptr);
}  // namespace MapWriter
