#pragma once

namespace Library
{
// Decoder of the custom-flagged blocks of a "MAPC" map file, attached by the file's owner. It is called from
// every thread that reads the file, so it must be safe to call from several threads at once.
class CCustomDecoder
{
public:
    virtual ~CCustomDecoder() = default;

    // On entry *dstLength is the capacity of dst; on success it is the number of bytes produced.
    virtual bool Decode(void* dst, unsigned int* dstLength, void* src, unsigned int srcLength) = 0;
};
}  // namespace Library
