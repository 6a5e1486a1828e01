#pragma once

#include <memory>

typedef struct ZSTD_DDict_s ZSTD_DDict;

// Thin wrappers over the compression libraries and image decoders, with one calling convention:
// (target, in/out target length, source, source length) -> bool. On entry the length is the target's
// capacity; no decoder writes past it. On return it is the length produced.
//
//   unsigned int length = blockSize;
//   if (!CLowLzw::GzUncompress(block, &length, packed, packedSize) || length != blockSize)
//       return false;
//
//   if (auto image = CLowLzw::PngUncompress(fileBytes, fileSize))
//       image->GetData(pixels.data());  // GetDataSize() bytes
class CLowLzw
{
public:
    CLowLzw() = delete;

    // A decoded image, owned by the caller.
    class IPixmapDescriptor
    {
    public:
        virtual ~IPixmapDescriptor() = default;
        virtual unsigned int GetWidth() const = 0;
        virtual unsigned int GetHeight() const = 0;
        virtual unsigned int GetBpp() const = 0;
        virtual unsigned int GetDataSize() const = 0;
        // Writes exactly GetDataSize() bytes.
        virtual void GetData(void* target) const = 0;
    };

    // n + n / 8; LzoCompress takes care of smaller targets than LZO's worst case itself.
    static unsigned int LzoGetAvgCompressSize(unsigned int length);
    // The level is ignored (lzo1x-1). False when the result does not fit the target.
    static bool LzoCompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength,
                            int level);
    // The length is what was produced, also when it fails.
    static bool LzoUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength);

    static unsigned int GzGetAvgCompressSize(unsigned int length);
    // Level clamped to 0..9 (anything at or below 0 stores).
    static bool GzCompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength,
                           int level);
    // A zlib stream; the length is what zlib reports, also when it fails.
    static bool GzUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength);

    static unsigned int LzmaGetAvgCompressSize(unsigned int length);
    // LZMA compression is not offered: always false.
    static bool LzmaCompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength,
                             int level);
    // A raw LZMA stream without properties header (lc 0, lp 2, pb 0, 128 KiB dictionary). The stream must end
    // exactly at the capacity or with an end marker; the length is what was produced, also when it fails.
    static bool LzmaUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength);

    // The length is left alone when decoding fails.
    static bool BrotliUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength);

    // A Zstandard frame, with a digested dictionary when the frame needs one (the calling thread keeps one
    // decompression context for that). The length is left alone when decoding fails.
    static bool ZstdUncompress(void* target, unsigned int* length, const void* source, unsigned int sourceLength,
                               const ZSTD_DDict* dictionary = nullptr);

    // Every image decoder is empty on failure, and empty without decoding for an image wider or higher than
    // 16384 pixels or of more than 16 Mi pixels (JPEG 2000: also of more than 4096 tiles or with an unreadable
    // header), judged from the header before anything is allocated for the pixels.

    // JPEG: 24-bit RGB or 8-bit grey rows, top row first.
    static std::unique_ptr<IPixmapDescriptor> JpegUncompress(const void* data, unsigned int size);
    // A JP2 file or a raw codestream; the first component's samples.
    static std::unique_ptr<IPixmapDescriptor> Jpeg2000Uncompress(const void* data, unsigned int size);
    // The same for a target of maxDataSize bytes: also empty, without decoding, when the header promises more
    // pixels than that.
    static std::unique_ptr<IPixmapDescriptor> Jpeg2000UncompressBounded(const void* data, unsigned int size,
                                                                        unsigned int maxDataSize);
    // 32 bits per pixel, blue, green, red, alpha, bottom row first.
    static std::unique_ptr<IPixmapDescriptor> PngUncompress(const void* data, unsigned int size);
};
