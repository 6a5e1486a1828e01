#pragma once

#include "Library/Source/File/TFileMapCompression.h"

typedef struct ZSTD_DDict_s ZSTD_DDict;

namespace Library
{
class CCustomDecoder;

namespace Detail
{
// Decodes one compressed block of a map file with the codec of its mode. On entry dstLength is the capacity of
// dst (the block length); on return it is what the codec produced, meaningful only when the call succeeded.
// custom is the block's flag from the table (used in mode 6 only); dictionary and decoder may be null.
// Zstandard frames decode on the calling thread's own context, kept by the codec wrapper.
bool Decompress(TFileMapCompression::EMode mode, void* dst, unsigned int& dstLength, void* src,
                unsigned int srcLength, const ZSTD_DDict* dictionary, bool custom, CCustomDecoder* decoder);
}  // namespace Detail
}  // namespace Library
