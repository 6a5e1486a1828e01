#pragma once

#include "Library/Source/File/CCustomDecoder.h"
#include "Library/Source/File/CFileMapReaderMT.h"

#include <cstdint>

namespace MorvaFuzz
{
// The owner's decoder of "MAPC" blocks in the targets: the block is stored as it is, as the seeds write it.
class CCopyDecoder : public Library::CCustomDecoder
{
public:
    bool Decode(void* dst, unsigned int* dstLength, void* src, unsigned int srcLength) override;
};

// The block length in the 20-byte header at the start of a map file or of a cache file of a streamed one.
uint32_t HeaderBlockLength(const uint8_t* header);

// Reads an opened map reader the ways the engine does: the stream from the start (up to 256 KiB), its last
// bytes, the first ones again through the block cache, and one batch of small reads that ends past the stream.
// Aborts when a read reports more than asked, success without a byte, or leaves a block it failed on cached.
void WalkMapReader(Library::CFileMapReaderMT& reader, Library::CDataBlockCache& cache, uint32_t blockLength);
}  // namespace MorvaFuzz
