#pragma once

#include "Library/Source/Compression/CLowLzw.h"

#include <cstdint>
#include <memory>

typedef struct opj_image opj_image_t;

namespace Library::Detail
{
// A JPEG 2000 image decoded by OpenJPEG; only its first component is handed out. A greyscale image gives
// precision / 8 bytes a pixel (16-bit samples as little-endian pairs), anything else one byte a pixel.
class Jpeg2000Descriptor : public CLowLzw::IPixmapDescriptor
{
public:
    // A JP2 file (by its signature box) or a raw codestream (by its first two markers); empty otherwise, and
    // empty without decoding when the header is unreadable, beyond the decoders' image limits or promises more
    // than maxDataSize bytes of pixel data (0: no bound beyond the limits).
    static std::unique_ptr<CLowLzw::IPixmapDescriptor> Decode(const void* data, unsigned int size,
                                                              unsigned int maxDataSize = 0);

    explicit Jpeg2000Descriptor(opj_image_t* image);
    ~Jpeg2000Descriptor() override;
    Jpeg2000Descriptor(const Jpeg2000Descriptor&) = delete;
    Jpeg2000Descriptor& operator=(const Jpeg2000Descriptor&) = delete;

    unsigned int GetWidth() const override;
    unsigned int GetHeight() const override;
    unsigned int GetBpp() const override;
    unsigned int GetDataSize() const override;
    // Each sample little-endian in GetDataSize() / pixels bytes; a sample wider than that keeps its top bits.
    void GetData(void* target) const override;

private:
    static bool IsGrey(const opj_image_t& image);
    static unsigned int BytesPerPixel(const opj_image_t& image);
    static uint64_t DataSizeOf(const opj_image_t& image);

    opj_image_t* m_pImage;
};
}  // namespace Library::Detail
