#include "Library/Source/Compression/Internal/Jpeg2000Descriptor.h"

#include "Library/Source/Compression/Internal/ImageLimits.h"
#include "Library/Source/Compression/Internal/Jpeg2000Header.h"
#include "Library/Source/Compression/Internal/Jpeg2000MemoryStream.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
constexpr unsigned char kJp2Signature[12] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A};
// Start of codestream, then image and tile size.
constexpr unsigned char kCodestreamStart[4] = {0xFF, 0x4F, 0xFF, 0x51};

// Read from the header before OpenJPEG sees the data: an unreadable header, an image or tile grid beyond the
// decoders' limits, or more pixels than the bound (0: none) are refused.
bool FitsLimits(const void* data, unsigned int size, unsigned int maxDataSize)
{
    Library::Detail::Jpeg2000Header header;
    return Library::Detail::Jpeg2000Header::Read(static_cast<const unsigned char*>(data), size, header) &&
           Library::Detail::ImageLimits::Fits(header.width, header.height, header.tiles) &&
           (maxDataSize == 0 || header.firstComponentPixels <= maxDataSize);
}

bool Detect(const unsigned char* data, unsigned int size, OPJ_CODEC_FORMAT& format)
{
    if (size >= 13 && std::memcmp(data, kJp2Signature, sizeof(kJp2Signature)) == 0)
        format = OPJ_CODEC_JP2;
    else if (size >= 5 && std::memcmp(data, kCodestreamStart, sizeof(kCodestreamStart)) == 0)
        format = OPJ_CODEC_J2K;
    else
        return false;
    return true;
}

struct CodecDeleter
{
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};

struct ImageDeleter
{
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};

using CodecPtr = std::unique_ptr<opj_codec_t, CodecDeleter>;
using ImagePtr = std::unique_ptr<opj_image_t, ImageDeleter>;

// OpenJPEG decodes every component into 32-bit samples; refuse a header whose samples would not fit 32-bit
// byte counts before it allocates for them. Components are never larger than the image area.
bool FitsDescriptor(const opj_image_t& image)
{
    if (image.numcomps == 0 || image.x1 <= image.x0 || image.y1 <= image.y0)
        return false;
    const uint64_t area = uint64_t(image.x1 - image.x0) * (image.y1 - image.y0);
    return area <= UINT32_MAX && area * image.numcomps * sizeof(OPJ_INT32) <= UINT32_MAX;
}
}  // namespace

namespace Library::Detail
{
std::unique_ptr<CLowLzw::IPixmapDescriptor> Jpeg2000Descriptor::Decode(const void* data, unsigned int size,
                                                                    unsigned int maxDataSize)
{
    OPJ_CODEC_FORMAT format = OPJ_CODEC_UNKNOWN;
    if (!data || !Detect(static_cast<const unsigned char*>(data), size, format) || !FitsLimits(data, size, maxDataSize))
        return nullptr;

    Jpeg2000MemoryStream stream(data, size);
    CodecPtr codec(opj_create_decompress(format));
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    // Strict: a truncated codestream fails instead of decoding to a partly blank image.
    if (!stream.Get() || !codec || !opj_setup_decoder(codec.get(), &parameters) ||
        !opj_decoder_set_strict_mode(codec.get(), OPJ_TRUE))
        return nullptr;

    opj_image_t* header = nullptr;
    const bool headerRead = opj_read_header(stream.Get(), codec.get(), &header);
    ImagePtr image(header);
    if (!headerRead || !image || !FitsDescriptor(*image))
        return nullptr;
    // Decoding an image too large for its target would only cost time and memory.
    if (maxDataSize != 0 && DataSizeOf(*image) > maxDataSize)
        return nullptr;
    if (!opj_set_decode_area(codec.get(), image.get(), 0, 0, 0, 0))
    {
        std::fputs("ERROR -> opj_decompress: failed to set the decoded area\n", stderr);
        return nullptr;
    }
    if (!opj_decode(codec.get(), stream.Get(), image.get()) || !opj_end_decompress(codec.get(), stream.Get()))
    {
        std::fputs("ERROR -> opj_decompress: failed to decode image!\n", stderr);
        return nullptr;
    }

    if (!image->comps[0].data)
        return nullptr;
    return std::make_unique<Jpeg2000Descriptor>(image.release());
}

Jpeg2000Descriptor::Jpeg2000Descriptor(opj_image_t* image) : m_pImage(image)
{
}

Jpeg2000Descriptor::~Jpeg2000Descriptor()
{
    opj_image_destroy(m_pImage);
}

unsigned int Jpeg2000Descriptor::GetWidth() const
{
    return m_pImage->comps[0].w;
}

unsigned int Jpeg2000Descriptor::GetHeight() const
{
    return m_pImage->comps[0].h;
}

unsigned int Jpeg2000Descriptor::GetBpp() const
{
    return IsGrey(*m_pImage) ? m_pImage->comps[0].prec : 8;
}

unsigned int Jpeg2000Descriptor::GetDataSize() const
{
    return static_cast<unsigned int>(DataSizeOf(*m_pImage));
}

void Jpeg2000Descriptor::GetData(void* target) const
{
    const opj_image_comp_t& first = m_pImage->comps[0];
    const unsigned int bytes = BytesPerPixel(*m_pImage);
    const unsigned int dropped = first.prec > 8 * bytes ? first.prec - 8 * bytes : 0;
    auto* out = static_cast<unsigned char*>(target);
    const size_t pixels = size_t(first.w) * first.h;
    for (size_t i = 0; i < pixels; ++i)
    {
        const uint32_t sample = static_cast<uint32_t>(first.data[i]) >> dropped;
        for (unsigned int b = 0; b < bytes; ++b)
            *out++ = static_cast<unsigned char>(sample >> (8 * b));
    }
}

bool Jpeg2000Descriptor::IsGrey(const opj_image_t& image)
{
    return image.numcomps == 1 || image.color_space == OPJ_CLRSPC_GRAY;
}

uint64_t Jpeg2000Descriptor::DataSizeOf(const opj_image_t& image)
{
    return uint64_t(BytesPerPixel(image)) * image.comps[0].w * image.comps[0].h;
}

unsigned int Jpeg2000Descriptor::BytesPerPixel(const opj_image_t& image)
{
    // Precisions below 8 bits still take a byte rather than none.
    const unsigned int bytes = IsGrey(image) ? image.comps[0].prec / 8 : 1;
    return bytes == 0 ? 1 : bytes;
}
}  // namespace Library::Detail
