#pragma once

#include "Support/Samples/CompressedFixtures.h"

#include <cstddef>
#include <vector>

typedef struct ZSTD_DDict_s ZSTD_DDict;

// Map-like blocks for the codec benchmarks: 1 MiB of the inflated OpenStreetMap blobs (Support/Samples/OsmBlobs.h), cut
// into blocks at even steps across all of them (dense nodes, ways and relations alike), each block compressed on
// its own as a map file stores it. Built on first use and kept.
enum class EBlockCodec
{
    Zlib,
    Lzma,  // raw, without end marker: the block ends at its capacity
    Brotli,
    Zstd,
    ZstdDictionary,  // with OsmZstdDictionary()
    Lzo,
};

struct TCodecBlocks
{
    std::vector<MorvaTest::Bytes> plain;
    std::vector<MorvaTest::Bytes> packed;
};

const TCodecBlocks& OsmCodecBlocks(EBlockCodec codec, size_t blockSize);

// Trained on 4 KiB pieces of the same data, as a map file's dictionary is trained on its own blocks.
const MorvaTest::Bytes& OsmZstdDictionary();
const ZSTD_DDict* OsmDigestedZstdDictionary();
