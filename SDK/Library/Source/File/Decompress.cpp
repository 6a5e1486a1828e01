#include "Library/Source/File/Decompress.h"

#include "Library/Source/Compression/CLowLzw.h"
#include "Library/Source/File/CCustomDecoder.h"

namespace Library::Detail
{
namespace
{
bool DecodeImage(void* dst, unsigned int& dstLength, const void* src, unsigned int srcLength)
{
    const std::unique_ptr<CLowLzw::IPixmapDescriptor> image =
        CLowLzw::Jpeg2000UncompressBounded(src, srcLength, dstLength);
    if (!image || image->GetDataSize() > dstLength)
        return false;
    dstLength = image->GetDataSize();
    image->GetData(dst);
    return true;
}
}  // namespace

bool Decompress(TFileMapCompression::EMode mode, void* dst, unsigned int& dstLength, void* src,
                unsigned int srcLength, const ZSTD_DDict* dictionary, bool custom, CCustomDecoder* decoder)
{
    switch (mode)
    {
    case TFileMapCompression::ModeZlib:
        return CLowLzw::GzUncompress(dst, &dstLength, src, srcLength);
    case TFileMapCompression::ModeLzma:
        return CLowLzw::LzmaUncompress(dst, &dstLength, src, srcLength);
    case TFileMapCompression::ModeBrotli:
        return CLowLzw::BrotliUncompress(dst, &dstLength, src, srcLength);
    case TFileMapCompression::ModeJpeg2000:
        return DecodeImage(dst, dstLength, src, srcLength);
    case TFileMapCompression::ModeZstd:
        return CLowLzw::ZstdUncompress(dst, &dstLength, src, srcLength, dictionary);
    case TFileMapCompression::ModeCustom:
        if (!custom)
            return CLowLzw::LzmaUncompress(dst, &dstLength, src, srcLength);
        return decoder != nullptr && decoder->Decode(dst, &dstLength, src, srcLength);
    case TFileMapCompression::ModeNone:
        break;
    }
    return false;
}
}  // namespace Library::Detail
